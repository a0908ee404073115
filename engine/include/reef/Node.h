#pragma once
// The scene-graph node: position, anchor point, content size, scale, rotation, visibility,
// opacity and colour (optionally cascaded to children), a local z-order, a tag, a parent and
// children. Children with negative z draw before their parent, the rest after it; equal z
// keeps insertion order. A parent retains its children.
#include <functional>
#include <string>
#include <vector>

#include "reef/Ref.h"
#include "reef/Types.h"

namespace reef {

class Action;
class Renderer;
class Scene;
struct Touch;

// What a parent hands down while drawing: its world transform and the opacity and colour
// that cascade into the child. The context handed to draw() holds the node's own world
// transform and its displayed opacity and colour (its own times what cascaded into it):
// draw() uses them as they are.
struct DrawContext {
    AffineTransform transform;
    std::uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- geometry -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    // Anchor in fractions of the content size; (0.5, 0.5) is the centre.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When true the position names the node's bottom-left corner (layers and scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; use getScaleX/getScaleY when they may differ.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, positive = clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    // The node's rectangle in its parent's coordinates (axis-aligned hull of the transformed box).
    Rect getBoundingBox() const;

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Touch location (world) in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- looks ----------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    // When enabled, this node's opacity (colour) multiplies into its children's.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // --- tree -----------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    // Removal stops the child's actions and timers (cleanup) unless told otherwise.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    // Puts the children in drawing order (local z, then the order they were added in), as
    // visit does before it draws them.
    void sortChildrenIfNeeded();
    Node* getParent() const { return m_parent; }
    // The scene this node is on, or nullptr.
    Scene* getScene() const;

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // --- lifecycle ------------------------------------------------------------------------
    // Called when the node joins (leaves) the running scene; overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops every action and timer of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- actions --------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- timers ---------------------------------------------------------------------------
    // Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls callback(dt) every interval seconds of accumulated frame time (0 = every frame).
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    // Calls callback once after delay seconds.
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Holds (lets go of) the timers and actions of this node and of everything under it: play
    // paused on the spot. Only for a node on the running scene; nodes added meanwhile run.
    void pauseTree();
    void resumeTree();

    // --- following the window -------------------------------------------------------------
    // Keeps the node at its offset from a point of the visible rect, given in fractions of the
    // rect ((0.5, 1) = the middle of the top edge), when the visible rect changes.
    void setVisibleAnchor(const Vec2& fraction);
    // The visible rect changed (the window was resized): a screen-filling root that filled the
    // old rect fills the new one, an anchored node follows its point, then the children follow.
    // A screen overrides it to lay out what needs more than that (calling this one).
    virtual void onVisibleRectChanged(const Rect& before, const Rect& after);

    // --- drawing --------------------------------------------------------------------------
    // Draws this node and its children in order; called by the director each frame.
    virtual void visit(Renderer& renderer, const DrawContext& parent);
    // Draws this node alone; context holds its world transform and displayed opacity/colour.
    virtual void draw(Renderer& renderer, const DrawContext& context);

protected:
    Node();
    // The placement of a screen-filling root (scenes, layers): the visible size, its
    // position its bottom-left corner, the anchor in the middle.
    void fillVisibleArea();
    void insertInDrawingOrder(Node* child);
    std::vector<Node*>::iterator findChild(const Node* child);
    static bool drawsBefore(const Node* a, const Node* b);
    DrawContext childContext(const DrawContext& parent) const;
    // What draw() shows of this node changed: the next frame draws it (when it is on the
    // running scene). Setters of drawn state call it; a subclass calls it for state of its own.
    void looksChanged() const;

private:
    void detachChild(Node* child, bool cleanup);

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    int m_localZOrder = 0;
    // What drawing reads of every node is above and just below, together in memory: a frame
    // visits thousands of creatures, each a few nodes, and each cache line counts.
    bool m_childrenNeedSort = false;
    bool m_running = false;
    std::vector<Node*> m_children;  // retained
    unsigned int m_orderOfArrival = 0;
    int m_tag = INVALID_TAG;
    std::string m_name;
    Node* m_parent = nullptr;
    bool m_updateScheduled = false;
    bool m_fillsVisibleArea = false;
    bool m_hasVisibleAnchor = false;
    Vec2 m_visibleAnchor;
};

}  // namespace reef
