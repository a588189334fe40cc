// What the blade and horn section forms have in common: the list of
// sections, the tabs "Section Data", nodes and webs with a paged table on
// each of the last two, and the showing of a level, node or web picked in
// the section drawing. The list, the page switching and the glue of the
// tables work alike in both; each form brings its fields and the kernel
// edits of its own sections.
#pragma once

#include "InputForm.h"

class PagedGrid;
class QBoxLayout;
class QComboBox;
class QPushButton;
class QTabWidget;
class UC_Grid;
class Valuna;

class SectionForm : public InputForm {
public:
    // The pages: 0 "Section Data", 1 the nodes, 2 the webs.
    enum Page { kSectionDataPage = 0, kNodesPage = 1, kWebsPage = 2 };

    // The "Section Data" page, and no section chosen in the list until the
    // refill chooses the current one.
    void PrepareToShow() override;
    // After a project was opened: both tables empty until the next refill.
    void ReInit() override;

    // The page shown.
    Integer PickPage() const override;
    // A level picked makes that section current; a node or web picked (of
    // the kinds given at construction) is brought into view.
    void ShowPickedItem(ObjectKind kind, Integer index) override;

    // Make the section at list position p current, as a choice in the list
    // does.
    void GetVisibleCurSect(Integer position);

protected:
    SectionForm(ObjectKind nodeKind, ObjectKind webKind, QWidget* parent);
    ~SectionForm() override;

    // ---- What each form supplies
    virtual QWidget* BuildSectionDataPage() = 0;
    virtual QWidget* BuildNodesPage() = 0;
    virtual QWidget* BuildWebsPage() = 0;
    virtual void MakeSectionCurrent(Integer position) = 0;
    // The nodes (webs) of the current section, the current one of them, and
    // making another one current.
    virtual Integer ElementCount(Page page) const = 0;
    virtual Integer CurrentElement(Page page) const = 0;
    virtual void MakeElementCurrent(Page page, Integer k) = 0;
    // The kernel's copy and delete of the current section; false when
    // nothing was done.
    virtual bool CopyCurrentSection() = 0;
    virtual bool DeleteCurrentSection() = 0;
    // The "Section Data" page of the current section, the name focused.
    virtual void ShowFirstPage() = 0;
    virtual void PageClicked(int page) = 0;
    virtual void ResetGrids() = 0;
    // Stores the cell of the row that raised its Change.
    virtual void StoreNodeRow(int row) = 0;
    virtual void StoreWebRow(int row) = 0;
    // Inserts or deletes a node (web), with the typing the current row holds.
    virtual void InsertOrDelete(Page page, bool insert) = 0;

    // ---- Shared glue
    // The tabs "Section Data", "Nodes" and "Webs", each page built by the
    // form in that order.
    void AddPages(QBoxLayout* layout);
    // The Add, Delete and Copy Section buttons in a row, their object names
    // led by `namePrefix`; Delete and Copy act on the current section, Add
    // is the form's to connect.
    void AddSectionButtons(QBoxLayout* layout, const QString& namePrefix);
    // A choice in the list chooses that section; a tab clicked opens its page.
    void ConnectListAndPages();
    // A table's edits, moves and buttons lead to the form's handlers.
    void ConnectGrid(Page page);
    PagedGrid* GridOf(Page page) const;
    void SectionChosen(Integer position);
    void CopySecClicked();
    void DelSecClicked();
    // After the list of sections changed: refill, redraw, first page.
    void ShowChangedList(bool processEvents);
    void FocusName();
    // A table page opens on the top of its table; with `onFirst` its first
    // element becomes current and takes the focus.
    void OpenTablePage(Page page, bool onFirst);
    // A table made another element current.
    void CurrentMoved();
    void GetVisibleElement(Page page, Integer k);
    // Both tables on their first page, their buttons off.
    void ResetGridPages();
    // Node 1 ends no segment: its row hides the thickness cell, and the
    // other cells keep their places.
    void KeepThicknessPlaces();
    // The element whose row raised its Change; 0 while the controls are
    // filled or for a row past the list.
    Integer ChangedElement(Page page, int row) const;
    // The row of the current element, when there is one.
    const UC_Grid* CurrentElementRow(Page page) const;

    QComboBox* CB_Sec = nullptr;
    QTabWidget* SSTab1 = nullptr;
    Valuna* TX_Name = nullptr;
    PagedGrid* nodes_ = nullptr;
    PagedGrid* webs_ = nullptr;
    QPushButton* AddSec = nullptr;
    QPushButton* DelSec = nullptr;
    QPushButton* CopySec = nullptr;

private:
    ObjectKind nodeKind_;
    ObjectKind webKind_;
};
