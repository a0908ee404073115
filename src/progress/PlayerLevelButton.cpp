#include "progress/PlayerLevelButton.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/TranslateManager.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/kit/GameFont.h"

#include <string>

namespace {

constexpr float kPictureMaxWidth = 100;

}  // namespace

PlayerLevelButton* PlayerLevelButton::create(const reef::MenuCallback& callback) {
    auto* button = new PlayerLevelButton();
    if (!button->initWithImages("images/game/buttons/button_player_info.png",
                                "images/game/buttons/button_player_info_hover.png",
                                "images/game/buttons/button_player_info_hover.png", callback)) {
        delete button;
        return nullptr;
    }
    button->build();
    button->autorelease();
    return button;
}

reef::Sprite* PlayerLevelButton::createPlayerPicture(int playerLevel) {
    reef::Sprite* fish = reef::Sprite::create("images/game/player/" + std::to_string(playerLevel) + ".png");
    const float width = fish->getContentSize().width;
    if (width > kPictureMaxWidth) fish->setScale(kPictureMaxWidth / width);
    return fish;
}

void PlayerLevelButton::build() {
    AnalyticsHelper::logEvent("ui", "create", "player_level_button");
    const reef::Size size = getContentSize();
    const int playerLevel = CloudSaveManager::getInstance()->getIntegerForKey("player_level", 0);

    reef::Sprite* fish = createPlayerPicture(playerLevel);
    fish->setPosition(size.width / 2, size.height / 2 + 20);
    addChild(fish);

    const std::string text = TranslateManager::getInstance()->readTextValue("level", "main") + " " +
                             std::to_string(playerLevel);
    reef::Label* label = reef::Label::createWithTTF(text, kGameFont, 40, 0, reef::TextHAlignment::CENTER);
    label->setAnchorPoint(reef::Vec2(0.5f, 0));
    label->setPosition(size.width / 2, 5);
    addChild(label);

    if (GameManager::getInstance()->getUpgradePointsAvailable() >= 1) {
        reef::Sprite* warning = reef::Sprite::create("images/game/warning.png");
        warning->setPosition(size.width / 2, 0);
        addChild(warning, 0, kWarningTag);
    }
}

void PlayerLevelButton::removeWarning() {
    if (getChildByTag(kWarningTag)) removeChildByTag(kWarningTag);
}
