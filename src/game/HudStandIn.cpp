/*
 * Builds the play screen's bar, tutorial page and tappable bubble from picture files, each handed
 * back autoreleased. The bar ignores the enemy count and score updates it is sent, while a page
 * and a bubble pass a click on to the caller's callback.
 */
#include "game/HudStandIn.h"

#include "data/GameManager.h"
#include "data/TutorialInfo.h"
#include "reef/Menu.h"
#include "reef/Texture.h"

using namespace reef;

GameInfoBox* GameInfoBox::create() {
    auto* bar = new GameInfoBox();
    // A bar whose picture fails to load is deleted before autorelease, and the caller gets null.
    if (!bar->initBar()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool GameInfoBox::initBar() { return initWithFile("images/game/info_bar.png"); }

void GameInfoBox::showEnemies(int) {}

void GameInfoBox::updateScore() {}

TutorialBox* TutorialBox::create(TutorialInfo* info, const MenuCallback& callback) {
    return makeAutoreleased<TutorialBox>(info, callback);
}

bool TutorialBox::init(TutorialInfo* info, const MenuCallback& callback) {
    if (!initWithFile("images/game/tutorial_box.png")) return false;
    // Recorded only once the picture has loaded; info is read here, so it must not be null.
    GameManager::getInstance()->setTutorialShown(info->id);
    auto* close = MenuItemImage::create("images/game/buttons/close.png", "images/game/buttons/close_hover.png", callback);
    // The anchor is the button's top right corner: on a 600 by 400 page that corner sits at (560,
    // 380).
    close->setAnchorPoint(Vec2(1, 1));
    close->setPosition(getContentSize().width - 40, getContentSize().height - 20);
    auto* menu = Menu::create(close);
    menu->setPosition(Vec2());
    addChild(menu);
    return true;
}

BubbleWithXP* BubbleWithXP::create(const MenuCallback& callback) { return makeAutoreleased<BubbleWithXP>(callback); }

bool BubbleWithXP::init(const MenuCallback& callback) {
    return initWithImages("images/game/bubble.png", "images/game/bubble.png", "images/game/bubble.png", callback);
}
