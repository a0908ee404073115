// A read-out of the game for the browser test and for a developer's console:
// Module.ccall('gillcrest_debug_state', 'string') gives the fish and the progress as JSON.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "data/GameManager.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/MenuItem.h"
#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/Scene.h"
#include "screens/TutorialBox.h"

namespace {

GameScene* runningGameScene() {
    reef::Scene* scene = reef::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (reef::Node* child : scene->getChildren()) {
        if (auto* game = dynamic_cast<GameScene*>(child)) return game;
    }
    return nullptr;
}

void writePoint(std::ostringstream& out, const char* name, const reef::Vec2* point) {
    out << "\"" << name << "\":";
    if (point) out << "{\"x\":" << point->x << ",\"y\":" << point->y << "}";
    else out << "null";
}

// Where the open tutorial page's close button is on screen, if a page is open.
bool tutorialCloseButton(GameScene* game, reef::Vec2& where) {
    auto* box = game ? dynamic_cast<TutorialBox*>(game->getChildByTag(GameScene::TUTORIAL_TAG)) : nullptr;
    reef::MenuItemImage* close = box ? box->getCloseButton() : nullptr;
    if (!close || !close->getParent()) return false;
    reef::Rect area = close->rect();
    where = close->getParent()->convertToWorldSpace(
        reef::Vec2(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2));
    return true;
}

}  // namespace

// {"frames", "fish": {"x", "y"} or null, "tutorialClose": {"x", "y"} or null (design units,
//  origin bottom left), "xp", "size", "gameStarted", "visible": {"width", "height"}}.
// The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gillcrest_debug_state() {
    static std::string json;
    std::ostringstream out;
    reef::Director* director = reef::Director::getInstance();
    out << "{\"frames\":" << director->getTotalFrames() << ",";
    GameScene* game = runningGameScene();
    Player* fish = game ? game->getPlayer() : nullptr;
    writePoint(out, "fish", fish ? &fish->getPosition() : nullptr);
    reef::Vec2 close;
    out << ",";
    writePoint(out, "tutorialClose", tutorialCloseButton(game, close) ? &close : nullptr);
    GameManager* state = GameManager::getInstance();
    out << ",\"xp\":" << state->m_currentXP << ",\"size\":" << state->m_playerSize
        << ",\"gameStarted\":" << (state->m_gameStarted ? "true" : "false");
    reef::Size visible = director->getOpenGLView()->getVisibleSize();
    out << ",\"visible\":{\"width\":" << visible.width << ",\"height\":" << visible.height << "}}";
    json = out.str();
    return json.c_str();
}
