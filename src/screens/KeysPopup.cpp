/*
 * Lets the player bind keys: each action has a row with one button per slot, and below are a
 * message line and a reset button. Pressing a slot's button records the action and slot and starts
 * waiting; the next key press reaches take() through a listener placed in front of the menu, and
 * the key bindings accept or refuse it. While a slot waits, the shared keyboard map passes keys
 * through, so take(), resetKeys() and onExit() each call stopListening() to end that. The button
 * texts are drawn from the options by refresh() after each change.
 */
#include "screens/KeysPopup.h"

#include "data/GameOptions.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/PopupHeader.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

using reef::KeyCode;

namespace {

constexpr const char* kBox = "images/game/player_upgrade_box.png";
constexpr float kTextSize = 30;
constexpr float kLabelX = 80;
constexpr float kLabelWidth = 400;
constexpr float kFirstKeyX = 580;
constexpr float kKeyStep = 180;
constexpr float kFirstRowFromTop = 120;
constexpr float kRowStep = 58;
constexpr float kBottomY = 52;
constexpr float kMessageWidth = 640;
constexpr float kResetX = 900;
constexpr const char* kWaiting = "...";

std::string optionText(const std::string& key) { return tr(key, "options"); }

// "%s" in a translation stands for the name.
std::string withName(const std::string& pattern, const std::string& name) {
    // Only the first "%s" is replaced; a translation without one is shown as it is.
    std::string text = pattern;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

reef::KeyboardMap& keyboardMap() { return reef::Director::getInstance()->getEventDispatcher()->getKeyboardMap(); }

}  // namespace

KeysPopup* KeysPopup::create() { return createNode<KeysPopup>(); }

// The options are asked for at each use, never kept: a test may start them anew under the popup.
bool KeysPopup::init() {
    if (!ModalPopup::init()) return false;
    setTexture(kBox);
    AnalyticsHelper::logEvent("ui", "create", "keys_box");
    m_menu = reef::Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1, kMenuTag);
    addPopupHeader(this, m_menu, optionText("keys"), kCloseTag);
    addRows();
    addBottomRow();
    listenForKeys();
    // The slot buttons are created with empty texts, so this has to follow addRows().
    refresh();
    return true;
}

// The keyboard map belongs to the event dispatcher and outlives the popup. Closing while a slot
// waits would otherwise leave it passing keys through for the rest of the game.
void KeysPopup::onExit() {
    stopListening();
    ModalPopup::onExit();
}

const std::string& KeysPopup::getMessage() const { return m_message->getString(); }

// Keys that have a text key are shown translated, the others under the name KeyBindings gives
// them.
std::string KeysPopup::keyName(KeyCode key) {
    if (const char* textKey = KeyBindings::textKeyOfKey(key)) return optionText(textKey);
    return KeyBindings::nameOf(key);
}

void KeysPopup::addRows() {
    const float top = getContentSize().height - kFirstRowFromTop;
    float y = top;
    for (KeyBindings::Action action : KeyBindings::kActions) {
        TextStyle style{kTextSize, reef::Color3B::WHITE, kLabelWidth, reef::TextHAlignment::LEFT};
        reef::Label* label = styledLabel(optionText(KeyBindings::textKeyOf(action)), style);
        label->setAnchorPoint(reef::Vec2(0, 0.5f));
        label->setPosition(kLabelX, y);
        addChild(label);
        for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
            ButtonWithText* key =
                ButtonWithText::createPlate("", [this](reef::Ref* sender) { startListening(sender); });
            key->setPosition(kFirstKeyX + kKeyStep * static_cast<float>(slot), y);
            // The tag is the only link from a button back to its action and slot; startListening()
            // decodes it and refresh() finds the button by it.
            key->setTag(buttonTag(action, slot));
            m_menu->addChild(key);
        }
        y -= kRowStep;
    }
}

void KeysPopup::addBottomRow() {
    TextStyle style{kTextSize - 4, reef::Color3B(255, 230, 120), kMessageWidth, reef::TextHAlignment::LEFT};
    m_message = styledLabel("", style);
    m_message->setAnchorPoint(reef::Vec2(0, 0.5f));
    m_message->setPosition(kLabelX, kBottomY);
    addChild(m_message, 0, kMessageTag);
    ButtonWithText* reset = ButtonWithText::createPlate(optionText("default_keys"), [this](reef::Ref*) { resetKeys(); });
    reset->setPosition(kResetX, kBottomY);
    reset->setTag(kResetTag);
    m_menu->addChild(reset);
}

