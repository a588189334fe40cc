// The general-data form, the one a project opens on: the basic ship data
// (identification, rule set and notations, main data, drawing extent), the
// material table, and the rudder's main data (type, coupling, location
// against the propeller, blade type and profile with their pictures, r2
// factors, horn area). Its lists follow the rule set. It fills the whole
// form area: it has no drawing beside it. Only the first page is built with
// the form; each other page is built, connected and filled when it is first
// shown.
#pragma once

#include "InputForm.h"

#include "kernel/GenDataEdits.h"

#include <array>
#include <functional>
#include <vector>

class MaterialTable;
class QBoxLayout;
class PreparedPictureView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class Valuna;

class FM_GenData : public InputForm {
public:
    explicit FM_GenData(QWidget* parent = nullptr);

    void RefreshControls() override;
    // Rebuilds the service, ice-class and profile lists for the rule set and
    // shows the notation and speed controls of the rule set. The lists lose
    // their selection: RefreshControls follows.
    void DisplayBSD4RuleSet();
    // The first page, "BASIC SHIP DATA".
    void ShowFirstPage();

    QTabWidget* Pages() const { return TabMain; }
    // Null until the material page is first shown.
    MaterialTable* Materials() const { return materials_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildShipDataPage();
    QWidget* BuildMaterialPage();
    QWidget* BuildRudderPage();
    QWidget* BuildNozzlePage();
    // Builds the page of the tab on its first show, connects and fills it.
    void BuildPageOnFirstShow(int tab);
    void ConnectShipDataHandlers();
    void ConnectMaterialHandlers();
    void ConnectRudderHandlers();
    void ConnectNozzleHandlers();
    // The box stores its own field alone when the user changes it.
    void StoreOnChange(Valuna* box, std::function<bool(Single)> store);
    // Enter in a box of the page moves on to the next input.
    void ConnectEnterKeys(QWidget* page);
    // Puts each page's second column beside the first when the form is wide
    // enough, below it otherwise.
    void ArrangeColumns();

    void FillServiceList();
    void FillIceClassList();
    void FillProfileList();
    // The X box of "IN(X)" beside the inland range list.
    void ShowInlandX();
    void RefreshMaterialRows();
    void RefreshRudderPage();
    void Refresh_BladeType_Picture();
    void Refresh_RudderType_Picture();

    // The value a list or check box shows for the choice; a list showing no
    // item gives the stored one.
    Long Chosen(GenDataChoice choice) const;
    // A list or check box changed by the user: its choice stored alone.
    void ChoiceMade(GenDataChoice choice);
    // After an edit, stored or refused: the form refilled.
    void AfterEdit(bool stored);
    // After an edit that reshapes the lists (service, rule set).
    void RefillAfterSwitch();

    void ServiceClicked();
    void RuleSetClicked();
    void InlandRangeClicked();
    void InlandXChanged();
    void MaterialTypeChosen(int row);
    void MaterialValueChanged(int row, int cell);

    QTabWidget* TabMain = nullptr;
    std::vector<QBoxLayout*> columns_;  // of the pages in two columns

    // Basic ship data
    std::array<Valuna*, 3> TX_Id{};
    QComboBox* CB_Serv = nullptr;
    QLabel* navigationCaption_ = nullptr;
    QComboBox* CB_Navi = nullptr;
    QComboBox* CB_INRange = nullptr;
    std::array<QLabel*, 2> LabNotIN{};
    Valuna* TX_INXrange = nullptr;
    QLabel* iceCaption_ = nullptr;
    QComboBox* CB_Ice = nullptr;
    QComboBox* CB_RuleSet = nullptr;
    std::array<Valuna*, 4> TX_m{};
    std::array<QLabel*, 2> speedUnits_{};
    std::array<Valuna*, 2> TX_g{};
    QCheckBox* Morethan36pax = nullptr;
    std::array<QRadioButton*, 2> OP_Rudder{};

    MaterialTable* materials_ = nullptr;

    // Rudder main data
    QComboBox* CB_RType = nullptr;
    QToolButton* Pic_RType = nullptr;
    PreparedPictureView* RuddType_Picture = nullptr;
    QComboBox* CB_SCoup = nullptr;
    QComboBox* CB_Loc = nullptr;
    QComboBox* CB_BType = nullptr;
    QComboBox* CB_BProf = nullptr;
    QToolButton* Pic_BProf = nullptr;
    PreparedPictureView* BladeType_Picture = nullptr;
    std::array<Valuna*, 2> TX_Speed{};
    Valuna* TX_a = nullptr;

    // Steering nozzle, never shown, so never built
    std::array<Valuna*, 2> TX_gd{};
    std::array<Valuna*, 2> TX_p{};
    std::array<Valuna*, 6> TX_s{};
    std::array<QComboBox*, 6> nozzleMaterials_{};  // NMat, PMat, BMat, CFMat, BoMat, SMat
};
