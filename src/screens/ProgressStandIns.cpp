#include "screens/ProgressStandIns.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "screens/kit/TextStyle.h"
#include "screens/kit/Tr.h"

#include <string>

using namespace reef;

namespace {

int playerLevel() { return CloudSaveManager::getInstance()->getIntegerForKey("player_level", 0); }

}  // namespace

namespace ProgressStandIns {

Node* enemyStat(int kind, int count, bool known) {
    Node* stat = Node::create();
    const bool shown = known || count != 0;
    const std::string name = std::to_string(kind) + (kind < GameManager::getInstance()->m_playerSize ? "_small" : "_small_off");
    Sprite* picture = Sprite::create(shown ? "images/game/enemies/" + name + ".png" : "images/game/lock.png");
    picture->setAnchorPoint(Vec2(0.0f, 0.5f));
    picture->setScale(50 / picture->getContentSize().width);
    picture->setPosition(0, 10);
    stat->addChild(picture);
    Label* number = styledLabel(std::to_string(count) + "\n", TextStyle{40});
    number->setAnchorPoint(Vec2(0.5f, 1.0f));
    number->setPosition(15, -30);
    stat->addChild(number);
    return stat;
}

MenuItem* levelButton(const MenuCallback& callback) {
    MenuItemImage* button = MenuItemImage::create("images/game/buttons/button_player_info.png",
                                                  "images/game/buttons/button_player_info_hover.png", callback);
    const Size& size = button->getContentSize();
    Sprite* fish = Sprite::create("images/game/player/" + std::to_string(playerLevel()) + ".png");
    if (fish->getContentSize().width > 100) fish->setScale(100 / fish->getContentSize().width);
    fish->setPosition(size.width / 2, size.height / 2 + 20);
    button->addChild(fish);
    Label* level = styledLabel(tr("level", "main") + " " + std::to_string(playerLevel()),
                               TextStyle{40, Color3B::WHITE, size.width - 20});
    level->setAnchorPoint(Vec2(0.5f, 0.0f));
    level->setPosition(size.width / 2, 5);
    button->addChild(level);
    return button;
}

Node* upgradeBox(const MenuCallback& closeCallback) {
    Sprite* box = Sprite::create("images/game/player_upgrade_box.png");
    const Size& size = box->getContentSize();
    MenuItemImage* close =
        MenuItemImage::create("images/game/buttons/close.png", "images/game/buttons/close_hover.png", closeCallback);
    close->setAnchorPoint(Vec2(1.0f, 1.0f));
    close->setPosition(size.width - 40, size.height - 20);
    box->addChild(Menu::create(close));
    return box;
}

}  // namespace ProgressStandIns
