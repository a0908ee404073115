/*
 * Builds the upgrade popup from stored values and replaces its whole content whenever an upgrade
 * is bought. init loads the background, keeps the close callback and calls build, which adds the
 * parts as children placed relative to the box's size. A purchase comes back from its row to
 * upgradeCallback, which reloads at once and schedules another reload. Since a reload removes all
 * children, the pointers to the rows and the two labels hold only until the next one.
 */
#include "progress/PlayerUpgradeBox.h"

#include "data/CloudSaveManager.h"
#include "data/ExperienceCurve.h"
#include "data/GameManager.h"
#include "platform/AnalyticsHelper.h"
#include "progress/PlayerLevelButton.h"
#include "progress/PlayerStatsUpgrade.h"
#include "reef/Actions.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr float kTextSize = 40;
// The texts across the box keep clear of its rounded border.
constexpr float kBoxMargin = 80;
constexpr float kPointsBoxWidth = 230;

std::string mainText(const std::string& key) { return tr(key, "main"); }

int storedInt(const IntKey& key) { return CloudSaveManager::getInstance()->get(key); }

// White, centred lines.
reef::Label* boxLabel(const std::string& text, float fontSize, float boxWidth, TextFit fit) {
    TextStyle style;
    style.fontSize = fontSize;
    style.boxWidth = boxWidth;
    style.fit = fit;
    return styledLabel(text, style);
}

// The three upgrades, top to bottom: title key, suffix, level key, value at level 0, step.
struct Upgrade {
    const char* name;
    const char* suffix;
    // A reference, not a copy: the table can be constexpr only because the keys have static
    // storage.
    const IntKey& key;
    int baseValue;
    float step;
    float rowY;  // from the box's middle
};
// The order is that of m_rows, as addUpgradeRows walks both with one index. At level 3 the speed
// row shows 100 + 3 x 25 = 175%, and the starting size shows 1 + 3 = 4. The rows stand 80 apart.
constexpr Upgrade kUpgrades[3] = {
    {"speed", "%", keys::upgradeSpeed, 100, 25.0f, 20},
    {"+xp", "x", keys::xpBoost, 1, ExperienceCurve::kBoostStep, -60},
    {"start_level", "", keys::startLevel, 1, 1.0f, -140},
};

}  // namespace

PlayerUpgradeBox* PlayerUpgradeBox::create(const reef::MenuCallback& closeCallback) {
    return createNode<PlayerUpgradeBox>(closeCallback);
}

bool PlayerUpgradeBox::init(const reef::MenuCallback& closeCallback) {
    if (!initWithFile("images/game/player_upgrade_box.png")) return false;
    // Kept because each reload creates a new close button that needs the callback again.
    m_closeCallback = closeCallback;
    // build is virtual, so a subclass that overrides it supplies the content here as well as in
    // reload.
    build(closeCallback);
    return true;
}

void PlayerUpgradeBox::build(const reef::MenuCallback& closeCallback) {
    AnalyticsHelper::logEvent("ui", "create", "player_upgrade_box");
    addTitle();
    addExperienceLine();
    addCloseButton(closeCallback);
    addPlayerPlate();
    addUpgradeRows();
    addPointsLabel();
}

void PlayerUpgradeBox::addTitle() {
    const reef::Size size = getContentSize();
    reef::Label* title = boxLabel("Tumo", 60, size.width - 2 * kBoxMargin, TextFit::Shrink);
    title->setAnchorPoint(reef::Vec2(0.5f, 1));
    title->setPosition(size.width / 2, size.height - 20);
    addChild(title);
}

void PlayerUpgradeBox::addExperienceLine() {
    const reef::Size size = getContentSize();
    // The stored total is shown as it is, without taking off the previous threshold: 120 points
    // with the next level at 200 give a text that begins "120/200".
    const std::optional<int> nextLevelXP = ExperienceCurve::nextPlayerLevelXPNow();
    // Past the last level of the table there is no next threshold to show.
    const std::string text = nextLevelXP ? std::to_string(storedInt(keys::totalXp)) + "/" + std::to_string(*nextLevelXP) +
                                               " " + mainText("xp")
                                         : mainText("max_xp");
    m_experienceLabel = boxLabel(text + "\n", kTextSize, size.width - 2 * kBoxMargin, TextFit::Shrink);
    m_experienceLabel->setAnchorPoint(reef::Vec2(0.5f, 1));
    m_experienceLabel->setPosition(size.width / 2, size.height - 90);
    addChild(m_experienceLabel);
}

