#include "reef/Menu.h"

#include <algorithm>
#include <cmath>

#include "ScreenVisibility.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/FocusFrame.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/TableView.h"

namespace reef {

namespace {
constexpr float kDefaultPadding = 5.0f;

float scaledHeight(const MenuItem* item) { return item->getContentSize().height * item->getScaleY(); }
float scaledWidth(const MenuItem* item) { return item->getContentSize().width * item->getScaleX(); }

// A step to the side costs twice a step ahead: "right" prefers the item in the same row. An
// item more to the side than ahead is taken only when nothing lies within that quarter.
constexpr float kSidewaysCost = 2.0f;
constexpr float kOutsideQuarterCost = 1e6f;
// A push of the stick past this tilt moves the focus; it must come back under the second one
// (so a stick held near half way does not step again and again).
constexpr float kStickPush = 0.5f;
constexpr float kStickBack = 0.3f;

bool isArrow(KeyCode key) {
    return key == KeyCode::KEY_LEFT_ARROW || key == KeyCode::KEY_RIGHT_ARROW || key == KeyCode::KEY_UP_ARROW ||
           key == KeyCode::KEY_DOWN_ARROW;
}

bool isMenuKey(KeyCode key) {
    return isArrow(key) || key == KeyCode::KEY_TAB || key == KeyCode::KEY_BACK_TAB || key == KeyCode::KEY_ENTER ||
           key == KeyCode::KEY_SPACE;
}

Vec2 arrowDirection(KeyCode key) {
    switch (key) {
    case KeyCode::KEY_LEFT_ARROW: return Vec2(-1, 0);
    case KeyCode::KEY_RIGHT_ARROW: return Vec2(1, 0);
    case KeyCode::KEY_UP_ARROW: return Vec2(0, 1);
    default: return Vec2(0, -1);
    }
}

std::vector<MenuItem*> itemsOf(const Node& menu) {
    std::vector<MenuItem*> items;
    for (Node* child : menu.getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) items.push_back(item);
    }
    return items;
}
}  // namespace

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

