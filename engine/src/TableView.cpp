#include "reef/TableView.h"

#include <algorithm>
#include <cmath>

#include "ScreenVisibility.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Renderer.h"

namespace reef {

namespace {

// A finger must travel this far (design units) before a press becomes a drag, so that a
// slightly shaky tap still counts as a tap on a cell.
constexpr float kDragThreshold = 8.0f;
// Fling: speed kept per 1/60 s, and the speed under which the list stops.
constexpr float kFlingDecayPerFrame = 0.95f;
constexpr float kStopSpeed = 5.0f;
// Past its ends a bounceable list follows the finger at half speed and eases back on release.
constexpr float kOverscrollResistance = 0.5f;
constexpr float kEaseBackRate = 12.0f;
// One notch of the mouse wheel scrolls this far (design units), about a short row.
constexpr float kWheelStep = 40.0f;

// The axis-aligned hull of a node-space rectangle in world coordinates.
Rect worldHull(const AffineTransform& transform, const Rect& rect) {
    Vec2 corners[4] = {transform.apply(rect.origin), transform.apply(Vec2(rect.getMaxX(), rect.getMinY())),
                       transform.apply(Vec2(rect.getMinX(), rect.getMaxY())),
                       transform.apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

Rect intersection(const Rect& a, const Rect& b) {
    float minX = std::max(a.getMinX(), b.getMinX());
    float minY = std::max(a.getMinY(), b.getMinY());
    float maxX = std::min(a.getMaxX(), b.getMaxX());
    float maxY = std::min(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

}  // namespace

// --- TableViewCell ------------------------------------------------------------------------

TableViewCell* TableViewCell::create() { return makeAutoreleased<TableViewCell>(); }

bool TableViewCell::init() { return Node::init(); }

// --- TableView ----------------------------------------------------------------------------

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = new TableView();
    if (!table->initWithViewSize(dataSource, viewSize)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

// The listener lives as long as the table (the dispatcher drops it when the table is
// destroyed), so its callbacks may use this. Menus in cells are drawn in front of the
// table, so they hear a touch before it does.
bool TableView::initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!Layer::init()) return false;
    m_dataSource = dataSource;
    m_viewSize = viewSize;
    setContentSize(viewSize);
    m_container = Node::create();
    addChild(m_container.get());

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch*, Event*) { m_dragging = false; };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);

    auto* wheel = EventListenerMouse::create();
    wheel->onMouseScroll = [this](const Vec2& locationInView, float scrollY) {
        return onMouseScroll(locationInView, scrollY);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(wheel, this);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    if (m_loaded) reloadData();
}

// The first load shows the top of the list, as a phone does; later loads keep the scroll
// position where the new content allows it.
void TableView::reloadData() {
    for (auto& cell : m_cellsUsed) {
        m_container->removeChild(cell.get());
        cell->reset();
        m_cellsFree.push_back(cell);
    }
    m_cellsUsed.clear();
    updateCellPositions();
    Vec2 offset = m_loaded ? m_contentOffset : minContainerOffset();
    m_loaded = true;
    moveContainerTo(clampedOffset(offset));
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFree.empty()) return nullptr;
    TableViewCell* cell = m_cellsFree.back().get();
    cell->retain();  // handed out autoreleased, like a new cell
    cell->autorelease();
    m_cellsFree.pop_back();
    cell->reset();
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t idx) const {
    for (const auto& cell : m_cellsUsed) {
        if (cell->getIdx() == idx) return cell.get();
    }
    return nullptr;
}

void TableView::setContentOffset(const Vec2& offset) { moveContainerTo(clampedOffset(offset)); }

// Content taller than the view scrolls between its top at the view's top (min) and its
// bottom at the view's bottom (max); shorter content stays at the top.
Vec2 TableView::minContainerOffset() const { return Vec2(0, m_viewSize.height - m_contentHeight); }

Vec2 TableView::maxContainerOffset() const { return Vec2(0, std::max(0.0f, minContainerOffset().y)); }

Vec2 TableView::clampedOffset(const Vec2& offset) const {
    return Vec2(0, std::clamp(offset.y, minContainerOffset().y, maxContainerOffset().y));
}

void TableView::moveContainerTo(const Vec2& offset) {
    m_contentOffset = offset;
    m_container->setPosition(offset);
    refreshVisibleCells();
}

void TableView::updateCellPositions() {
    std::size_t count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    m_cellHeights.assign(count, 0.0f);
    m_cellOffsets.assign(count, 0.0f);
    float width = m_viewSize.width;
    m_contentHeight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Size size = m_dataSource->tableCellSizeForIndex(this, i);
        m_cellHeights[i] = size.height;
        width = std::max(width, size.width);
        m_contentHeight += size.height;
    }
    float bottom = 0;
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t i = m_fillOrder == VerticalFillOrder::BOTTOM_UP ? n : count - 1 - n;
        m_cellOffsets[i] = bottom;
        bottom += m_cellHeights[i];
    }
    m_container->setContentSize(Size(width, m_contentHeight));
}

