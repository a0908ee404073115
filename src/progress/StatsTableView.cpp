/*
 * Acts as the data source of the table view it owns. initTable prepares the cell slots before the
 * table exists, because the table may ask for the count, sizes and cells as soon as it loads.
 * Those requests go through getCell, which lets the subclass fill an empty slot through fillCell.
 */
#include "progress/StatsTableView.h"

#include <algorithm>

bool StatsTableView::initTable(const reef::Size& viewSize, const reef::Vec2& position, std::size_t cellCount,
                               const reef::Size& cellSize) {
    m_cellSize = cellSize;
    m_cells.assign(cellCount, nullptr);
    m_table = reef::TableView::create(this, viewSize);
    if (!m_table) return false;
    m_table->setVerticalFillOrder(reef::TableView::VerticalFillOrder::BOTTOM_UP);
    m_table->setPosition(position);
    addChild(m_table);
    m_table->reloadData();
    return true;
}

reef::TableViewCell* StatsTableView::getCell(std::size_t idx) {
    if (idx >= m_cells.size()) return nullptr;
    if (!m_cells[idx]) {
        m_cells[idx] = reef::TableViewCell::create();
        m_cells[idx]->setContentSize(m_cellSize);
        fillCell(m_cells[idx].get(), idx);
    }
    return m_cells[idx].get();
}

reef::Size StatsTableView::tableCellSizeForIndex(reef::TableView*, std::size_t) { return m_cellSize; }

reef::TableViewCell* StatsTableView::tableCellAtIndex(reef::TableView*, std::size_t idx) {
    reef::TableViewCell* cell = getCell(idx);
    if (!cell) return nullptr;
    // This retain is paired with the autorelease below, so the reference held in m_cells stays
    // untouched.
    cell->retain();  // the table takes its cells autoreleased
    cell->autorelease();
    return cell;
}

std::size_t StatsTableView::numberOfCellsInTableView(reef::TableView*) { return m_cells.size(); }

void StatsTableView::fitInto(reef::Node* picture, const reef::Size& box) {
    const reef::Size size = picture->getContentSize();
    // A picture without an area keeps its scale; dividing by its size would give infinity.
    if (size.width <= 0 || size.height <= 0) return;
    // The smaller ratio wins: 200 x 100 in an 80 x 80 box gives min(0.4, 0.8) = 0.4, so 80 x 40.
    picture->setScale(std::min(box.width / size.width, box.height / size.height));
}
