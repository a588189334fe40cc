// The blade geometry form: the blade contour's nodes, X and Z in metres in
// the user reference system, ten at a time in a paged table beside the
// drawing of the blade. The focused row is the current node, which the
// drawing marks; a node picked on the drawing becomes current here.
#pragma once

#include "InputForm.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"

#include <optional>

class PagedGrid;
class UC_Grid;

class FM_Nodes : public InputForm {
public:
    explicit FM_Nodes(QWidget* parent = nullptr);

    void RefreshControls() override;
    // Shown by the switching: back to node 1 on the first page.
    void PrepareToShow() override;
    void ShowPickedItem(ObjectKind kind, Integer index) override;

    // Makes node k current, brings it onto the page and focuses its row.
    void GetVisibleCurNode(Integer k);

    PagedGrid* Grid() const { return grid_; }

private:
    // Stores the cell of the row that raised its Change.
    void StoreNodeRow(int row);
    // The current node as its row shows it, when the row holds typing not
    // yet committed.
    std::optional<TY_PointUV> ShownNode() const;
    void AddOrDelete(bool add);
    void Refresh();

    PagedGrid* grid_ = nullptr;
};