// The listener lives as long as the menu (the dispatcher drops it when the menu is destroyed),
// so its callbacks may use this.
bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setPosition(Vec2(0, 0));
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch*, Event*) { releasePressedItem(); };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    keys->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    auto* stick = EventListenerStick::create();
    stick->onStickMoved = [this](const Vec2& tilt, Event* event) { onStickMoved(tilt, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(stick, this);
    return true;
}

void Menu::onExit() {
    releasePressedItem();
    focus(nullptr);
    m_keysTaken.clear();
    Layer::onExit();
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    if (TableView::clipsAway(*this, touch->getLocation())) return nullptr;
    Vec2 local = convertTouchToNodeSpace(touch);
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {  // the front one wins overlaps
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

MenuItem* Menu::pressedItem() const {
    const auto& children = getChildren();
    bool stillOurs = std::find(children.begin(), children.end(), m_selectedItem) != children.end();
    return stillOurs ? m_selectedItem : nullptr;
}

bool Menu::onTouchBegan(const Touch* touch) {
    if (!m_enabled || m_selectedItem || !isShownOnScreen(*this)) return false;
    m_selectedItem = itemForTouch(touch);
    if (!m_selectedItem) return false;
    focus(nullptr);  // the mouse took over
    m_selectedItem->selected();
    return true;
}

// The pressed item stays the one that fires: it shows selected while the finger is on it.
void Menu::onTouchMoved(const Touch* touch) {
    MenuItem* item = pressedItem();
    if (!item) return;
    bool over = itemForTouch(touch) == item;
    if (over && !item->isSelected()) item->selected();
    if (!over && item->isSelected()) item->unselected();
}

void Menu::onTouchEnded(const Touch* touch) {
    RefPtr<MenuItem> item(pressedItem());
    bool over = item && itemForTouch(touch) == item.get();
    releasePressedItem();
    if (over && m_enabled) item->activate();
}

void Menu::releasePressedItem() {
    if (MenuItem* item = pressedItem()) item->unselected();
    m_selectedItem = nullptr;
}

// --- keys --------------------------------------------------------------------------------

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) focus(nullptr);
}

MenuItem* Menu::getFocusedItem() const {
    const auto& children = getChildren();
    bool stillOurs = std::find(children.begin(), children.end(), m_focusedItem) != children.end();
    return stillOurs && canFocus(m_focusedItem) ? m_focusedItem : nullptr;
}

bool Menu::s_pressingWithKeys = false;

bool Menu::canFocus(const MenuItem* item) { return item->isVisible() && item->isEnabled(); }

bool Menu::takesKeys() const {
    if (!m_enabled || !m_keyboardFocusable || !isShownOnScreen(*this)) return false;
    std::vector<MenuItem*> items = itemsOf(*this);
    return std::any_of(items.begin(), items.end(), canFocus);
}

void Menu::collectReachable(Node* node, std::vector<Reachable>& out) {
    if (!node->isVisible()) return;
    if (auto* menu = dynamic_cast<Menu*>(node); menu && menu->takesKeys()) {
        for (MenuItem* item : itemsOf(*menu)) {
            if (canFocus(item)) out.push_back({menu, item, menu->middleOf(item)});
        }
    }
    for (Node* child : node->getChildren()) collectReachable(child, out);
}

// Where the item's middle is without the focus growth: an item grown about a corner must not
// move to another row, or Tab would go back and forth between it and its neighbour.
Vec2 Menu::middleOf(const MenuItem* item) const {
    const Size& size = item->getContentSize();
    const Vec2 middle = item->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    if (item != getFocusedItem()) return middle;
    const Vec2 anchor = item->convertToWorldSpace(item->getAnchorPointInPoints());
    return anchor + (middle - anchor) / m_focusGrowth;
}

std::vector<Menu::Reachable> Menu::reachableItems() {
    std::vector<Reachable> items;
    if (Node* scene = Director::getInstance()->getRunningScene()) collectReachable(scene, items);
    // Top row first, each row from the left (whole points, so that a row is a row).
    std::stable_sort(items.begin(), items.end(), [](const Reachable& a, const Reachable& b) {
        long ay = std::lround(a.middle.y), by = std::lround(b.middle.y);
        return ay != by ? ay > by : a.middle.x < b.middle.x;
    });
    return items;
}

namespace {
// The item whose middle is nearest that way from `from`, or nullptr.
template <class Item>
const Item* nearestTowards(const std::vector<Item>& items, const Item& from, const Vec2& direction) {
    const Item* best = nullptr;
    float bestCost = 0.0f;
    for (const Item& other : items) {
        Vec2 step = other.middle - from.middle;
        float ahead = step.x * direction.x + step.y * direction.y;
        if (other.item == from.item || ahead <= 0.5f) continue;
        float sideways = std::fabs(step.x * direction.y - step.y * direction.x);
        float cost = ahead + kSidewaysCost * sideways + (sideways > ahead ? kOutsideQuarterCost : 0.0f);
        if (!best || cost < bestCost) {
            best = &other;
            bestCost = cost;
        }
    }
    return best;
}
}  // namespace

void Menu::onKeyPressed(KeyCode key, Event* event) {
    if (!isMenuKey(key) || !takesKeys()) return;
    event->stopPropagation();
    m_keysTaken.push_back(key);
    if (isArrow(key)) {
        moveFocus(arrowDirection(key));
        return;
    }
    const std::vector<Reachable> items = reachableItems();
    const Reachable* focused = focusedOrStarting(items);
    if (!focused) return;
    if (key == KeyCode::KEY_TAB || key == KeyCode::KEY_BACK_TAB) {
        const long count = long(items.size());
        const long at = (focused - items.data()) + (key == KeyCode::KEY_TAB ? 1 : -1);
        focusOnly(items, &items[std::size_t((at + count) % count)]);
    } else {
        RefPtr<Menu> owner(focused->menu);
        owner->pressFocusedItem();
    }
}

// One step the way the stick leans most, each time it is pushed past half way.
void Menu::onStickMoved(const Vec2& tilt, Event* event) {
    const float length = tilt.length();
    if (length < kStickBack) m_stickPushed = false;
    if (m_stickPushed || length < kStickPush || !takesKeys()) return;
    m_stickPushed = true;
    event->stopPropagation();
    const bool sideways = std::fabs(tilt.x) >= std::fabs(tilt.y);
    moveFocus(sideways ? Vec2(tilt.x > 0 ? 1.0f : -1.0f, 0) : Vec2(0, tilt.y > 0 ? 1.0f : -1.0f));
}

void Menu::moveFocus(Vec2 direction) {
    const std::vector<Reachable> items = reachableItems();
    const Reachable* focused = focusedOrStarting(items);
    if (!focused) return;
    if (const Reachable* next = nearestTowards(items, *focused, direction)) focusOnly(items, next);
}

const Menu::Reachable* Menu::focusedOrStarting(const std::vector<Reachable>& items) {
    if (items.empty()) return nullptr;
    auto focused = std::find_if(items.begin(), items.end(),
                                [](const Reachable& r) { return r.menu->getFocusedItem() == r.item; });
    if (focused != items.end()) return &*focused;
    focusOnly(items, &items.front());
    return nullptr;
}

void Menu::onKeyReleased(KeyCode key, Event* event) {
    auto taken = std::find(m_keysTaken.begin(), m_keysTaken.end(), key);
    if (taken == m_keysTaken.end()) return;
    m_keysTaken.erase(taken);
    event->stopPropagation();
}

void Menu::focusOnly(const std::vector<Reachable>& items, const Reachable* chosen) {
    for (const Reachable& r : items)
        if (r.menu != chosen->menu) r.menu->focus(nullptr);
    chosen->menu->focus(chosen->item);
}

namespace {
constexpr int kFocusFrameZ = 1000;  // over the item's label and pictures
}  // namespace

// The focused item keeps its own picture (its hover picture is also its disabled one), grows a
// little and wears the focus frame.
void Menu::focus(MenuItem* item) {
    MenuItem* old = getFocusedItem();
    if (old == item) return;
    if (old) {
        old->removeChildByTag(FocusFrame::TAG);
        old->setScale(m_focusedItemScale.x, m_focusedItemScale.y);
    }
    m_focusedItem = item;
    if (!item) return;
    m_focusedItemScale = Vec2(item->getScaleX(), item->getScaleY());
    item->setScale(m_focusedItemScale.x * m_focusGrowth, m_focusedItemScale.y * m_focusGrowth);
    item->addChild(FocusFrame::create(item->getContentSize()), kFocusFrameZ, FocusFrame::TAG);
}

// The item may close the menu's screen: both stay alive until it has run.
void Menu::pressFocusedItem() {
    RefPtr<Menu> self(this);
    RefPtr<MenuItem> item(getFocusedItem());
    if (!item) return;
    focus(nullptr);
    s_pressingWithKeys = true;
    item->activate();
    s_pressingWithKeys = false;
    // A menu that stays (a switch, a page turned) keeps the focus where it was.
    if (item->getParent() == this && canFocus(item.get()) && takesKeys() && !getFocusedItem()) focus(item.get());
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

// Stacks the items top to bottom, centred on the menu's origin.
void Menu::alignItemsVerticallyWithPadding(float padding) {
    std::vector<MenuItem*> items = itemsOf(*this);
    float height = items.empty() ? 0.0f : -padding;
    for (const MenuItem* item : items) height += scaledHeight(item) + padding;
    float top = height / 2;
    for (MenuItem* item : items) {
        item->setPosition(Vec2(0, top - scaledHeight(item) / 2));
        top -= scaledHeight(item) + padding;
    }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

// Lines the items up left to right, centred on the menu's origin.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
    std::vector<MenuItem*> items = itemsOf(*this);
    float width = items.empty() ? 0.0f : -padding;
    for (const MenuItem* item : items) width += scaledWidth(item) + padding;
    float left = -width / 2;
    for (MenuItem* item : items) {
        item->setPosition(Vec2(left + scaledWidth(item) / 2, 0));
        left += scaledWidth(item) + padding;
    }
}

}  // namespace reef
