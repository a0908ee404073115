#include "game/GameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>

#include "data/CloudSaveManager.h"
#include "data/ExperienceCurve.h"
#include "data/GameManager.h"
#include "data/GameOptions.h"
#include "data/GameWriter.h"
#include "data/LevelManager.h"
#include "data/SeededRandom.h"
#include "data/TranslateManager.h"
#include "data/TutorialInfo.h"
#include "data/TutorialManager.h"
#include "game/AchievementRules.h"
#include "game/EdgeWarnings.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/GameCreatureArt.h"
#include "game/Player.h"
#include "game/PlayerEgg.h"
#include "game/WhoEatsWhomMarkers.h"
#include "kit/GameFont.h"
#include "kit/GameSound.h"
#include "kit/Navigator.h"
#include "platform/AnalyticsHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "platform/VisibleRect.h"
#include "progress/DailyChallenge.h"
#include "reef/Actions.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Scheduler.h"
#include "reef/Sprite.h"
#include "screens/BubbleWithXP.h"
#include "screens/GameInfoBox.h"
#include "screens/OptionsPopup.h"
#include "screens/PauseSign.h"
#include "screens/ChallengeGoalSign.h"
#include "screens/TutorialBox.h"

using namespace reef;

namespace {

constexpr int kFirstSize = 1;
constexpr int kLastSize = 8;
constexpr int kLargestEnemy = 8;
constexpr float kBonusPickup = 10.0f;
constexpr float kDeathDelay = 0.4f;
constexpr float kChallengeDelay = 2.0f;
// The timer that leaves a game that is over for the results.
constexpr const char* kLeaveKey = "leave_game";
constexpr int kPauseSignZ = 5000;  // over the pages and the HUD
// With the creatures but added before them: the one coming in swims over its own warning.
constexpr int kEdgeWarningsZ = 0;
constexpr int kCatchBurstZ = 90;     // over the creatures and the fish, under the HUD
constexpr int kPauseButtonZ = 100;  // with the HUD, under the pages
constexpr float kPauseButtonInset = 20.0f;
constexpr const char* kPauseButton = "images/game/buttons/pause.png";
constexpr const char* kPauseButtonPressed = "images/game/buttons/pause_hover.png";
// A game being played is saved this often (seconds of play), so a process killed without
// warning (a phone's browser dropping a hidden tab) loses at most that much.
constexpr int kSaveEverySeconds = 10;
constexpr int kGoalSignZ = 900;    // over the field and the bar, under the pages
constexpr float kSpeedMarkHeight = 30.0f;

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

// What eating a bonus object books: its analytics label, the timer it lengthens (none for the
// blowfish) and its three counters (at the fish's size, in this game, all time).
struct BonusMeal {
    NPC::NPCType_t type;
    const char* label;
    std::optional<GameManager::Bonus> timer;
    void (GameManager::*perSize)(int);
    void (GameManager::*inGame)();
    void (GameManager::*allTime)();
};

constexpr BonusMeal kBonusMeals[] = {
    {NPC::BONUS_SPEED, "bonus_speed", GameManager::Bonus::Speed,
     &GameManager::increaseStatsPlayerOnLevelBonusSpeedEaten, &GameManager::increaseStatsPlayerInGameBonusSpeedEaten,
     &GameManager::increaseStatsPlayerBonusSpeedEatenTotal},
    {NPC::BONUS_SLOW, "bonus_slow", GameManager::Bonus::Slow,
     &GameManager::increaseStatsPlayerOnLevelBonusSlowEaten, &GameManager::increaseStatsPlayerInGameBonusSlowEaten,
     &GameManager::increaseStatsPlayerBonusSlowEatenTotal},
    {NPC::BONUS_IMMORTALITY, "bonus_immortality", GameManager::Bonus::Immortality,
     &GameManager::increaseStatsPlayerOnLevelBonusImmortalityEaten,
     &GameManager::increaseStatsPlayerInGameBonusImmortalityEaten,
     &GameManager::increaseStatsPlayerBonusImmortalityEatenTotal},
    {NPC::BONUS_DEATH, "bonus_death_eaten", std::nullopt,
     &GameManager::increaseStatsPlayerOnLevelBonusDeathEaten, &GameManager::increaseStatsPlayerInGameBonusDeathEaten,
     &GameManager::increaseStatsPlayerBonusDeathEatenTotal},
};

// Returns null for a type without a row, such as ENEMY or HARPOON, so callers must test the
// result.
const BonusMeal* bonusMealOf(NPC::NPCType_t type) {
    for (const BonusMeal& meal : kBonusMeals)
        if (meal.type == type) return &meal;
    return nullptr;
}

}  // namespace

// --- building -----------------------------------------------------------------------------

