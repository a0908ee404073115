/*
 * Implements the basic element of the scene tree: a node with a place, looks, children, timers and
 * actions. Setters that alter the looks ask the director for a new frame if the node is running;
 * visit later walks the tree, handing transform, opacity and colour down in a DrawContext. A
 * parent holds one reference on each child, taken in addChild and given back in detachChild or the
 * destructor. m_children is in drawing order unless m_childrenNeedSort is set. m_running, switched
 * by onEnter and onExit, decides whether new timers and actions start paused.
 */
#include "reef/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "reef/Action.h"
#include "reef/ActionManager.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Scene.h"
#include "reef/Scheduler.h"

namespace reef {

namespace {

// Equal z keeps the order in which children arrived, across every parent.
unsigned int g_nextOrderOfArrival = 1;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return *Director::getInstance()->getActionManager(); }

// Treats 0..255 as 0..1 and rounds to the nearest step: 128 by 128 gives (16384 + 127) / 255 = 64.
// A factor of 255 leaves the other unchanged, so a long chain of opaque white parents loses
// nothing.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((unsigned(a) * unsigned(b) + 127u) / 255u);
}

Color3B multiply(Color3B a, Color3B b) { return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)}; }

}  // namespace

Node::Node() = default;

Node* Node::create() {
    Node* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

Node::~Node() {
    for (Node* child : m_children) {
        // A child that someone else still retains outlives this node, so its parent pointer must
        // be cleared before the reference is given back.
        child->m_parent = nullptr;
        child->release();
    }
    // Scheduled callbacks capture this as a raw pointer (see scheduleUpdate), so nothing may stay
    // registered under this node once it is gone.
    scheduler().unscheduleAllForTarget(this);
    actionManager().removeAllActionsFromTarget(this);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- geometry ---------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    if (position == m_position) return;
    m_position = position;
    looksChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == m_anchorPoint) return;
    m_anchorPoint = anchor;
    looksChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

// Ignoring the anchor changes only what the position refers to; scaling and rotation still turn
// around the anchor.
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_ignoreAnchorPointForPosition) return;
    m_ignoreAnchorPointForPosition = ignore;
    looksChanged();
}

void Node::setContentSize(const Size& size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    looksChanged();
}

// With the anchor ignored the position is the bottom-left corner, while the centred anchor makes
// scaling and turning happen around the middle. The flag lets onVisibleRectChanged resize the node
// later.
void Node::fillVisibleArea() {
    m_fillsVisibleArea = true;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getVisibleSize());
}

// Moves nothing by itself: the fraction is only used when the visible area next changes.
void Node::setVisibleAnchor(const Vec2& fraction) {
    m_hasVisibleAnchor = true;
    m_visibleAnchor = fraction;
}

void Node::onVisibleRectChanged(const Rect& before, const Rect& after) {
    // A root given a size of its own (a colour layer made smaller) keeps it.
    if (m_fillsVisibleArea && m_contentSize == before.size) setContentSize(after.size);
    if (m_hasVisibleAnchor) {
        auto point = [this](const Rect& rect) {
            return Vec2(rect.origin.x + rect.size.width * m_visibleAnchor.x,
                        rect.origin.y + rect.size.height * m_visibleAnchor.y);
        };
        // Shifts by the anchor point's movement, so the offset from it is kept. With fraction (1,
        // 0.5) and an area growing from 800x600 to 1000x600 at the same origin, the point goes
        // from (800, 300) to (1000, 300) and the node moves 200 to the right.
        setPosition(m_position + point(after) - point(before));
    }
    // A child may change the children (a screen rebuilding a part): walk a retained copy.
    std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : children) child->onVisibleRectChanged(before, after);
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    if (scaleX == m_scaleX) return;
    m_scaleX = scaleX;
    looksChanged();
}

void Node::setScaleY(float scaleY) {
    if (scaleY == m_scaleY) return;
    m_scaleY = scaleY;
    looksChanged();
}

