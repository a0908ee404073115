/*
 * Builds a menu button that shows the player's fish, the level text and, while upgrade points are
 * available, a warning picture. init() sets up the button images first, then build() lays the
 * children out from the resulting size. Level and points are read once, during build(), so later
 * changes do not show by themselves; removeWarning() is the one update offered afterwards.
 */
#include "progress/PlayerLevelButton.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

namespace {

constexpr float kPictureMaxWidth = 100;
constexpr float kLevelFontSize = 36;
// The plate's frame takes its outer 14 points: the level text stays inside it.
constexpr float kPlateMargin = 2 * PlayerLevelButton::kFrameWidth;
constexpr int kLevelTextZOrder = 1;

}  // namespace

PlayerLevelButton* PlayerLevelButton::create(const reef::MenuCallback& callback) {
    return createNode<PlayerLevelButton>(callback);
}

bool PlayerLevelButton::init(const reef::MenuCallback& callback) {
    if (!initWithImages("images/game/buttons/button_player_info.png", "images/game/buttons/button_player_info_hover.png",
                        "images/game/buttons/button_player_info_hover.png", callback))
        return false;
    // Must follow initWithImages(), since build() positions the children by the button's content
    // size.
    build();
    return true;
}

reef::Sprite* PlayerLevelButton::createPlayerPicture(int playerLevel) {
    reef::Sprite* fish = reef::Sprite::create("images/game/player/" + std::to_string(playerLevel) + ".png");
    const float width = fish->getContentSize().width;
    // Only shrinks: a picture 250 wide is scaled by 0.4 to 100, while one 80 wide keeps its size.
    if (width > kPictureMaxWidth) fish->setScale(kPictureMaxWidth / width);
    return fish;
}

reef::Label* PlayerLevelButton::createLevelLabel(const std::string& text, float plateWidth) {
    TextStyle style;
    style.fontSize = kLevelFontSize;
    style.boxWidth = plateWidth - kPlateMargin;
    reef::Label* label = styledLabel(text, style);
    label->setAnchorPoint(reef::Vec2(0.5f, 0));
    // The anchor is the text's bottom centre, so it stands 4 above the frame however far it was
    // shrunk.
    label->setPosition(plateWidth / 2, PlayerLevelButton::kFrameWidth + 4);
    return label;
}

void PlayerLevelButton::build() {
    AnalyticsHelper::logEvent("ui", "create", "player_level_button");
    const reef::Size size = getContentSize();
    const int playerLevel = CloudSaveManager::getInstance()->get(keys::playerLevel);

    reef::Sprite* fish = createPlayerPicture(playerLevel);
    fish->setPosition(size.width / 2, size.height / 2 + 20);
    addChild(fish);
    // The warning sits on the lower edge, across the level text: the text stays on top, readable.
    addChild(createLevelLabel(tr("level", "main") + " " + std::to_string(playerLevel), size.width), kLevelTextZOrder,
             kLevelTextTag);

    if (GameManager::getInstance()->getUpgradePointsAvailable() >= 1) {
        reef::Sprite* warning = reef::Sprite::create("images/game/warning.png");
        warning->setPosition(size.width / 2, 0);
        // Same z-order as the fish but added after it, so it is drawn over the fish and under the
        // level text.
        addChild(warning, 0, kWarningTag);
    }
}

void PlayerLevelButton::removeWarning() {
    // The warning exists only if points were available at build time, hence the check; calling
    // this again does nothing.
    if (getChildByTag(kWarningTag)) removeChildByTag(kWarningTag);
}
