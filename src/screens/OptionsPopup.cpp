/*
 * Shows the game's options in a box and changes them at a press. Every row's control ends in
 * onButton, which tells them apart by tag, writes the new value to GameOptions and calls refresh()
 * to show what is stored there. The popup keeps no copy of a setting. Language and full screen go
 * out through the hooks given at creation, and the keys open in a popup of their own on top of
 * this one.
 */
#include "screens/OptionsPopup.h"

#include "data/GameManager.h"
#include "data/GameOptions.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Audio.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/KeysPopup.h"
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/GameSound.h"
#include "kit/PopupHeader.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

namespace {

constexpr const char* kBox = "images/game/player_upgrade_box.png";
constexpr const char* kEffectSample = "sounds/ham.mp3";
constexpr float kTextSize = 30;
// Two columns of four rows; a column's label starts at its x and its control is centred
// kControlOffset further right.
constexpr float kLeftColumn = 60;
// Controls are centred at 60 + 340 = 400 in the left column and 550 + 340 = 890 in the right one.
constexpr float kRightColumn = 550;
constexpr float kLabelWidth = 250;
constexpr float kControlOffset = 340;
constexpr float kFirstRowFromTop = 150;
// Rows are counted downwards: in a box of height 600 they lie at 450, 365, 280 and 195.
constexpr float kRowStep = 85;
// In the left column "minus" is centred at 310, the value at 400 and "plus" at 490.
constexpr float kVolumeButtonGap = 90;  // from the value's centre to each of - and +
constexpr float kValueWidth = 100;
constexpr int kPopupZ = 10;

GameOptions& options() { return *GameOptions::getInstance(); }

std::string optionText(const std::string& key) { return tr(key, "options"); }

std::string percent(int value) { return std::to_string(value) + " %"; }

std::string onOff(bool on) { return optionText(on ? "on" : "off"); }

// A button with a picture and no text; the hover picture serves for both the selected and the
// disabled state. The temporary strings behind the c_str() pointers last until create() returns.
ButtonWithText* smallButton(const char* picture, const reef::MenuCallback& callback) {
    const std::string normal = std::string("images/game/buttons/") + picture;
    const std::string hover = normal + "_hover.png";
    return ButtonWithText::create("", (normal + ".png").c_str(), hover.c_str(), hover.c_str(), callback, 30,
                                  reef::Vec2(), reef::Color3B::WHITE);
}

}  // namespace

OptionsPopup* OptionsPopup::create(Hooks hooks) { return createNode<OptionsPopup>(std::move(hooks)); }

bool OptionsPopup::init(Hooks hooks) {
    // The box picture comes first because its size is what the rows are measured from.
    if (!initWithFile(kBox)) return false;
    m_hooks = std::move(hooks);
    AnalyticsHelper::logEvent("ui", "create", "options_box");
    m_menu = reef::Menu::create();
    // With the menu at the box's origin, buttons inside it and labels outside it share the same
    // coordinates; otherwise the two halves of a row would drift apart.
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1, kMenuTag);
    addPopupHeader(this, m_menu, optionText("options"), kCloseTag);
    addRows();
    // Has to follow addRows(), which creates the value labels and the plates that are filled here.
    refresh();
    return true;
}

void OptionsPopup::addRows() {
    const float top = getContentSize().height - kFirstRowFromTop;
    auto rowY = [top](int row) { return top - kRowStep * static_cast<float>(row); };
    addVolumeRow("music_volume", rowY(0), kMusicDownTag, kMusicUpTag, kMusicValueTag);
    addVolumeRow("effects_volume", rowY(1), kEffectsDownTag, kEffectsUpTag, kEffectsValueTag);
    // An empty text is filled in by refresh(). "keys" and "language" have no value to show, so
    // they get their fixed text at once and refresh() leaves them alone.
    addButtonRow("game_speed", kLeftColumn, rowY(2), kSpeedTag, "");
    addButtonRow("who_eats_whom", kLeftColumn, rowY(3), kMarkersTag, "");
    addButtonRow("less_flashing", kRightColumn, rowY(0), kFlashingTag, "");
    addButtonRow("full_screen", kRightColumn, rowY(1), kFullScreenTag, "");
    addButtonRow("keys", kRightColumn, rowY(2), kKeysTag, optionText("change"));
    addButtonRow("language", kRightColumn, rowY(3), kLanguageTag, optionText("change"));
}

void OptionsPopup::addLabel(const char* textKey, float column, float y) {
    TextStyle style{kTextSize, reef::Color3B::WHITE, kLabelWidth, reef::TextHAlignment::LEFT};
    reef::Label* label = styledLabel(optionText(textKey), style);
    // Anchored at the middle of its left edge, so column is where the text begins and y is the
    // line on which the control is centred too.
    label->setAnchorPoint(reef::Vec2(0, 0.5f));
    label->setPosition(column, y);
    addChild(label);
}

