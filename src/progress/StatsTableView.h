#pragma once
// What the statistics tables share: a node that owns one vertical table view, filled from the
// bottom (cell 0 lowest). Each cell is built once, the first time it is wanted, and kept: the
// table shows the same cell whenever it scrolls back, so scrolling allocates nothing once
// every cell exists. The values are those of the store when the cell was built.
#include "reef/Node.h"
#include "reef/Ref.h"
#include "reef/TableView.h"

#include <cstddef>
#include <string>
#include <vector>

class StatsTableView : public reef::Node, public reef::TableViewDataSource {
public:
    reef::TableView* getTableView() const { return m_table; }
    // The cell of a row, built now when it was never shown.
    reef::TableViewCell* getCell(std::size_t idx);

    reef::Size tableCellSizeForIndex(reef::TableView* table, std::size_t idx) override;
    reef::TableViewCell* tableCellAtIndex(reef::TableView* table, std::size_t idx) override;
    std::size_t numberOfCellsInTableView(reef::TableView* table) override;

protected:
    // The table view of viewSize at position in this node, with cellCount cells of cellSize.
    bool initTable(const reef::Size& viewSize, const reef::Vec2& position, std::size_t cellCount,
                   const reef::Size& cellSize);
    // Adds the row's pictures and labels to its new, empty cell.
    virtual void fillCell(reef::TableViewCell* cell, std::size_t idx) = 0;

    // Scales a picture to fit the box, keeping its proportions.
    static void fitInto(reef::Node* picture, const reef::Size& box);

private:
    reef::TableView* m_table = nullptr;  // a child of this node
    reef::Size m_cellSize;
    std::vector<reef::RefPtr<reef::TableViewCell>> m_cells;
};