void Node::setRotation(float degrees) {
    if (degrees == m_rotation) return;
    m_rotation = degrees;
    looksChanged();
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale, then rotate clockwise, both around the anchor; the anchor lands on the position
    // (or, when the anchor is ignored, the bottom-left corner does).
    // Most nodes never turn: skip the trigonometry for them.
    float radians = m_rotation * 3.14159265358979f / 180.0f;
    float cosR = m_rotation == 0.0f ? 1.0f : std::cos(radians);
    float sinR = m_rotation == 0.0f ? 0.0f : std::sin(radians);
    AffineTransform t;
    t.a = cosR * m_scaleX;
    t.b = -sinR * m_scaleX;
    t.c = sinR * m_scaleY;
    t.d = cosR * m_scaleY;
    Vec2 anchor = getAnchorPointInPoints();
    // For a 100x50 node with a centred anchor at position (200, 100), unscaled and unturned, the
    // pivot is (200, 100) and the corner lands on (150, 75). With the anchor ignored the pivot is
    // (250, 125) and the corner lands on (200, 100).
    Vec2 pivot = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
    t.tx = pivot.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pivot.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The order matters: the node's own transform applies first, then each ancestor's, from the
    // nearest up to the root.
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

// The result is in the parent's coordinates and has sides parallel to its axes. A 100x50 node
// turned by 90 degrees gives a box 50 wide and 100 high.
Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({m_contentSize.width, 0}),
                             t.apply({0, m_contentSize.height}),
                             t.apply({m_contentSize.width, m_contentSize.height})};
    // Rotation or a negative scale can make any corner the lowest or leftmost, so all four are
    // compared.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- looks ------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    looksChanged();
}

void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == m_opacity) return;
    m_opacity = opacity;
    looksChanged();
}

void Node::setColor(const Color3B& color) {
    if (color == m_color) return;
    m_color = color;
    looksChanged();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == m_cascadeOpacity) return;
    m_cascadeOpacity = enabled;
    looksChanged();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == m_cascadeColor) return;
    m_cascadeColor = enabled;
    looksChanged();
}

// A node outside a running tree is not on screen, so changing it costs no frame; onEnter asks for
// one when it arrives.
void Node::looksChanged() const {
    if (m_running) Director::getInstance()->invalidateFrame();
}

// --- tree -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_localZOrder, child->m_tag);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->m_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) return;
    if (child->m_parent) {
        std::fputs("reef: addChild of a node that already has a parent; ignored\n", stderr);
        return;
    }
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->m_tag = tag;
    // Adding a child again gives it a new number, so it goes behind its equal-z siblings in the
    // list and is drawn over them.
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    insertInDrawingOrder(child);
    // Comes last, because onEnter may be overridden and should find the parent set and the child
    // already in the list.
    if (m_running) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    // A node that is not a direct child of this one is left alone.
    if (child && child->m_parent == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren() {
    while (!m_children.empty()) detachChild(m_children.back(), true);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // onExit may be game code that takes the child away (and drops its last reference).
    RefPtr<Node> keepAlive(child);
    // Exit and cleanup run while the child is still attached, so their code can still reach its
    // parent.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // Looked up only now, since a position found before onExit could be stale; if the child is
    // already gone, its reference has been given back too.
    auto it = findChild(child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

// Climbs to the topmost ancestor; the result is null when that root is not a Scene, as in a tree
// not yet placed in one.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->m_parent) root = root->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int z) {
    if (z == m_localZOrder) return;
    m_localZOrder = z;
    // Sorting waits for the next visit, so changing many children costs one sort. Until then
    // findChild must not use its binary search.
    if (m_parent) m_parent->m_childrenNeedSort = true;
    looksChanged();
}

// --- lifecycle --------------------------------------------------------------------------

void Node::onEnter() {
    // Set before looksChanged, which ignores nodes that are not running, and before the children
    // enter, so that a child added meanwhile enters through addChild. The check in the loop keeps
    // it from entering twice.
    m_running = true;
    looksChanged();
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    // By index: a child's onEnter may add children here.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (!m_children[i]->m_running) m_children[i]->onEnter();
}

// Halts timers and actions but leaves m_running set, so the nodes are still drawn and resumeTree
// can tell them from nodes that have left.
void Node::pauseTree() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    for (Node* child : m_children) child->pauseTree();
}

void Node::resumeTree() {
    if (!m_running) return;  // left the scene meanwhile: onEnter resumes it if it comes back
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    for (Node* child : m_children) child->resumeTree();
}

void Node::onExit() {
    // Must come before m_running is cleared, or no frame would be requested and the node would
    // stay on screen.
    looksChanged();
    m_running = false;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_running) m_children[i]->onExit();
}

