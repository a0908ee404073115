#pragma once
// A vertical list of cells that a data source supplies on demand. Cell 0 sits at the
// bottom; the view clips to its bounds and scrolls when dragged or under the mouse wheel.
#include <vector>

#include "reef/Layer.h"
#include "reef/Ref.h"

namespace reef {

class TableView;
class EventListenerTouchOneByOne;

class TableViewCell : public Node {
public:
    static TableViewCell* create();
    bool init() override;
    std::size_t getIdx() const { return m_idx; }
    void setIdx(std::size_t idx) { m_idx = idx; }
    // Called before the cell is handed out again by dequeueCell.
    void reset() { m_idx = static_cast<std::size_t>(-1); }

private:
    std::size_t m_idx = static_cast<std::size_t>(-1);
};

// The data source is not retained by the table (it is usually the layer that owns the table).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t idx) = 0;
    // An autoreleased cell (new, taken from table->dequeueCell(), or one the data source keeps
    // for this index and hands back each time); the table adds it.
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::size_t idx) = 0;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    // A tap (no drag) on a cell.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public Layer {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // viewSize is the visible window of the list; the content scrolls inside it.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize);

    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // BOTTOM_UP (the default) puts cell 0 at the bottom of the content.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }

    // Asks the data source again for the count, the sizes and the visible cells.
    void reloadData();
    // A cell that scrolled out of view, ready for reuse, or nullptr.
    TableViewCell* dequeueCell();
    // The visible cell at idx, or nullptr.
    TableViewCell* cellAtIndex(std::size_t idx) const;

    const Size& getViewSize() const { return m_viewSize; }
    // Content offset: where the content's bottom-left sits relative to the view's.
    void setContentOffset(const Vec2& offset);
    const Vec2& getContentOffset() const { return m_contentOffset; }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // True when a table view around the node clips the world point away: what the list hides
    // cannot be pressed.
    static bool clipsAway(const Node& node, const Vec2& worldPoint);

    void visit(Renderer& renderer, const DrawContext& parent) override;
    void onEnter() override;
    void onExit() override;
    // Carries a released drag on (fling) and eases an overscrolled list back into its bounds.
    void update(float dt) override;

private:
    void updateCellPositions();
    void refreshVisibleCells();
    float cellTopOffset(std::size_t idx) const;
    void moveContainerTo(const Vec2& offset);
    Vec2 clampedOffset(const Vec2& offset) const;
    TableViewCell* cellAtContentY(float y) const;
    bool onTouchBegan(const Touch* touch);
    void onTouchMoved(const Touch* touch);
    void onTouchEnded(const Touch* touch);
    bool onMouseScroll(const Vec2& locationInView, float scrollY);
    void dragBy(float dy);

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    Size m_viewSize;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BOTTOM_UP;
    bool m_bounceable = true;
    Vec2 m_contentOffset;
    RefPtr<Node> m_container;
    std::vector<float> m_cellOffsets;  // bottom of each cell in content coordinates
    std::vector<float> m_cellHeights;
    float m_contentHeight = 0;
    bool m_loaded = false;
    std::vector<RefPtr<TableViewCell>> m_cellsUsed;
    std::vector<RefPtr<TableViewCell>> m_cellsFree;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_touchStart;         // world coordinates
    float m_pendingDrag = 0;   // drag since the last frame, for the fling velocity
    float m_velocity = 0;      // content units per second, y
};

}  // namespace reef