Scene* GameScene::scene() {
    Scene* scene = Scene::create();
    if (GameScene* layer = GameScene::create()) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() { return makeAutoreleased<GameScene>(); }

bool GameScene::init() {
    m_bubbleMenu = Menu::create();
    m_bubbleMenu->setScale(1.8f);
    m_bubbleMenu->setKeyboardFocusable(false);  // the arrows steer the fish; Enter taps a bubble
    m_bubbleMenu->setPosition(Vec2());
    AnalyticsHelper::logEvent("ui", "create", "GameScene");
    if (!Layer::init()) return false;
    addChild(m_bubbleMenu, 100);
    buildField();
    return true;
}

void GameScene::buildField() {
    settleLoadedState();
    placeFishOrEgg();
    placeBackgroundAndBoat();
    SeededRandom::game().seed(static_cast<std::uint64_t>(Clock::getInstance().now()));
    m_enemySizes.seed(std::random_device("/dev/urandom")());
    m_nextEnemyTag = 100;
    m_nextBubbleTag = 5000;
    m_level = game().playerSize();
    game().openKnownEnemy(0);
    placeInfoBox();
    placePauseButton();
    placeChallengeGoal();
    placeMarkers();
    m_edgeWarnings = EdgeWarnings::create();
    addChild(m_edgeWarnings, kEdgeWarningsZ);

    schedule([this](float dt) { tick(dt); }, 0.0f, "game_tick");
    schedule([this](float dt) { oneSecondTick(dt); }, 1.0f, "game_second");
    registerKeys();
    openFirstTutorial();
}

// The flow loaded the saved game before building this scene.
void GameScene::settleLoadedState() {
    GameWriter state;
    state.setGameRunning(false);
    // A store edited by hand may hold any size; play goes on at the nearest size the game has.
    state.setPlayerSize(std::clamp(game().playerSize(), kFirstSize, kLastSize));
    state.setBonusTime(GameManager::Bonus::Immortality, 0.0f);  // never saved: none in a continued game
    state.setDeath(GameManager::Death::None);
}

// A continued game goes on with its fish; a new one starts from the egg.
void GameScene::placeFishOrEgg() {
    GameManager& state = game();
    if (state.isGameStarted()) {
        generatePlayer();
    } else {
        state.increaseStatsPlayerOnLevelTimes(state.playerSize());
        m_egg = PlayerEgg::create([this] { generatePlayer(); }, [this] { deleteEgg(); });
        m_egg->setPosition(VisibleRect::center());
        m_egg->setVisibleAnchor(VisibleRect::kCenterAnchor);
        addChild(m_egg, 30, EGG_TAG);
    }
    GameWriter().setGameWon(false);
}

void GameScene::placeBackgroundAndBoat() {
    m_background = Sprite::create("images/game/bg_game.png");
    m_background->setPosition(VisibleRect::center());
    m_background->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(m_background, 0);
    // The field is zoomed out as far as the sizes the fish already passed.
    m_background->runAction(ScaleBy::create(0.2f, std::pow(0.95f, static_cast<float>(game().playerSize() - 1))));

    m_fisherman = Fisherman::create();
    m_fisherman->setPosition(m_background->getPositionX(),
                             m_background->getPositionY() + m_background->getContentSize().height / 2 + 60.0f);
    m_fisherman->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(m_fisherman, 0);
}

void GameScene::placeInfoBox() {
    m_infoBox = GameInfoBox::create(gameCreatureArt());
    m_infoBox->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_infoBox->setPosition(VisibleRect::top());
    m_infoBox->setVisibleAnchor(VisibleRect::kTopAnchor);
    addChild(m_infoBox, 100);
    m_infoBox->showEnemies(game().playerSize());
}

// A finger has no pause key: a button in the top left corner, clear of the bar, pauses.
void GameScene::placePauseButton() {
    if (!Director::getInstance()->getOpenGLView()->hasTouchScreen()) return;
    m_pauseButton = MenuItemImage::create(kPauseButton, kPauseButtonPressed, [this](Ref*) { pausePlay(); });
    m_pauseButton->setAnchorPoint(Vec2(0, 1));
    auto* menu = Menu::create(m_pauseButton);
    menu->setKeyboardFocusable(false);  // the keyboard has its pause key
    menu->setPosition(VisibleRect::leftTop() + Vec2(kPauseButtonInset, -kPauseButtonInset));
    menu->setVisibleAnchor(VisibleRect::kLeftTopAnchor);
    addChild(menu, kPauseButtonZ);
}

// A daily challenge opens with its goal in words under the bar.
void GameScene::placeChallengeGoal() {
    const Quest* quest = DailyChallenge::isRunning() ? DailyChallenge::quest() : nullptr;
    ChallengeGoalSign* sign = quest ? ChallengeGoalSign::create(*quest, gameCreatureArt()) : nullptr;
    if (!sign) return;
    sign->setAnchorPoint(Vec2(0.5f, 1.0f));
    sign->setPosition(VisibleRect::top() - Vec2(0, m_infoBox->getContentSize().height + 10));
    sign->setVisibleAnchor(VisibleRect::kTopAnchor);
    addChild(sign, kGoalSignZ, ChallengeGoalSign::TAG);
    m_goalSign = sign;
}

// Over the creatures, under the fish and the HUD.
void GameScene::placeMarkers() {
    if (!GameOptions::getInstance()->showsWhoEatsWhom()) return;
    m_markers = WhoEatsWhomMarkers::create();
    addChild(m_markers, 15);
}

// A clock and the speed at the HUD bar's lower right corner while the game runs slower.
void GameScene::showSpeedMark() {
    if (!m_infoBox) return;
    m_infoBox->removeChildByTag(SPEED_MARK_TAG);
    const int speed = GameOptions::getInstance()->gameSpeed();
    if (speed >= GameOptions::kSpeeds[0]) return;
    Node* mark = Node::create();
    Sprite* clock = Sprite::create("images/game/clock.png");
    clock->setScale(kSpeedMarkHeight / clock->getContentSize().height);
    clock->setAnchorPoint(Vec2(1, 0.5f));
    mark->addChild(clock);
    Label* text = Label::createWithTTF(std::to_string(speed) + " %", kGameFont, kSpeedMarkHeight * 0.8f);
    text->setTextColor(Color4B(0, 0, 0, 255));
    text->setAnchorPoint(Vec2(0, 0.5f));
    text->setPosition(6, 0);
    mark->addChild(text);
    const Size bar = m_infoBox->getContentSize();
    mark->setPosition(bar.width - 30 - text->getContentSize().width, kSpeedMarkHeight / 2 + 6);
    m_infoBox->addChild(mark, 1, SPEED_MARK_TAG);
}

void GameScene::followMarkers() {
    if (m_markers && m_player) m_markers->follow(m_enemies, m_player->getSize());
}

void GameScene::registerKeys() {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key, Event*) {
        if (key == KeyCode::KEY_P || key == KeyCode::KEY_PAUSE) pausePlay(true);
        else if (key == KeyCode::KEY_ENTER || key == KeyCode::KEY_SPACE) tapBubbleUnderFish();
    };
    listener->onKeyReleased = [this](KeyCode key, Event*) {
        if (key != KeyCode::KEY_BACK) return;
        AnalyticsHelper::logEvent("ui", "back_button", "game_scene");
        backToMenu();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// --- pausing ----------------------------------------------------------------------------

// Play holds still on the spot, under the sign, until a click or a key lets go of it. A page
// already holds play, and a game that is over has nothing left to hold.
void GameScene::pausePlay(bool byKey) {
    if (isPaused() || isTutorialOpen() || isScheduled(kLeaveKey)) return;
    pauseTree();
    runClockAtGameSpeed(false);
    PauseSign::Choices choices;
    choices.focusResume = byKey || !Director::getInstance()->getOpenGLView()->hasTouchScreen();
    choices.resume = [this] {
        resumeTree();
        runClockAtGameSpeed(true);  // a speed chosen under the sign holds from now
    };
    choices.menu = [this] {
        resumeTree();
        runClockAtGameSpeed(true);
        backToMenu();
    };
    choices.options = [this] { openOptions(); };
    addChild(PauseSign::create(std::move(choices)), kPauseSignZ, PauseSign::TAG);
}

// The language screen would leave the game: the game is saved and continues from the menu.
void GameScene::openOptions() {
    auto* sign = dynamic_cast<PauseSign*>(getChildByTag(PauseSign::TAG));
    if (!sign || sign->getChildByTag(PauseSign::kPopupTag)) return;
    AnalyticsHelper::logEvent("ui", "button_press", "pause_options");
    OptionsPopup::Hooks hooks;
    hooks.onLanguage = [] {
        GameWriter().saveGame();
        Navigator::get().showLanguageForOptions();
    };
    hooks.onFullScreen = [](bool on) {
        if (GLView* view = Director::getInstance()->getOpenGLView()) view->requestFullScreen(on);
    };
    sign->showPopup(OptionsPopup::create(std::move(hooks)));
}

// The sign's presence is the pause state; there is no separate flag to keep in step.
bool GameScene::isPaused() const { return getChildByTag(PauseSign::TAG) != nullptr; }

// Enter, Space or a controller's A: what a tap on the bubble the fish swims through does.
void GameScene::tapBubbleUnderFish() {
    if (!m_player || !game().isGameRunning()) return;
    const Rect fish = m_player->getBoundingBox();
    for (Node* child : m_bubbleMenu->getChildren()) {
        auto* bubble = dynamic_cast<MenuItem*>(child);
        if (!bubble || !bubble->isEnabled()) continue;
        const Vec2 lowLeft = m_bubbleMenu->convertToWorldSpace(bubble->rect().origin);
        const Vec2 upRight = m_bubbleMenu->convertToWorldSpace(Vec2(bubble->rect().getMaxX(), bubble->rect().getMaxY()));
        if (fish.intersectsRect(Rect(lowLeft, Size(upRight.x - lowLeft.x, upRight.y - lowLeft.y)))) {
            bubble->activate();
            return;
        }
    }
}

void GameScene::openFirstTutorial() {
    if (!openTutorialById("level" + std::to_string(game().playerSize()))) openTutorialById("fisherman");
}

void GameScene::generatePlayer() {
    if (m_player) return;
    // An egg that hatches under a page waits for the page: play starts only once it is closed.
    if (isTutorialOpen()) {
        m_hatchWaiting = true;
        return;
    }
    m_hatchWaiting = false;
    m_player = Player::create(game().playerSize(), true, true);
    m_player->setScale(0.0f);
    m_player->setPosition(VisibleRect::center());
    addChild(m_player.get(), 20, PLAYER_TAG);
    m_player->runAction(ScaleTo::create(0.33f, 1.0f));
    GameWriter state;
    state.setGameStarted(true);
    state.setGameRunning(true);
}

void GameScene::deleteEgg() {
    removeChildByTag(EGG_TAG);
    m_egg = nullptr;
}

void GameScene::onEnter() {
    Layer::onEnter();
    runClockAtGameSpeed(!isPaused());
}

void GameScene::onExit() {
    runClockAtGameSpeed(false);
    m_enemies.clear();
    Layer::onExit();
}

void GameScene::runClockAtGameSpeed(bool on) {
    if (on) {
        m_pace = GameOptions::getInstance()->pace();
        showSpeedMark();
    }
    Director::getInstance()->getScheduler()->setTimeScale(on ? m_pace : 1.0f);
}

// --- tutorial pages and ways out ----------------------------------------------------------

bool GameScene::openTutorialById(const std::string& id) {
    return openTutorial(TutorialManager::getInstance()->getInfoByID(id));
}

namespace {
// The pages that follow any other, in this order, each once.
constexpr const char* kFollowingPages[] = {"move", "bonus", "fisherman"};
}  // namespace

int GameScene::followingPagesToShow() const {
    int pages = 0;
    for (const char* id : kFollowingPages) {
        TutorialInfo* info = TutorialManager::getInstance()->getInfoByID(id);
        if (info && !game().wasTutorialShown(info->id)) ++pages;
    }
    return pages;
}

bool GameScene::openTutorial(TutorialInfo* info) {
    if (!info || game().wasTutorialShown(info->id)) return false;
    TutorialBox* box = TutorialBox::create(info, [this](Ref* sender) { closeTutorialCallback(sender); });
    if (!box) return false;
    // The page is marked shown by now: what follows it is what is still to come.
    ++m_tutorialPage;
    box->setPageNumber(m_tutorialPage, m_tutorialPage + followingPagesToShow());
    // Without fingers the keys start on the page's button, so the first Enter reads on.
    if (!Director::getInstance()->getOpenGLView()->hasTouchScreen()) box->takeKeyFocus();
    box->setPosition(VisibleRect::center());
    box->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(box, 1000, TUTORIAL_TAG);
    box->setScale(0.0f);
    box->runAction(ScaleTo::create(0.4f, 1.0f));
    // A page pauses play; the game stays started, so a save meanwhile can still be continued.
    GameWriter().setGameRunning(false);
    return true;
}

void GameScene::closeTutorialCallback(Ref*) {
    // Where fingers play, a page read on with the keys hands their focus to the next too.
    const bool readWithKeys = Menu::isPressingWithKeys();
    if (getChildByTag(TUTORIAL_TAG)) removeChildByTag(TUTORIAL_TAG);
    for (const char* id : kFollowingPages) {
        if (!openTutorialById(id)) continue;
        if (readWithKeys) static_cast<TutorialBox*>(getChildByTag(TUTORIAL_TAG))->takeKeyFocus();
        return;
    }
    m_tutorialPage = 0;
    if (m_hatchWaiting) {
        generatePlayer();
        return;
    }
    // A game that ended under the page (a challenge completed by the same meal) stays over.
    if (!isScheduled(kLeaveKey)) GameWriter().setGameRunning(true);
}

void GameScene::backToMenu() {
    // Once the fish is dead or the challenge complete, the back key only hurries the results:
    // saving the game now would keep the lost game for the next launch.
    if (leaveForResultsNow()) return;
    GameWriter().saveGame();
    Navigator::get().showMainMenu();
}

void GameScene::saveGameInProgress() {
    // A game that is over goes to its results (and is booked) before the process may end.
    if (leaveForResultsNow()) return;
    if (m_player && game().isGameStarted()) GameWriter().saveGame();
}

// Carries out a pending exit at once and tells the caller that leaving is taken care of. The timer
// is dropped first, or switchToEndScene() would run a second time when it fires.
bool GameScene::leaveForResultsNow() {
    if (!isScheduled(kLeaveKey)) return false;
    unschedule(kLeaveKey);
    switchToEndScene();
    return true;
}

void GameScene::switchToEndScene() {
    GameWriter state;
    if (!DailyChallenge::isRunning()) state.setGameStarted(false);
    state.saveGame();
    Navigator::get().showEndOfGame();
}

// Leads to the results as well; the timer of a completed challenge ends here.
void GameScene::switchToMenuScene() { switchToEndScene(); }

// --- the frame tick -----------------------------------------------------------------------

void GameScene::tick(float dt) {
    if (!m_player || !game().isGameRunning()) return;
    countGoalSignTime(dt);
    m_wholeStep = takeWholeStep();
    feedQuest(QuestMeasure::Time, dt);
    if (!game().isGameRunning()) return;  // the challenge was just completed
    if (stepPlayer(dt)) stepField();
}

void GameScene::countGoalSignTime(float dt) {
    if (!m_goalSign) return;
    if (m_goalSign->getParent()) m_goalSign->addPlayTime(dt);
    else m_goalSign = nullptr;
}

bool GameScene::stepPlayer(float dt) {
    countTime(dt);
    countDownBonuses(dt);
    m_player->updatePosition(m_pace);
    keepPlayerInField();
    m_player->countHitPointAndSizeReal();
    feedQuest(QuestMeasure::Swim, m_player->getLastStepLength() / 100.0f);
    return game().isGameRunning();
}

bool GameScene::takeWholeStep() {
    m_stepsOwed += m_pace;
    if (m_stepsOwed < 1.0f) return false;
    m_stepsOwed -= 1.0f;
    return true;
}

void GameScene::stepField() {
    if (m_wholeStep && SeededRandom::game().next() % 200 == 1) {
        AnalyticsHelper::logEvent("game", "game_ai", "bubble_generated:player");
        generateBubble(m_player.get());
    }
    m_fisherman->updatePosition(m_pace);
    m_edgeWarnings->begin(m_player->getSize(), VisibleRect::getVisibleRect());
    spawn();
    m_fisherman->countHitPointAndSizeReal();
    checkFishermanAgainstPlayer();
    placeHudBar();
    creaturePass();
    followMarkers();
    if (game().isGameRunning()) m_edgeWarnings->end(m_enemies);
}

void GameScene::countTime(float dt) {
    game().increaseStatsPlayerOnLevelTotalTime(m_player->getSize(), dt);
    game().addTime(keys::statsPlayerInGameCurrentTime, dt);
    game().addTime(keys::statsGameTotalTime, dt);
}

void GameScene::countDownBonuses(float dt) {
    for (GameManager::Bonus bonus : GameManager::kBonuses)
        GameWriter().setBonusTime(bonus, std::max(0.0f, game().bonusTime(bonus) - dt));
    if (!(game().bonusTime(GameManager::Bonus::Immortality) > 0.0f)) stopBlinking();
}

// Across the sides the sea wraps round; above and below, the fish stays wholly in sight, where
// the creatures and the rod can reach it.
void GameScene::keepPlayerInField() {
    Rect visible = VisibleRect::getVisibleRect();
    float x = m_player->getPositionX();
    // The fish lands exactly on the opposite edge. The comparisons are strict, so it is not sent
    // back on the next frame.
    if (x > visible.getMaxX()) m_player->setPositionX(visible.getMinX());
    else if (x < visible.getMinX()) m_player->setPositionX(visible.getMaxX());
    float halfHeight = m_player->getImage()->getContentSize().height * std::fabs(m_player->getScaleY()) / 2;
    float lowest = visible.getMinY() + halfHeight;
    // std::clamp needs low <= high, which the max guarantees even for a fish taller than the view.
    // With a view from 0 to 1000 and a picture 200 high at scale 0.5, y stays within 50 to 950.
    float highest = std::max(lowest, visible.getMaxY() - halfHeight);
    m_player->setPositionY(std::clamp(m_player->getPositionY(), lowest, highest));
}

void GameScene::spawn() {
    if (!m_randomSpawning || !m_wholeStep) return;
    const std::size_t before = m_enemies.size();
    if (SeededRandom::game().next() % 50 == 1) generateEnemy();
    if (SeededRandom::game().next() % 500 == 1) generateBonus();
    // Warned of the moment they are made: the pass may stop at a meal before it reaches them.
    for (std::size_t i = before; i < m_enemies.size(); ++i) m_edgeWarnings->note(*m_enemies.at(i));
}

void GameScene::checkFishermanAgainstPlayer() {
    Fisherman& fisherman = *m_fisherman;
    if (fisherman.isCatching() || !fisherman.isHookDown() || game().bonusTime(GameManager::Bonus::Immortality) > 0.0f)
        return;
    if (!fisherman.touches(*m_player) || m_player->getSize() >= fisherman.getSize() || !fisherman.canEat(m_player.get()))
        return;
    AnalyticsHelper::logEvent("game", "game_user", "fisherman_catched:player");
    GameWriter().setDeath(GameManager::Death::Caught);
    const Vec2 where = m_player->getPosition();
    fisherman.eatFish(m_player.get());
    showCatchMoment(where);
    leaveAfterDeath();
    AchievementRules::openCaught();
}

void GameScene::placeHudBar() {
    float top = VisibleRect::top().y;
    // The bar gives way upwards when the fish comes near: with the top at 1000, a fish at 700
    // leaves it at 1000, and one at 900 pushes it to 1100.
    m_infoBox->setPositionY(std::max(top, m_player->getPositionY() + 200.0f));
}

// --- the creature pass --------------------------------------------------------------------

void GameScene::creaturePass() {
    m_enemies.beginPass();
    while (Enemy* next = m_enemies.next()) {
        RefPtr<Enemy> creature(next);  // it may leave the list during its visit
        if (visitCreature(creature.get()) == PassStep::EndPass) break;
    }
}

GameScene::PassStep GameScene::visitCreature(Enemy* creature) {
    creature->updatePosition(m_pace);
    creature->countHitPointAndSizeReal();
    if (m_wholeStep && SeededRandom::game().next() % 200 == 1) {
        AnalyticsHelper::logEvent("game", "game_ai", "bubble_generated:enemy", creature->getSize());
        generateBubble(creature);
    }

    if (fishermanCatches(creature)) return PassStep::CreatureLeft;

    if (game().isGameRunning()) {
        if (creature->getType() == NPC::HARPOON) harpoonCatches(creature);
        if (creature->touches(*m_player) && playerMeets(creature) == PassStep::EndPass) return PassStep::EndPass;
    }

    if (!creature->isBeingEaten() && hasLeftField(creature)) {
        removeCreature(creature);
        return PassStep::CreatureLeft;
    }
    if (game().isGameRunning()) m_edgeWarnings->note(*creature);
    return PassStep::GoOn;
}

// The rod takes any fish or bonus it touches, with the hook up or down, but never a harpoon.
bool GameScene::fishermanCatches(Enemy* creature) {
    Fisherman& fisherman = *m_fisherman;
    if (fisherman.isCatching() || !fisherman.touches(*creature) || creature->getSize() >= fisherman.getSize() ||
        creature->getType() == NPC::HARPOON)
        return false;
    AnalyticsHelper::logEvent("game", "game_user", "fisherman_catched:enemy", creature->getSize());
    fisherman.eatFish(creature);
    // Ends the creature's turns and contacts only; its node is not taken off the scene here.
    m_enemies.remove(creature);
    return true;
}

void GameScene::harpoonCatches(Enemy* harpoon) {
    // The index advances only when nothing was removed, because after a removal the next creature
    // stands at the same index.
    for (std::size_t i = 0; i < m_enemies.size();) {
        Enemy* other = m_enemies.at(i);
        NPC::NPCType_t type = other->getType();
        // Size plays no part: a harpoon takes enemies, blowfish and other harpoons, and passes
        // through the speed, slow and immortality bonuses.
        bool catchable = type == NPC::ENEMY || type == NPC::BONUS_DEATH || type == NPC::HARPOON;
        if (other == harpoon || !catchable || other->isBeingEaten() || !harpoon->touches(*other)) {
            ++i;
            continue;
        }
        AnalyticsHelper::logEvent("game", "game_ai", "harpoon_catched:enemy", other->getSize());
        // Keeps the victim alive until it has left the list.
        RefPtr<Enemy> victim(other);
        harpoon->eatFish(other);
        m_enemies.remove(other);
    }
}

GameScene::PassStep GameScene::playerMeets(Enemy* creature) {
    int p = m_player->getSize();
    int n = creature->getSize();
    bool immortal = game().bonusTime(GameManager::Bonus::Immortality) > 0.0f;
    if (n < p || immortal) {
        if (!m_player->canEat(creature) && !immortal) return PassStep::GoOn;
        playerEats(creature);
        return PassStep::EndPass;
    }
    switch (creature->getType()) {
    case NPC::ENEMY:
    case NPC::BONUS_DEATH:
    case NPC::HARPOON:
        playerDies(creature);
        return PassStep::EndPass;
    default:
        return PassStep::GoOn;  // bonuses never hurt
    }
}

void GameScene::playSound(const char* file) const {
    playGameSound(file);
}

void GameScene::playerEats(Enemy* creature) {
    GameManager& state = game();
    int p = m_player->getSize();
    int n = creature->getSize();
    RefPtr<Enemy> meal(creature);
    playSound("sounds/ham.mp3");
    GameWriter().addMeal(n);
    m_enemies.remove(creature);
    m_player->eatFish(creature);

    GameManager::raise(keys::statsPlayerTotalFishesEaten);
    state.increaseStatsPlayerOnLevelFishesEaten(p);
    state.increaseStatsPlayerOnLevelFishesEatenWithID(p, n);
    state.increaseStatsTotalFishesEatenWithID(n);

    if (creature->getType() == NPC::ENEMY) {
        GameManager::raise(keys::totalEatenFishes);
        checkAchievements();
        AnalyticsHelper::logEvent("game", "game_user", "fish_eaten", n);
        increaseScore(n + 5);
        feedEnemyQuest(n);
        return;
    }
    eatBonus(creature);
}

void GameScene::eatBonus(Enemy* creature) {
    const BonusMeal* meal = bonusMealOf(creature->getType());
    if (!meal) return;  // a harpoon eaten while immortal counts as a meal only
    GameManager& state = game();
    AnalyticsHelper::logEvent("game", "game_user", meal->label);
    if (meal->timer) GameWriter().setBonusTime(*meal->timer, state.bonusTime(*meal->timer) + kBonusPickup);
    (state.*(meal->perSize))(m_player->getSize());
    (state.*(meal->inGame))();
    (state.*(meal->allTime))();
    if (creature->getType() == NPC::BONUS_IMMORTALITY) startBlinking();
    checkAchievements();
}

void GameScene::startBlinking() {
    if (GameOptions::getInstance()->lessFlashing()) {
        if (m_player->getChildByTag(STEADY_STAR_TAG)) return;
        Sprite* star = Sprite::create("images/game/bonus/star.png");
        star->setScale(0.5f);
        star->setPosition(0, m_player->getImage()->getContentSize().height / 2 + 16);
        m_player->addChild(star, 1, STEADY_STAR_TAG);
        return;
    }
    // One blinking at a time: a second star only lengthens the immortality.
    m_player->stopActionByTag(BLINK_ACTION_TAG);
    Action* blink = RepeatForever::create(Sequence::create(FadeOut::create(0.2f), FadeIn::create(0.2f)));
    blink->setTag(BLINK_ACTION_TAG);
    m_player->runAction(blink);
}

void GameScene::stopBlinking() {
    m_player->setOpacity(255);
    m_player->stopActionByTag(BLINK_ACTION_TAG);
    if (m_player->getChildByTag(STEADY_STAR_TAG)) m_player->removeChildByTag(STEADY_STAR_TAG);
}

void GameScene::playerDies(Enemy* killer) {
    GameManager& state = game();
    int p = m_player->getSize();
    int n = killer->getSize();
    std::string size = std::to_string(p);
    GameWriter writer;
    writer.setDeath(GameManager::Death::EatenBy, n);
    switch (killer->getType()) {
    case NPC::BONUS_DEATH:
        writer.setDeath(GameManager::Death::Poisoned, n);
        state.increaseStatsPlayerOnLevelBonusDeathEatenBy(p);
        state.increaseStatsPlayerInGameBonusDeathEatenBy();
        state.increaseStatsPlayerBonusDeathEatenByTotal();
        AnalyticsHelper::logEvent("game", "game_user", "bonus_death:player_size:" + size);
        break;
    case NPC::HARPOON:
        writer.setDeath(GameManager::Death::Harpoon, n);
        AchievementRules::openCaught();
        AnalyticsHelper::logEvent("game", "game_user", "bonus_harpoon:player_size:" + size);
        break;
    default:
        AnalyticsHelper::logEvent("game", "game_user", "player_eaten:enemy_size:" + std::to_string(n) + ":player_size:" + size);
        break;
    }
    state.increaseStatsPlayerEatenByFishWithID(p, n);
    writer.setGameRunning(false);
    const Vec2 where = m_player->getPosition();
    killer->eatFish(m_player.get());
    showCatchMoment(where);
    leaveAfterDeath();
}

// Over the spot where the fish was taken; it stays readable however it is taken (swallowed,
// hooked, speared), and the 0.4 s before the results are its whole length.
void GameScene::showCatchMoment(Vec2 where) {
    m_player->stopActionByTag(BLINK_ACTION_TAG);
    m_player->setOpacity(255);
    m_player->setCascadeColorEnabled(true);
    m_player->setColor(Color3B(255, 120, 110));
    Sprite* burst = Sprite::create("images/game/catch_burst.png");
    burst->setPosition(where);
    burst->setScale(0.4f);
    burst->setOpacity(230);
    addChild(burst, kCatchBurstZ);
    burst->runAction(Spawn::create(ScaleTo::create(kDeathDelay, 1.2f), FadeOut::create(kDeathDelay)));
}

// The fish was eaten or caught: play stops, the store is saved and the results follow.
void GameScene::leaveAfterDeath() {
    GameWriter().setGameRunning(false);
    m_edgeWarnings->removeAll();
    store().saveToCloud();
    scheduleOnce([this](float) { switchToEndScene(); }, kDeathDelay, kLeaveKey);
}

// A creature counts as gone only on the side it swims towards, so one that starts beyond the
// opposite edge can still come in. With the left edge at 0, a picture 200 wide and scale 0.5, it
// is gone below x = -50. There is no test for the top.
bool GameScene::hasLeftField(const Enemy* creature) const {
    Rect visible = VisibleRect::getVisibleRect();
    const Size& picture = creature->getImage()->getContentSize();
    // The vertical scale is used because the sign of the horizontal one carries the facing.
    float s = creature->getScaleY();
    float x = creature->getPositionX();
    float speedX = creature->getSpeed().x;
    if (speedX < 0 && x < visible.getMinX() - 0.5f * picture.width * s) return true;
    if (speedX > 0 && x > visible.getMaxX() + 0.5f * picture.width * s) return true;
    return creature->getPositionY() < visible.getMinY() - picture.height * s;
}

void GameScene::removeCreature(Enemy* creature) {
    RefPtr<Enemy> keep(creature);
    creature->removeFromParent();
    m_enemies.remove(creature);
}

// --- spawning -----------------------------------------------------------------------------

void GameScene::generateEnemy() {
    std::normal_distribution<double> sizes(static_cast<double>(m_level), 2.0);
    int size = std::clamp(static_cast<int>(std::lround(sizes(m_enemySizes))), 0, kLargestEnemy);
    float scale = static_cast<float>(size - m_level + 1) * 0.2f + 0.9f;
    addCreature(Enemy::create(NPC::ENEMY, size, scale));
}

void GameScene::generateBonus() {
    switch (SeededRandom::game().next() % 5) {
    case 0: addCreature(Enemy::create(NPC::BONUS_SPEED, 0, 1.0f)); break;
    case 1: addCreature(Enemy::create(NPC::BONUS_SLOW, 0, 1.0f)); break;
    case 2: addCreature(Enemy::create(NPC::BONUS_DEATH, 0, 1.0f)); break;
    case 3: addCreature(Enemy::create(NPC::BONUS_IMMORTALITY, 0, 1.0f)); break;
    default: addCreature(Enemy::create(NPC::HARPOON, 100, 1.0f)); break;
    }
}

// A creature is both a child of the scene and an entry in m_enemies; removeCreature() has to undo
// both.
void GameScene::addCreature(Enemy* creature) {
    if (!creature) return;
    addChild(creature, 0, m_nextEnemyTag);
    ++m_nextEnemyTag;
    m_enemies.append(creature);
}

// --- scoring and growth -------------------------------------------------------------------

void GameScene::oneSecondTick(float) {
    if (!m_player || !game().isGameRunning()) return;
    increaseScore(1);
    if (++m_secondsSinceSave < kSaveEverySeconds || !game().isGameRunning()) return;
    m_secondsSinceSave = 0;
    GameWriter().saveGame();
}

void GameScene::increaseScore(int points) {
    GameManager& state = game();
    state.increaseStatsPlayerOnLevelTotalXP(m_player->getSize(), points);
    GameWriter().addGameXP(points);
    feedQuest(QuestMeasure::Xp, static_cast<float>(points));
    m_infoBox->updateScore();
    if (!state.isGameWon() && checkXP()) upgradePlayer();
    m_infoBox->showEnemies(state.playerSize());
}

bool GameScene::checkXP() { return ExperienceCurve::currentSizeFinished(); }

void GameScene::upgradePlayer() {
    playSound("sounds/lvlup.mp3");
    m_background->runAction(ScaleBy::create(0.2f, 0.95f));
    m_player->increaseSize();
    int size = m_player->getSize();
    // Past kLastSize only the fish and m_level hold the new size; m_playerSize is written in
    // growTo() and keeps the last valid one.
    m_level = size;
    game().increaseStatsPlayerOnLevelTimes(size);
    if (size <= kLastSize) growTo(size);
    else winGame();
}

void GameScene::growTo(int size) {
    GameManager& state = game();
    m_player->applyHitCircle(LevelManager::getInstance()->getInfoByID(size));
    m_player->countHitPointAndSizeReal();
    GameWriter().setPlayerSize(size);
    shrinkCreatures();
    followMarkers();
    state.openKnownEnemy(size - 1);
    openTutorialById("level" + std::to_string(size));
    GameWriter().saveGame();
}

// The field zooms out with the background: every creature on it loses 0.2 of scale, facing kept.
void GameScene::shrinkCreatures() {
    for (std::size_t i = 0; i < m_enemies.size(); ++i) {
        Enemy* creature = m_enemies.at(i);
        float sx = creature->getScaleX();
        float shrunk = std::fabs(sx) - 0.2f;
        // The sign is split off before subtracting: a creature facing the other way at -1.1 goes
        // to -0.9, not to -1.3.
        creature->runAction(ScaleTo::create(0.2f, sx < 0 ? -shrunk : shrunk, creature->getScaleY() - 0.2f));
    }
}

void GameScene::winGame() {
    GameWriter state;
    state.setGameStarted(false);
    state.setGameWon(true);
    GameManager::raise(keys::totalGamesWon);
    // Winning completes a daily challenge that is being played, and only then.
    if (DailyChallenge::isRunning()) checkQuests(true);
    // Saved as over before the won screen: a quit meanwhile must not keep it as one to continue.
    state.saveGame();
    Navigator::get().showGameWon();
}

// --- bubbles ------------------------------------------------------------------------------

void GameScene::generateBubble(NPC* creature) {
    NPC::NPCType_t type = creature->getType();
    if (creature->getSize() < 1 || (type != NPC::PLAYER && type != NPC::ENEMY)) return;
    bool withXP = SeededRandom::game().next() % 22 == 0;
    Node* bubble = nullptr;
    if (withXP) {
        bubble = BubbleWithXP::create([this](Ref* sender) { collectBubbleWithXPCallback(sender); });
        m_bubbleMenu->addChild(bubble, creature->getLocalZOrder(), m_nextBubbleTag);
    } else {
        bubble = Sprite::create("images/game/bubble.png");
        addChild(bubble, creature->getLocalZOrder(), m_nextBubbleTag);
    }
    float facing = creature->getScaleX() < 0 ? -1.0f : 1.0f;
    const Vec2& hit = creature->getHitPointReal();
    bubble->setPosition(creature->getPosition() + Vec2(hit.x + facing * creature->getHitSizeReal(), hit.y));
    bubble->setScale(0.0f);

    int r2 = SeededRandom::game().next();
    float flight = withXP ? static_cast<float>(r2 % 80 + 40) / 10.0f + 1.0f : static_cast<float>(r2 % 40) / 10.0f + 1.0f;
    float speedX = creature->getSpeed().x;
    bubble->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.2f, 1.0f), MoveBy::create(0.2f, Vec2(speedX * 5.0f, 0.0f))),
        MoveBy::create(flight, Vec2(speedX * 50.0f, VisibleRect::top().y + 100.0f)),
        CallFuncN::create([this](Node* node) { deleteBubble(node); })));
    ++m_nextBubbleTag;
}