// Drops the actions and timers of the whole subtree, whereas onExit only pauses them. Removing a
// child with cleanup false therefore lets it carry on when it is added again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->cleanup();
}

// --- actions ----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // An action given to a node that is not running is added paused; onEnter resumes it.
    if (action) actionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && action->getTarget() == this) actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

// --- timers -----------------------------------------------------------------------------

void Node::scheduleUpdate() {
    if (m_updateScheduled) return;
    m_updateScheduled = true;
    // The flag above keeps a second call from registering update twice. As with every timer here,
    // it starts paused on a node that is not running.
    scheduler().scheduleUpdate(this, 0, [this](float dt) { update(dt); }, !m_running);
}

void Node::unscheduleUpdate() {
    if (!m_updateScheduled) return;
    m_updateScheduled = false;
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    scheduler().schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // Zero repeats after the delay means a single call.
    scheduler().schedule(callback, this, 0.0f, 0, delay, !m_running, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
    // The scheduler has dropped update as well; with the flag left set, a later scheduleUpdate
    // would do nothing.
    m_updateScheduled = false;
}

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

// --- drawing ----------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const DrawContext& parent) {
    // Hides the whole subtree, since the children are reached only from here.
    if (!m_visible) return;
    DrawContext own = childContext(parent);
    // What this node hands down: its displayed opacity and colour only when it cascades them.
    DrawContext down = own;
    if (!m_cascadeOpacity) down.opacity = 255;
    if (!m_cascadeColor) down.color = Color3B::WHITE;

    // The loops below rely on the order: children with negative z are drawn first, behind this
    // node, and the rest over it.
    sortChildrenIfNeeded();
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) m_children[i]->visit(renderer, down);
    draw(renderer, own);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, down);
}

void Node::draw(Renderer&, const DrawContext&) {}

// The newest child goes after every sibling of its z-order, where a full sort would put it;
// children that wait for a sort anyway are simply appended.
void Node::insertInDrawingOrder(Node* child) {
    if (m_childrenNeedSort) {
        m_children.push_back(child);
        return;
    }
    // Finds the first sibling with a greater z: adding z 0 to siblings 0, 0, 5 inserts before the
    // 5.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), child->m_localZOrder,
                               [](int z, const Node* sibling) { return z < sibling->m_localZOrder; });
    m_children.insert(at, child);
}

// Children in drawing order are sorted by (z, order of arrival), a key no two share: a
// binary search finds one among thousands of creatures.
std::vector<Node*>::iterator Node::findChild(const Node* child) {
    if (m_childrenNeedSort) return std::find(m_children.begin(), m_children.end(), child);
    auto it = std::lower_bound(m_children.begin(), m_children.end(), child, drawsBefore);
    // lower_bound gives only the place where the child would stand, so the pointer is compared to
    // detect one that is absent.
    return it != m_children.end() && *it == child ? it : m_children.end();
}

void Node::sortChildrenIfNeeded() {
    if (!m_childrenNeedSort) return;
    m_childrenNeedSort = false;
    std::sort(m_children.begin(), m_children.end(), drawsBefore);
}

// The arrival number breaks ties, so std::sort, which is not stable, still gives equal-z children
// a fixed order.
bool Node::drawsBefore(const Node* a, const Node* b) {
    if (a->m_localZOrder != b->m_localZOrder) return a->m_localZOrder < b->m_localZOrder;
    return a->m_orderOfArrival < b->m_orderOfArrival;
}

// Gives the values this node itself is drawn with; visit then decides what its children receive.
// Opacity 128 under a parent's 128 is drawn at 64, and children get 64 when it cascades or 255
// when it does not.
DrawContext Node::childContext(const DrawContext& parent) const {
    DrawContext ctx;
    ctx.transform = getNodeToParentTransform().concat(parent.transform);
    ctx.opacity = multiply(m_opacity, parent.opacity);
    ctx.color = multiply(m_color, parent.color);
    return ctx;
}

}  // namespace reef
