// A read-out of the game for the browser test and for a developer's console:
// Module.ccall('gillcrest_debug_state', 'string') gives the fish and the progress as JSON;
// Module.ccall('gillcrest_daily_quest', 'string', ['number', 'number', 'number'], [y, m, d])
// gives a date's quest as "ID TARGET".
#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/GameManager.h"
#include "data/QuestManager.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Label.h"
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

// The middle of a menu item, on screen.
reef::Vec2 centreOf(const reef::MenuItem& item) {
    reef::Rect area = item.rect();
    return item.getParent()->convertToWorldSpace(
        reef::Vec2(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2));
}

// Where the open tutorial page's close button is on screen, if a page is open.
bool tutorialCloseButton(GameScene* game, reef::Vec2& where) {
    auto* box = game ? dynamic_cast<TutorialBox*>(game->getChildByTag(GameScene::TUTORIAL_TAG)) : nullptr;
    reef::MenuItemImage* close = box ? box->getCloseButton() : nullptr;
    if (!close || !close->getParent()) return false;
    where = centreOf(*close);
    return true;
}

std::string labelText(const reef::Node& node) {
    for (reef::Node* child : node.getChildren()) {
        if (auto* label = dynamic_cast<reef::Label*>(child)) return label->getString();
    }
    return "";
}

// Every enabled button a player can see, with its text: the test presses them by name.
void collectButtons(const reef::Node& node, std::vector<const reef::MenuItem*>& buttons) {
    if (!node.isVisible()) return;
    if (auto* item = dynamic_cast<const reef::MenuItem*>(&node); item && item->isEnabled() && item->getParent())
        buttons.push_back(item);
    for (reef::Node* child : node.getChildren()) collectButtons(*child, buttons);
}

void writeButtons(std::ostringstream& out, const reef::Scene* scene) {
    std::vector<const reef::MenuItem*> buttons;
    if (scene) collectButtons(*scene, buttons);
    out << "\"buttons\":[";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        reef::Vec2 centre = centreOf(*buttons[i]);
        std::string text;
        for (char c : labelText(*buttons[i])) {
            if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) text += c;
        }
        out << (i ? "," : "") << "{\"text\":\"" << text << "\",\"x\":" << centre.x << ",\"y\":" << centre.y << "}";
    }
    out << "]";
}

}  // namespace

// {"frames", "fish": {"x", "y"} or null, "tutorialClose": {"x", "y"} or null, "pauseButton":
//  {"x", "y"} or null, "paused", "buttons":
//  [{"text", "x", "y"}] (positions in design units, origin bottom left), "xp", "size",
//  "gameStarted", "visible": {"width", "height"}}.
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
    out << ",";
    reef::MenuItem* pause = game ? game->getPauseButton() : nullptr;
    reef::Vec2 pauseAt = pause ? centreOf(*pause) : reef::Vec2();
    writePoint(out, "pauseButton", pause ? &pauseAt : nullptr);
    out << ",\"paused\":" << (game && game->isPaused() ? "true" : "false") << ",";
    writeButtons(out, director->getRunningScene());
    GameManager* state = GameManager::getInstance();
    out << ",\"xp\":" << state->currentXP() << ",\"size\":" << state->playerSize()
        << ",\"gameStarted\":" << (state->isGameStarted() ? "true" : "false");
    reef::Size visible = director->getOpenGLView()->getVisibleSize();
    out << ",\"visible\":{\"width\":" << visible.width << ",\"height\":" << visible.height << "}}";
    json = out.str();
    return json.c_str();
}

// The quest of a date (month 1 to 12) as "ID TARGET", or "none"; what the calendar would draw.
// The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gillcrest_daily_quest(int year, int month, int day) {
    static std::string text;
    Quest* quest = QuestManager::getInstance()->generateRandomDailyQuest(year, month, day);
    text = quest ? std::to_string(quest->m_id) + " " + std::to_string(quest->m_count) : "none";
    return text.c_str();
}