void GameScene::deleteBubble(Node* bubble) {
    if (bubble) bubble->removeFromParent();
}

void GameScene::collectBubbleWithXPCallback(Ref* sender) {
    auto* bubble = dynamic_cast<Node*>(sender);
    if (bubble) bubble->stopAllActions();
    GameWriter().addGameXP(100);
    if (bubble && m_bubbleMenu->getChildByTag(bubble->getTag()) == bubble) m_bubbleMenu->removeChild(bubble);
}

// --- daily challenge ----------------------------------------------------------------------

void GameScene::feedQuest(QuestMeasure measure, float amount) {
    if (!m_challengeCompleted && DailyChallenge::addProgress(measure, amount)) checkQuests(false);
}

void GameScene::feedEnemyQuest(int size) {
    if (m_challengeCompleted || !DailyChallenge::addEnemyEaten(size)) return;
    AnalyticsHelper::logEvent("calendar", "increase", "enemy_catched:" + DailyChallenge::chosenDayText('/'), size);
    checkQuests(false);
}

void GameScene::checkQuests(bool force) {
    if (m_challengeCompleted) return;  // at most once per game
    if (!force && (!DailyChallenge::isRunning() || !DailyChallenge::isQuestComplete())) return;
    m_challengeCompleted = true;

    recordChallengeDay();
    QuorvexLeaderboardHelper::increaseScore(1, GameServiceIds::identifier(GameServiceIds::kDailyLeaderboardSerial));
    GameWriter state;
    state.setGameRunning(false);
    // The results book this game's experience into "total_xp"; saving the game keeps it until then.
    state.saveGame();
    AnalyticsHelper::logEvent("game", "challenge_complete", DailyChallenge::chosenDayText('_'), game().currentXP());
    createChallengeCompleteBox();
    scheduleOnce([this](float) { switchToMenuScene(); }, kChallengeDelay, kLeaveKey);
}

