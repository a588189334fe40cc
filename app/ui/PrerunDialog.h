// The computation dialog FM_Prerun: the user ticks the assessments to run
// and Ok hands the project to the computation. It warns when the rudder type
// lies outside the scope of the rule set, and refuses an empty choice and
// the yacht rule set for ships the yacht rules do not cover.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;

class FM_Prerun : public QDialog {
public:
    // The six assessments, numbered as their boxes.
    enum Assessment { kStockDiameter = 1, kBladePlating, kBladeSection, kHornSection, kCoupling, kPintles };
    static constexpr int kBoxCount = 6;

    explicit FM_Prerun(QWidget* parent = nullptr);

    QCheckBox* Box(int assessment) const { return boxes_[size_t(assessment)]; }

    // Ticks (or unticks) every enabled box.
    void CheckAll(bool ticked);
    // Ok: checks the choice, writes it into the results record and runs the
    // computation; a refused choice keeps the dialog open.
    void Compute();

private:
    void BoxClicked(int assessment);
    // A box follows another only where it may be chosen.
    void Follow(int assessment, bool ticked);
    bool AnyTicked() const;
    bool AnyNeedsStockLoads() const;

    std::array<QCheckBox*, kBoxCount + 1> boxes_{};  // boxes 1 to 6
    QLabel* scopeWarning_ = nullptr;
    QLabel* warningPicture_ = nullptr;
};
