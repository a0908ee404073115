#include "reef/Menu.h"

#include <algorithm>

#include "ScreenVisibility.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/MenuItem.h"
#include "reef/TableView.h"

namespace reef {

namespace {
constexpr float kDefaultPadding = 5.0f;

float scaledHeight(const MenuItem* item) { return item->getContentSize().height * item->getScaleY(); }
float scaledWidth(const MenuItem* item) { return item->getContentSize().width * item->getScaleX(); }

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
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Menu::onExit() {
    releasePressedItem();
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
