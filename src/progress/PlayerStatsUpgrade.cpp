#include "progress/PlayerStatsUpgrade.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/TranslateManager.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Audio.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/kit/GameFont.h"

#include <sstream>

namespace {

constexpr const char* kXPName = "+xp";
constexpr float kFontSize = 40;
// A plate's text keeps this much of the plate's width free.
constexpr float kPlateMargin = 20;

// Centres `content` on `plate`; a label wider than the plate less its margin shrinks to fit.
void putOnPlate(reef::Sprite* plate, reef::Node* content, bool shrink) {
    const reef::Size size = plate->getContentSize();
    content->setPosition(size.width / 2, size.height / 2);
    const float allowed = size.width - kPlateMargin;
    const float width = content->getContentSize().width;
    if (shrink && width > allowed) content->setScale(allowed / width);
    plate->addChild(content);
}

reef::Label* whiteLabel(const std::string& text) {
    reef::Label* label = reef::Label::createWithTTF(text, kGameFont, kFontSize, 0, reef::TextHAlignment::CENTER);
    label->setAnchorPoint(reef::Vec2(0.5f, 0.5f));
    return label;
}

// The default stream form: at most six significant digits, no trailing zeros (1.5, 125).
std::string streamed(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

PlayerStatsUpgrade* PlayerStatsUpgrade::create(const std::string& name, const std::string& suffix,
                                               const std::string& key, int baseValue, float step,
                                               const reef::MenuCallback& callback) {
    auto* row = new PlayerStatsUpgrade();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->m_name = name;
    row->m_suffix = suffix;
    row->m_key = key;
    row->m_baseValue = baseValue;
    row->m_step = step;
    row->m_callback = callback;
    row->build();
    row->autorelease();
    return row;
}

int PlayerStatsUpgrade::level() const { return CloudSaveManager::getInstance()->getIntegerForKey(m_key, 0); }

void PlayerStatsUpgrade::build() {
    AnalyticsHelper::logEvent("ui", "create", "player_stats_upgrade:" + m_name, level());
    addNamePlate();
    addValuePlate();
    m_plusButton = nullptr;
    if (level() < kLastLevel) reloadPlusButton();
}

void PlayerStatsUpgrade::addNamePlate() {
    reef::Sprite* plate = reef::Sprite::create("images/game/player_upgrade_name.png");
    plate->setAnchorPoint(reef::Vec2(1, 0.5f));
    plate->setPosition(-80, 0);
    addChild(plate, 0, kPlateTag);
    const bool picture = m_name == kXPName;
    m_nameContent = picture ? static_cast<reef::Node*>(reef::Sprite::create("images/game/xp.png"))
                            : whiteLabel(TranslateManager::getInstance()->readTextValue(m_name, "main"));
    putOnPlate(plate, m_nameContent, !picture);
}

void PlayerStatsUpgrade::addValuePlate() {
    reef::Sprite* plate = reef::Sprite::create("images/game/player_upgrade_value.png");
    plate->setPosition(0, 0);
    addChild(plate, 0, kPlateTag);
    const float value = static_cast<float>(m_baseValue) + static_cast<float>(level()) * m_step;
    m_valueLabel = whiteLabel(streamed(value) + m_suffix);
    putOnPlate(plate, m_valueLabel, true);
}

void PlayerStatsUpgrade::reloadPlusButton() {
    m_plusButton = reef::MenuItemImage::create("images/game/buttons/plus.png", "images/game/buttons/plus_hover.png",
                                               "images/game/buttons/plus_hover.png",
                                               [this](reef::Ref* sender) { upgradeCallback(sender); });
    m_plusButton->setAnchorPoint(reef::Vec2(0, 0.5f));
    m_plusButton->setPosition(80, 0);
    m_plusButton->setEnabled(GameManager::getInstance()->getUpgradePointsAvailable() >= 1);
    reef::Menu* menu = reef::Menu::create(m_plusButton);
    menu->setPosition(0, 0);
    addChild(menu);
}

void PlayerStatsUpgrade::upgradeCallback(reef::Ref*) {
    // The popup's callback rebuilds the popup, which drops this row: keep it until we return.
    const reef::RefPtr<PlayerStatsUpgrade> keepAlive(this);
    const reef::MenuCallback callback = m_callback;
    AnalyticsHelper::logEvent("ui", "button_press", "upgrade_" + m_key);
    const bool music = CloudSaveManager::getInstance()->getBoolForKey("music_on", true);
    reef::Audio::play("sounds/kasa.mp3", false, music ? 1.0f : 0.0f);
    GameManager* game = GameManager::getInstance();
    game->increaseUpgradeValue(m_key);
    // A new starting size makes the enemy of that size known, as growing into it would.
    if (m_key == "start_level") game->openKnownEnemy(level());
    removeAllChildren();
    build();
    if (callback) callback(this);
}