float TableView::cellTopOffset(std::size_t idx) const { return m_cellOffsets[idx] + m_cellHeights[idx]; }

// Keeps exactly the cells that overlap the view as children of the container; the others
// wait in the free list for dequeueCell.
void TableView::refreshVisibleCells() {
    float viewBottom = -m_contentOffset.y;
    float viewTop = viewBottom + m_viewSize.height;
    auto overlapsView = [&](std::size_t idx) {
        return idx < m_cellOffsets.size() && m_cellOffsets[idx] < viewTop && cellTopOffset(idx) > viewBottom;
    };

    for (auto it = m_cellsUsed.begin(); it != m_cellsUsed.end();) {
        if (overlapsView((*it)->getIdx())) {
            ++it;
            continue;
        }
        m_container->removeChild(it->get());
        m_cellsFree.push_back(*it);
        it = m_cellsUsed.erase(it);
    }
    if (!m_dataSource) return;
    for (std::size_t idx = 0; idx < m_cellOffsets.size(); ++idx) {
        if (!overlapsView(idx) || cellAtIndex(idx)) continue;
        RefPtr<TableViewCell> cell(m_dataSource->tableCellAtIndex(this, idx));
        if (!cell) continue;
        // A data source that keeps its cells hands back one that waits in the free list.
        auto waiting = std::find_if(m_cellsFree.begin(), m_cellsFree.end(),
                                    [&cell](const RefPtr<TableViewCell>& free) { return free.get() == cell.get(); });
        if (waiting != m_cellsFree.end()) m_cellsFree.erase(waiting);
        cell->setIdx(idx);
        cell->setPosition(Vec2(0, m_cellOffsets[idx]));
        if (cell->getParent() != m_container.get()) {
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            m_container->addChild(cell.get());
        }
        m_cellsUsed.push_back(cell);
    }
}

// Cells outside the view's rectangle are clipped away. The rectangle of an enclosing table
// (if any) is intersected and put back afterwards.
void TableView::visit(Renderer& renderer, const DrawContext& parent) {
    if (!isVisible()) return;
    static const Rect* enclosingClip = nullptr;  // only set while a table's subtree is drawn
    Rect clip = worldHull(childContext(parent).transform, Rect(Vec2(), m_viewSize));
    if (enclosingClip) clip = intersection(clip, *enclosingClip);
    const Rect* outer = enclosingClip;
    enclosingClip = &clip;
    renderer.setClipRect(&clip);
    Layer::visit(renderer, parent);
    enclosingClip = outer;
    renderer.setClipRect(outer);
}

bool TableView::clipsAway(const Node& node, const Vec2& worldPoint) {
    for (const Node* n = node.getParent(); n; n = n->getParent()) {
        const auto* table = dynamic_cast<const TableView*>(n);
        if (table && !Rect(Vec2(), table->m_viewSize).containsPoint(table->convertToNodeSpace(worldPoint))) return true;
    }
    return false;
}