// A node in front of the menu hears the keys before it (and before the popup's back key), so a
// key pressed while a slot waits goes to the slot and nowhere else.
void KeysPopup::listenForKeys() {
    reef::Node* catcher = reef::Node::create();
    // Order 2 puts the node above the menu, which was added with order 1.
    addChild(catcher, 2);
    auto* keys = reef::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, reef::Event* event) {
        if (!m_listening) return;
        event->stopPropagation();
        take(key);
    };
    // The release of a key just taken is stopped as well, so that nothing behind the popup's
    // listener sees a release without its press. The flag covers one release and is then cleared.
    keys->onKeyReleased = [this](KeyCode, reef::Event* event) {
        if (!m_swallowRelease) return;
        m_swallowRelease = false;
        event->stopPropagation();
    };
    reef::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, catcher);
}

void KeysPopup::startListening(reef::Ref* sender) {
    const auto* button = dynamic_cast<reef::Node*>(sender);
    if (!button) return;
    // Undoes buttonTag(), so the two must change together. With two slots per action, tag 4 gives
    // index 3, which is the second action and its second slot.
    const int index = button->getTag() - 1;
    m_action = KeyBindings::kActions[static_cast<std::size_t>(index / KeyBindings::kSlots)];
    m_slot = index % KeyBindings::kSlots;
    m_listening = true;
    keyboardMap().setPassingThrough(true);  // the key as it is on the keyboard
    // Restores the name on a slot that was already waiting when another button was pressed. It
    // must run before the "..." is set, since it rewrites the text of each slot.
    refresh();
    if (auto* waiting = dynamic_cast<ButtonWithText*>(m_menu->getChildByTag(button->getTag()))) waiting->setText(kWaiting);
    say(withName(optionText("press_key"), optionText(KeyBindings::textKeyOf(m_action))));
}

void KeysPopup::stopListening() {
    // The keyboard map is left alone unless a slot was waiting, so callers need not check first.
    if (!m_listening) return;
    m_listening = false;
    keyboardMap().setPassingThrough(false);
}

void KeysPopup::take(KeyCode key) {
    stopListening();
    m_swallowRelease = true;
    // assign() gets this to report which action already has the key; it is read only when the
    // result is Taken.
    KeyBindings::Action holder = m_action;
    switch (GameOptions::getInstance()->keys().assign(m_action, m_slot, key, &holder)) {
    case KeyBindings::Result::Assigned:
        GameOptions::getInstance()->keysChanged();
        say("");
        break;
    case KeyBindings::Result::Taken:
        say(withName(optionText("key_in_use"), optionText(KeyBindings::textKeyOf(holder))));
        break;
    case KeyBindings::Result::NotAllowed:
        say(optionText("key_not_allowed"));
        break;
    }
    // Needed after a refusal too: the bindings did not change, but the button still shows "..."
    // and gets its old name back.
    refresh();
}

void KeysPopup::resetKeys() {
    // A slot may be waiting when the reset is pressed; without this the next key would still be
    // taken for it.
    stopListening();
    GameOptions::getInstance()->keys() = KeyBindings::defaults();
    GameOptions::getInstance()->keysChanged();
    say("");
    refresh();
}

void KeysPopup::refresh() {
    const KeyBindings& bindings = GameOptions::getInstance()->keys();
    for (KeyBindings::Action action : KeyBindings::kActions) {
        for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
            if (auto* button = dynamic_cast<ButtonWithText*>(m_menu->getChildByTag(buttonTag(action, slot))))
                button->setText(keyName(bindings.key(action, slot)));
        }
    }
}

// An empty text clears the line. The style repeats the one in addBottomRow(), so a change to one
// belongs in both.
void KeysPopup::say(const std::string& text) {
    setStyledText(m_message, text, TextStyle{kTextSize - 4, reef::Color3B(255, 230, 120), kMessageWidth,
                                             reef::TextHAlignment::LEFT});
}
