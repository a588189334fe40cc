// The section list Fm_ListElement, in which the user picks the blade or the
// horizontal horn sections a report prints; and the selection it leaves.
#pragma once

#include "RecordTypes.h"
#include "ZArray.h"

#include "core/DisplayNames.h"

#include <QDialog>

class QLabel;
class QListWidget;

// The last choice made in the section list: one flag per entry, from 1; not
// dimensioned when nothing was chosen.
extern ZArray<Integer> ElementSelection;

class Fm_ListElement : public QDialog {
public:
    explicit Fm_ListElement(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // The labels as entries, none selected.
    void SetEntries(const QStringList& labels);
    // The selection into ElementSelection.
    void GetElement();

    QListWidget* List() const { return list_; }

private:
    QLabel* caption_ = nullptr;
    QListWidget* list_ = nullptr;
};

// Shows the section list of the kind modally, its entries the sections 1 to
// count, none selected. Ok leaves the choice in ElementSelection and returns
// true; Cancel returns false.
bool ChooseSections(QWidget* parent, SectionKind kind, const TY_RudderData& rudder, int count);

// The destination becomes a copy of the source, unless the source is not
// dimensioned (the destination then stays as it was).
void CopySelection(ZArray<Integer>& destination, const ZArray<Integer>& source);