// Reports the finished day and keeps its best score, meals, time and distance in the calendar.
void GameScene::recordChallengeDay() {
    GameManager& state = game();
    CloudSaveManager& s = store();
    DailyChallenge::Results results;
    results.score = static_cast<float>(state.currentXP());
    results.fishesEaten = static_cast<float>(state.fishesEaten().size());
    results.time = s.get(keys::statsPlayerInGameCurrentTime);
    results.swum = s.get(keys::statsPlayerInCurrentGameMetersSwimmed);

    const std::string date = DailyChallenge::chosenDayText('_');
    AnalyticsHelper::logEvent("calendar", date, "finished");
    AnalyticsHelper::logEvent("calendar", date, "score", state.currentXP());
    AnalyticsHelper::logEvent("calendar", date, "time", static_cast<std::int64_t>(results.time));
    AnalyticsHelper::logEvent("calendar", date, "fishes_eaten", static_cast<std::int64_t>(state.fishesEaten().size()));
    DailyChallenge::recordCompletion(results);
}

void GameScene::createChallengeCompleteBox() {
    AnalyticsHelper::logEvent("ui", "create", "challenge_complete_box");
    Sprite* box = Sprite::create("images/game/endgame_stat_box.png");
    box->setPosition(VisibleRect::center());
    box->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(box, 1000);
    Label* text = Label::createWithTTF(TranslateManager::getInstance()->readTextValue("challenge_complete", "calendar"),
                                       kGameFont, 70);
    text->setTextColor(Color4B(255, 255, 255, 255));
    const Size& size = box->getContentSize();
    // The label is a child of the box, so half the box's size centres it, and it scales up
    // together with the box.
    text->setPosition(size.width / 2, size.height / 2);
    box->addChild(text);
    box->setScale(0.0f);
    box->runAction(ScaleTo::create(1.0f, 1.0f));
}

// Call it once the counters of a meal are raised, as playerEats() and eatBonus() do.
void GameScene::checkAchievements() { AchievementRules::checkMeals(); }