void OptionsPopup::addVolumeRow(const char* textKey, float y, int downTag, int upTag, int valueTag) {
    addLabel(textKey, kLeftColumn, y);
    const float centre = kLeftColumn + kControlOffset;
    reef::Label* value = styledLabel("", TextStyle{kTextSize, reef::Color3B::WHITE, kValueWidth});
    value->setPosition(centre, y);
    // The tag also decides which of the two members keeps the label. refresh() writes through
    // these plain pointers, so the labels must remain children of the popup.
    addChild(value, 0, valueTag);
    (valueTag == kMusicValueTag ? m_musicValue : m_effectsValue) = value;
    const std::pair<const char*, float> buttons[] = {{"minus", -kVolumeButtonGap}, {"plus", kVolumeButtonGap}};
    for (const auto& [picture, offset] : buttons) {
        ButtonWithText* button = smallButton(picture, [this](reef::Ref* sender) { onButton(sender); });
        button->setPosition(centre + offset, y);
        // The sign of the offset tells the two buttons apart: left of the value is down, right of
        // it is up.
        button->setTag(offset < 0 ? downTag : upTag);
        m_menu->addChild(button);
    }
}

ButtonWithText* OptionsPopup::addButtonRow(const char* textKey, float column, float y, int tag,
                                           const std::string& value) {
    addLabel(textKey, column, y);
    ButtonWithText* button = ButtonWithText::createPlate(value, [this](reef::Ref* sender) { onButton(sender); });
    button->setPosition(column + kControlOffset, y);
    button->setTag(tag);
    m_menu->addChild(button);
    return button;
}

void OptionsPopup::onButton(reef::Ref* sender) {
    const auto* button = dynamic_cast<reef::Node*>(sender);
    // Tag 0 stands for a sender that is no node and falls through to the default. Cases that
    // change a setting break, to reach refresh(); the others return, having nothing new to show.
    const int tag = button ? button->getTag() : 0;
    GameOptions& chosen = options();
    switch (tag) {
    case kMusicDownTag:
    case kMusicUpTag:
    case kEffectsDownTag:
    case kEffectsUpTag: changeVolume(tag); break;
    case kSpeedTag: chosen.setGameSpeed(chosen.nextGameSpeed()); break;
    case kMarkersTag: chosen.setShowsWhoEatsWhom(!chosen.showsWhoEatsWhom()); break;
    case kFlashingTag: chosen.setLessFlashing(!chosen.lessFlashing()); break;
    case kFullScreenTag:
        // Stored before the hook is called, and the hook is given the value as read back. Without
        // a hook the choice is still kept.
        chosen.setFullScreen(!chosen.fullScreen());
        if (m_hooks.onFullScreen) m_hooks.onFullScreen(chosen.fullScreen());
        break;
    case kKeysTag: openKeys(); return;
    case kLanguageTag:
        // Nothing of the popup is used after this call, as the hook may lead to another screen.
        if (m_hooks.onLanguage) m_hooks.onLanguage();
        return;
    default: return;
    }
    refresh();
}

void OptionsPopup::changeVolume(int tag) {
    GameOptions& chosen = options();
    // One step up for either "plus" tag, one step down for the other two. No limit is applied
    // here; refresh() shows whatever GameOptions holds after the change.
    const int step = tag == kMusicUpTag || tag == kEffectsUpTag ? GameOptions::kVolumeStep : -GameOptions::kVolumeStep;
    if (tag == kMusicDownTag || tag == kMusicUpTag) {
        chosen.setMusicVolume(chosen.musicVolume() + step);
        // Comes after the setting is stored, since musicVolume() takes no argument and works from
        // what is stored. The id reaches the track that is already playing, so the change is heard
        // at once.
        reef::Audio::setVolume(GameManager::m_backgroundAudioID, musicVolume());
    } else {
        chosen.setEffectsVolume(chosen.effectsVolume() + step);
        // Effects have no running track to turn up or down, so a sample lets the player judge the
        // new level.
        playGameSound(kEffectSample);  // as loud as the game's sounds will be
    }
}

// Reads every shown value anew instead of only the changed one, so no caller has to say what it
// changed.
void OptionsPopup::refresh() {
    const GameOptions& chosen = options();
    const TextStyle value{kTextSize, reef::Color3B::WHITE, kValueWidth};
    setStyledText(m_musicValue, percent(chosen.musicVolume()), value);
    setStyledText(m_effectsValue, percent(chosen.effectsVolume()), value);
    auto show = [this](int tag, const std::string& text) {
        // The buttons are children of the menu and not of the popup, so they are looked up there;
        // a tag without a button is skipped.
        if (auto* button = dynamic_cast<ButtonWithText*>(m_menu->getChildByTag(tag))) button->setText(text);
    };
    show(kSpeedTag, percent(chosen.gameSpeed()));
    show(kMarkersTag, onOff(chosen.showsWhoEatsWhom()));
    show(kFlashingTag, onOff(chosen.lessFlashing()));
    // This is the stored choice, not a reading of the window's actual state.
    show(kFullScreenTag, onOff(chosen.fullScreen()));
}

void OptionsPopup::openKeys() {
    KeysPopup* keys = KeysPopup::create();
    // The middle of this box in its own coordinates, as the new popup becomes its child. kPopupZ
    // puts it above the menu, which was added at 1.
    keys->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(keys, kPopupZ, KeysPopup::kTag);
}
