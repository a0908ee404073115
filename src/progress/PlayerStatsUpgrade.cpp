/*
 * Draws one upgrade as a name plate, a value plate and, below the last level, a plus button, all
 * placed around the node's origin. init stores the fields first, because build already needs the
 * key, the base value and the step. A press on plus runs upgradeCallback, which raises the stored
 * level, clears the children, builds again and only then tells the owner. The level is not kept in
 * a field, so each build shows what the store holds at that moment.
 */
#include "progress/PlayerStatsUpgrade.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/GameSound.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <sstream>

namespace {

constexpr const char* kXPName = "+xp";
constexpr float kFontSize = 40;
// A plate's text keeps this much of the plate's width free.
constexpr float kPlateMargin = 20;

// The content becomes a child of the plate, so its position counts from the plate's corner and
// half the plate's size is the middle. The content has to be anchored at its own centre to sit
// there, which plateLabel sets for texts.
void putOnPlate(reef::Sprite* plate, reef::Node* content) {
    const reef::Size size = plate->getContentSize();
    content->setPosition(size.width / 2, size.height / 2);
    plate->addChild(content);
}

// A white text that shrinks to the plate's width less its margin.
reef::Label* plateLabel(const reef::Sprite* plate, const std::string& text) {
    TextStyle style;
    style.fontSize = kFontSize;
    style.boxWidth = plate->getContentSize().width - kPlateMargin;
    reef::Label* label = styledLabel(text, style);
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
    return createNode<PlayerStatsUpgrade>(name, suffix, key, baseValue, step, callback);
}

bool PlayerStatsUpgrade::init(const std::string& name, const std::string& suffix, const std::string& key,
                              int baseValue, float step, const reef::MenuCallback& callback) {
    if (!Node::init()) return false;
    m_name = name;
    m_suffix = suffix;
    m_key = key;
    m_baseValue = baseValue;
    m_step = step;
    m_callback = callback;
    build();
    return true;
}

// A key that was never stored counts as level 0.
int PlayerStatsUpgrade::level() const { return CloudSaveManager::getInstance()->getIntegerForKey(m_key, 0); }

void PlayerStatsUpgrade::build() {
    AnalyticsHelper::logEvent("ui", "create", "player_stats_upgrade:" + m_name, level());
    addNamePlate();
    addValuePlate();
    // After an upgrade the old button has just been removed with the other children. At the last
    // level no new one follows, so without this line getPlusButton would return the removed
    // button.
    m_plusButton = nullptr;
    if (level() < kLastLevel) reloadPlusButton();
}

void PlayerStatsUpgrade::addNamePlate() {
    reef::Sprite* plate = reef::Sprite::create("images/game/player_upgrade_name.png");
    // Anchored at its right edge, the plate ends 80 left of the row's centre and reaches leftwards
    // from there. The plus button mirrors this, with its left edge 80 to the right.
    plate->setAnchorPoint(reef::Vec2(1, 0.5f));
    plate->setPosition(-80, 0);
    addChild(plate, 0, kPlateTag);
    if (m_name == kXPName) {
        m_nameContent = reef::Sprite::create("images/game/xp.png");
    } else {
        m_nameContent = plateLabel(plate, tr(m_name, "main"));
    }
    putOnPlate(plate, m_nameContent);
}

void PlayerStatsUpgrade::addValuePlate() {
    reef::Sprite* plate = reef::Sprite::create("images/game/player_upgrade_value.png");
    plate->setPosition(0, 0);
    addChild(plate, 0, kPlateTag);
    // With base 100, step 25 and level 2 this is 150, and the suffix "%" makes the plate read
    // "150%".
    const float value = static_cast<float>(m_baseValue) + static_cast<float>(level()) * m_step;
    m_valueLabel = plateLabel(plate, streamed(value) + m_suffix);
    putOnPlate(plate, m_valueLabel);
}

void PlayerStatsUpgrade::reloadPlusButton() {
    m_plusButton = reef::MenuItemImage::create("images/game/buttons/plus.png", "images/game/buttons/plus_hover.png",
                                               "images/game/buttons/plus_hover.png",
                                               [this](reef::Ref* sender) { upgradeCallback(sender); });
    m_plusButton->setAnchorPoint(reef::Vec2(0, 0.5f));
    m_plusButton->setPosition(80, 0);
    // Decided once, when the button is built. A point spent in another row does not reach this
    // button until the row is rebuilt, which the popup does from its callback.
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
    playGameSound("sounds/kasa.mp3");
    GameManager* game = GameManager::getInstance();
    // Has to come before the level is read again: openKnownEnemy and the rebuild below both take
    // the new level from the store.
    game->increaseUpgradeValue(m_key);
    // A new starting size makes the enemy of that size known, as growing into it would.
    if (m_key == keys::startLevel.name) game->openKnownEnemy(level());
    // From here until build has run, the pointers to the name content, the value label and the
    // button refer to removed nodes, so nothing may use them in between.
    removeAllChildren();
    build();
    // Runs last, when the row is complete again. An empty callback is allowed, and the sender is
    // the row and not the button.
    if (callback) callback(this);
}