void PlayerUpgradeBox::addCloseButton(const reef::MenuCallback& closeCallback) {
    const reef::Size size = getContentSize();
    reef::MenuItemImage* close = reef::MenuItemImage::create(
        "images/game/buttons/close.png", "images/game/buttons/close_hover.png", "images/game/buttons/close_hover.png",
        closeCallback);
    close->setAnchorPoint(reef::Vec2(1, 1));
    close->setPosition(size.width - 40, size.height - 20);
    reef::Menu* menu = reef::Menu::create(close);
    // With the menu at the origin, the button's position counts in the box's own coordinates.
    menu->setPosition(0, 0);
    addChild(menu);
}

void PlayerUpgradeBox::addPlayerPlate() {
    const reef::Size size = getContentSize();
    reef::Sprite* plate = reef::Sprite::create("images/game/buttons/button_player_info_white.png");
    plate->setPosition(150, size.height / 2);
    addChild(plate);
    const reef::Size plateSize = plate->getContentSize();
    const int playerLevel = storedInt(keys::playerLevel);

    reef::Sprite* fish = PlayerLevelButton::createPlayerPicture(playerLevel);
    // Coordinates of the plate, not of the box, since the fish is the plate's child. It sits 20
    // above the middle, which leaves space for the level text at the foot.
    fish->setPosition(plateSize.width / 2, plateSize.height / 2 + 20);
    plate->addChild(fish);

    plate->addChild(
        PlayerLevelButton::createLevelLabel(mainText("level") + ": " + std::to_string(playerLevel), plateSize.width));
}

void PlayerUpgradeBox::addUpgradeRows() {
    const reef::Size size = getContentSize();
    // Runs over m_rows but also indexes kUpgrades, so both must have the same length, now three. A
    // longer m_rows alone would read past the end of the table.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Upgrade& upgrade = kUpgrades[i];
        // All rows report to the same handler, which ignores the sender: a spent point changes the
        // points label and can disable the other rows' plus buttons, so rebuilding one row would
        // not be enough.
        m_rows[i] = PlayerStatsUpgrade::create(upgrade.name, upgrade.suffix, std::string(upgrade.key.name), upgrade.baseValue,
                                               upgrade.step, [this](reef::Ref* sender) { upgradeCallback(sender); });
        m_rows[i]->setPosition(size.width / 2, size.height / 2 + upgrade.rowY);
        addChild(m_rows[i]);
    }
}

void PlayerUpgradeBox::addPointsLabel() {
    const reef::Size size = getContentSize();
    // A store changed by hand may hold more upgrades than points: that is no point to spend.
    const int points = std::max(0, GameManager::getInstance()->getUpgradePointsAvailable());
    m_pointsLabel = boxLabel(mainText("available_points") + ": " + std::to_string(points), kTextSize, kPointsBoxWidth,
                             TextFit::Wrap);
    m_pointsLabel->setAnchorPoint(reef::Vec2(1, 0.5f));
    // Anchored at its right edge, the label stays 80 from the box's right side however wide its
    // text is.
    m_pointsLabel->setPosition(size.width - 80, size.height / 2 + 60);
    addChild(m_pointsLabel);
}

void PlayerUpgradeBox::upgradeCallback(reef::Ref*) {
    // This removes the row whose upgradeCallback is still running; that row holds a reference to
    // itself until it returns.
    reload();
    // The action runs on the box and not on a child, because the reload above and any later one
    // remove the children. Nothing cancels a pending reload: upgrades at 0 and 0.4 seconds reload
    // at 0, 0.4, 1.0 and 1.4.
    runAction(reef::Sequence::create(reef::DelayTime::create(kReloadDelay),
                                     reef::CallFunc::create([this] { reload(); })));
}

void PlayerUpgradeBox::reload() {
    // The old content must go first, or the new parts would be added on top of it.
    removeAllChildren();
    build(m_closeCallback);
}
