#include "screens/PauseSign.h"

#include <algorithm>

#include "platform/VisibleRect.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

namespace {
const reef::Color4B kDim(0, 0, 0, 150);
constexpr float kTitleSize = 90;
constexpr float kHintSize = 34;
constexpr float kMargin = 40;
// From the middle of the screen: the title above, the buttons on it, the hint below.
constexpr float kTitleRise = 150;
constexpr float kHintDrop = 110;
constexpr float kButtonGap = 40;
}  // namespace

// Where fingers play, the hint speaks of the screen alone, not of clicks, keys and Start.
std::string PauseSign::hintText() {
    const reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
    const std::string touchText = view && view->hasTouchScreen() ? tr("pause_hint_touch", "main") : "";
    return touchText.empty() ? tr("pause_hint", "main") : touchText;
}

PauseSign* PauseSign::create(Choices choices) { return createNode<PauseSign>(std::move(choices)); }

bool PauseSign::init(Choices choices) {
    const reef::Size visible = reef::Director::getInstance()->getVisibleSize();
    if (!initWithColor(kDim, visible.width, visible.height)) return false;
    m_choices = std::move(choices);
    setPosition(VisibleRect::leftBottom());
    setVisibleAnchor(VisibleRect::kLeftBottomAnchor);
    addTexts();
    m_menu = reef::Menu::create();
    m_menu->setPosition(visible.width / 2, visible.height / 2);
    m_menu->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(m_menu, 1);
    const auto leaving = [this](const std::function<void()>& chosen) {
        return [this, chosen](reef::Ref*) { leave(chosen); };
    };
    addButton(ButtonWithText::createPlate(tr("resume", "main"), leaving(m_choices.resume)));
    addButton(ButtonWithText::createPlate(tr("menu", "main"), leaving(m_choices.menu)));
    if (m_choices.options) {
        // The options open over the sign, which stays up under them.
        auto* options = reef::MenuItemImage::create("images/game/buttons/options.png",
                                                    "images/game/buttons/options_hover.png",
                                                    [this](reef::Ref*) { m_choices.options(); });
        options->setTag(kOptionsButtonTag);
        addButton(options);
    }
    // Keys reach every button: "Resume" has the focus, so Enter, Space or a controller's A go
    // on at once, and the arrows move to the others.
    if (m_choices.focusResume) m_menu->setFocusedItem(m_buttons.front());
    listen();
    return true;
}

void PauseSign::addTexts() {
    const reef::Size visible = getContentSize();
    const float textWidth = visible.width - 2 * kMargin;
    reef::Label* title = styledLabel(tr("paused", "main"), TextStyle{kTitleSize, reef::Color3B::WHITE, textWidth});
    title->setPosition(visible.width / 2, visible.height / 2 + kTitleRise);
    title->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(title);
    reef::Label* hint = styledLabel(hintText(),
                                    TextStyle{kHintSize, reef::Color3B::WHITE, textWidth, reef::TextHAlignment::CENTER,
                                              TextFit::Wrap});
    hint->setPosition(visible.width / 2, visible.height / 2 - kHintDrop);
    hint->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(hint);
}

void PauseSign::showPopup(reef::Node* popup) {
    const reef::Size visible = getContentSize();
    popup->setPosition(visible.width / 2, visible.height / 2);
    popup->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(popup, 2, kPopupTag);
}

void PauseSign::addButton(reef::MenuItem* button) {
    m_menu->addChild(button);
    m_buttons.push_back(button);
    layOutButtons();
}

// A row centred on the sign's middle, kButtonGap between the buttons.
void PauseSign::layOutButtons() {
    float rowWidth = kButtonGap * static_cast<float>(m_buttons.size() - 1);
    for (reef::MenuItem* button : m_buttons) rowWidth += button->getContentSize().width;
    float left = -rowWidth / 2;
    for (reef::MenuItem* button : m_buttons) {
        const float width = button->getContentSize().width;
        button->setPosition(left + width / 2, 0);
        left += width + kButtonGap;
    }
}

// The listeners live as long as the sign (the dispatcher drops them with it). A touch the
// buttons do not take resumes when it ends.
void PauseSign::listen() {
    auto* touches = reef::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](reef::Touch*, reef::Event*) { return true; };
    touches->onTouchEnded = [this](reef::Touch*, reef::Event*) {
        if (!hasPopupOpen()) leave(m_choices.resume);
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
        leave(key == reef::KeyCode::KEY_BACK ? m_choices.menu : m_choices.resume);
    };
    reef::EventDispatcher* dispatcher = reef::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void PauseSign::leave(const std::function<void()>& then) {
    if (m_left) return;
    m_left = true;
    reef::RefPtr<PauseSign> self(this);  // the callback may outlive the removal below
    const std::function<void()> chosen = then;  // then may live in a button removed below
    removeFromParent();
    if (chosen) chosen();
}
