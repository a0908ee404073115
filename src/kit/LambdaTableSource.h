#pragma once
// A TableView data source made of three functions, so a screen needs no class of its own for
// its table. The table does not own its data source: keep this one as long as the table
// (a member of the screen that owns the table).
#include <cstddef>
#include <functional>

#include "reef/TableView.h"

class LambdaTableSource : public reef::TableViewDataSource {
public:
    using CountFn = std::function<std::size_t()>;
    using CellSizeFn = std::function<reef::Size(std::size_t index)>;
    // An autoreleased cell (new, or from table->dequeueCell()).
    using CellFn = std::function<reef::TableViewCell*(reef::TableView* table, std::size_t index)>;

    LambdaTableSource() = default;
    LambdaTableSource(CountFn count, CellSizeFn cellSize, CellFn cell)
        : m_count(std::move(count)), m_cellSize(std::move(cellSize)), m_cell(std::move(cell)) {}

    reef::Size tableCellSizeForIndex(reef::TableView*, std::size_t index) override { return m_cellSize(index); }
    reef::TableViewCell* tableCellAtIndex(reef::TableView* table, std::size_t index) override {
        return m_cell(table, index);
    }
    std::size_t numberOfCellsInTableView(reef::TableView*) override { return m_count ? m_count() : 0; }

private:
    CountFn m_count;
    CellSizeFn m_cellSize;
    CellFn m_cell;
};