void TableView::onEnter() {
    Layer::onEnter();
    if (!m_loaded) reloadData();
}

void TableView::onExit() {
    m_dragging = false;
    Layer::onExit();
}

TableViewCell* TableView::cellAtContentY(float y) const {
    for (const auto& cell : m_cellsUsed) {
        std::size_t idx = cell->getIdx();
        if (idx < m_cellOffsets.size() && y >= m_cellOffsets[idx] && y < cellTopOffset(idx)) return cell.get();
    }
    return nullptr;
}

bool TableView::onTouchBegan(const Touch* touch) {
    if (!isShownOnScreen(*this) || !Rect(Vec2(), m_viewSize).containsPoint(convertTouchToNodeSpace(touch)))
        return false;
    m_dragging = true;
    // A press that stops a moving list only stops it: it is not a tap on a cell.
    m_touchMoved = std::fabs(m_velocity) >= kStopSpeed || clampedOffset(m_contentOffset) != m_contentOffset;
    m_touchStart = touch->getLocation();
    m_pendingDrag = 0;
    m_velocity = 0;
    scheduleUpdate();
    return true;
}

void TableView::onTouchMoved(const Touch* touch) {
    if (!m_dragging) return;
    if (!m_touchMoved && touch->getLocation().distance(m_touchStart) < kDragThreshold) return;
    m_touchMoved = true;
    float dy = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
    m_pendingDrag += dy;
    dragBy(dy);
}

void TableView::dragBy(float dy) {
    Vec2 target = m_contentOffset + Vec2(0, dy);
    Vec2 inside = clampedOffset(target);
    if (target == inside || !m_bounceable) {
        moveContainerTo(inside);
        return;
    }
    moveContainerTo(m_contentOffset + Vec2(0, dy * kOverscrollResistance));
}

// A press that never became a drag is a tap on the cell under it.
void TableView::onTouchEnded(const Touch* touch) {
    if (!m_dragging) return;
    m_dragging = false;
    if (m_touchMoved || !m_delegate) return;
    RefPtr<TableViewCell> cell(cellAtContentY(m_container->convertTouchToNodeSpace(touch).y));
    if (!cell) return;
    RefPtr<TableView> self(this);
    m_delegate->tableCellTouched(this, cell.get());
}

// Wheel away from the player shows what is above, as in a document; no overscroll.
bool TableView::onMouseScroll(const Vec2& locationInView, float scrollY) {
    Vec2 location = convertToNodeSpace(Director::getInstance()->convertToGL(locationInView));
    if (m_dragging || !isShownOnScreen(*this) || !Rect(Vec2(), m_viewSize).containsPoint(location)) return false;
    m_velocity = 0;
    setContentOffset(m_contentOffset - Vec2(0, scrollY * kWheelStep));
    return true;
}

void TableView::update(float dt) {
    if (dt <= 0) return;
    if (m_dragging) {
        m_velocity = 0.5f * m_velocity + 0.5f * (m_pendingDrag / dt);
        m_pendingDrag = 0;
        return;
    }
    Vec2 inside = clampedOffset(m_contentOffset);
    if (inside != m_contentOffset && std::fabs(m_velocity) < kStopSpeed) {  // ease back from overscroll
        float step = std::min(1.0f, dt * kEaseBackRate);
        Vec2 next = m_contentOffset + (inside - m_contentOffset) * step;
        moveContainerTo(std::fabs(next.y - inside.y) < 0.5f ? inside : next);
        return;
    }
    if (std::fabs(m_velocity) >= kStopSpeed) {
        m_velocity *= std::pow(kFlingDecayPerFrame, dt * 60.0f);
        if (inside != m_contentOffset) m_velocity *= std::pow(kOverscrollResistance, dt * 60.0f);
        dragBy(m_velocity * dt);
        return;
    }
    m_velocity = 0;
    unscheduleUpdate();
}

}  // namespace reef
