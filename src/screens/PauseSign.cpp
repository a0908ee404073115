#include "screens/PauseSign.h"

#include <algorithm>

#include "platform/VisibleRect.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

namespace {
const reef::Color4B kDim(0, 0, 0, 150);
constexpr float kFontSize = 90;
constexpr float kMargin = 40;
constexpr float kOptionsBelow = 150;  // the options button, below the middle of the sign
}  // namespace

PauseSign* PauseSign::create(std::function<void()> onResume, std::function<void()> onOptions) {
    return createNode<PauseSign>(std::move(onResume), std::move(onOptions));
}

bool PauseSign::init(std::function<void()> onResume, std::function<void()> onOptions) {
    const reef::Size visible = reef::Director::getInstance()->getVisibleSize();
    if (!initWithColor(kDim, visible.width, visible.height)) return false;
    m_onResume = std::move(onResume);
    m_onOptions = std::move(onOptions);
    setPosition(VisibleRect::leftBottom());
    setVisibleAnchor(VisibleRect::kLeftBottomAnchor);
    reef::Label* text = styledLabel(tr("paused", "main"), TextStyle{kFontSize, reef::Color3B::WHITE, visible.width - 2 * kMargin});
    text->setPosition(visible.width / 2, visible.height / 2);
    text->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(text);
    if (m_onOptions) addOptionsButton();
    listen();
    return true;
}

// Under the "Paused" text. A key still lets go of the sign, so the button takes no key focus.
void PauseSign::addOptionsButton() {
    const reef::Size visible = getContentSize();
    auto* button = reef::MenuItemImage::create("images/game/buttons/options.png", "images/game/buttons/options_hover.png",
                                               [this](reef::Ref*) { m_onOptions(); });
    button->setTag(kOptionsButtonTag);
    reef::Menu* menu = reef::Menu::create(button);
    menu->setKeyboardFocusable(false);
    menu->setPosition(visible.width / 2, visible.height / 2 - kOptionsBelow);
    menu->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(menu, 1);
}

void PauseSign::showPopup(reef::Node* popup) {
    const reef::Size visible = getContentSize();
    popup->setPosition(visible.width / 2, visible.height / 2);
    popup->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(popup, 2, kPopupTag);
}

// The listeners live as long as the sign (the dispatcher drops them with it).
void PauseSign::listen() {
    auto* touches = reef::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](reef::Touch*, reef::Event*) { return true; };
    touches->onTouchEnded = [this](reef::Touch*, reef::Event*) {
        if (!hasPopupOpen()) resume();
    };
    auto* keys = reef::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](reef::KeyCode key, reef::Event* event) {
        if (hasPopupOpen()) return;
        m_keysPressed.push_back(key);
        event->stopPropagation();
    };
    keys->onKeyReleased = [this](reef::KeyCode key, reef::Event* event) {
        auto pressed = std::find(m_keysPressed.begin(), m_keysPressed.end(), key);
        if (pressed == m_keysPressed.end() || hasPopupOpen()) return;
        event->stopPropagation();
        resume();
    };
    reef::EventDispatcher* dispatcher = reef::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void PauseSign::resume() {
    if (m_resumed) return;
    m_resumed = true;
    reef::RefPtr<PauseSign> self(this);  // the callback may outlive the removal below
    removeFromParent();
    if (m_onResume) m_onResume();
}
