#pragma once
// The screen a game is played on: the field (background, fisherman, the fish or its egg, the
// creature list, bubbles), the HUD bar and the tutorial pages. Its frame tick moves everything,
// spawns creatures and settles every contact; its one-second tick scores the time played.
#include <random>
#include <string>

#include "data/QuestCategory.h"
#include "game/CreatureList.h"
#include "reef/Layer.h"
#include "reef/Ref.h"

namespace reef {
class Menu;
class MenuItem;
class Scene;
class Sprite;
}  // namespace reef
class Enemy;
class Fisherman;
class GameInfoBox;
class NPC;
class Player;
class PlayerEgg;
class TutorialInfo;
class WhoEatsWhomMarkers;
class EdgeWarnings;
class ChallengeGoalSign;

class GameScene : public reef::Layer {
public:
    // Tags of the scene's children.
    static constexpr int EGG_TAG = 2;
    static constexpr int PLAYER_TAG = 3;
    static constexpr int TUTORIAL_TAG = 4;
    static constexpr int BLINK_ACTION_TAG = 2658;
    // With "less flashing" the immortal fish wears a steady star instead of blinking.
    static constexpr int STEADY_STAR_TAG = 2659;
    // The HUD's mark of a game speed below 100 %.
    static constexpr int SPEED_MARK_TAG = 2660;

    static reef::Scene* scene();
    static GameScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void generatePlayer();
    void deleteEgg();
    void tick(float dt);
    void oneSecondTick(float dt);
    void generateEnemy();
    void generateBonus();
    // Puts a creature on the field (z 0, the next creature tag) and on the creature list.
    void addCreature(Enemy* creature);
    // Scenario tests hold the random spawning of enemy fish and bonus objects off, so that the
    // field holds only what they place. On by default.
    void setRandomSpawning(bool on) { m_randomSpawning = on; }
    // A bot's game plays the same on every run when the enemy sizes' generator is fixed too.
    void seedEnemySizes(unsigned seed) { m_enemySizes.seed(seed); }

    // P, the pause key or a controller's Start, the HUD's pause button and the window losing
    // focus: play holds under the pause sign until the player resumes or leaves for the menu.
    // Nothing happens under a page or once play is over.
    // The keys' focus starts on "Resume" when a key paused (byKey) or no finger plays: a
    // finger's pause shows no focus frame.
    void pausePlay(bool byKey = false);
    bool isPaused() const;
    // The options over the pause sign.
    void openOptions();
    void tapBubbleUnderFish();

    bool openTutorial(TutorialInfo* info);
    void closeTutorialCallback(reef::Ref* sender);
    bool isTutorialOpen() const { return getChildByTag(TUTORIAL_TAG) != nullptr; }
    void backToMenu();
    // Going to the background or quitting: a game being played is saved so that it can be
    // continued; one that is over goes to its results at once, which book it (not hatched
    // yet: left as it is).
    void saveGameInProgress();
    void switchToEndScene();
    void switchToMenuScene();

    void increaseScore(int points);
    bool checkXP();
    void upgradePlayer();
    void generateBubble(NPC* creature);
    void deleteBubble(reef::Node* bubble);
    void collectBubbleWithXPCallback(reef::Ref* sender);

    void checkQuests(bool force);
    void createChallengeCompleteBox();
    void checkAchievements();

    // What is on the field, for the HUD, tests and bots.
    Player* getPlayer() const { return m_player.get(); }
    Fisherman* getFisherman() const { return m_fisherman; }
    const CreatureList& getCreatures() const { return m_enemies; }
    GameInfoBox* getInfoBox() const { return m_infoBox; }
    reef::Sprite* getBackground() const { return m_background; }
    reef::Menu* getBubbleMenu() const { return m_bubbleMenu; }
    // Null unless the screen takes fingers.
    reef::MenuItem* getPauseButton() const { return m_pauseButton; }
    // The who-eats-whom markers while that option is on, else nullptr.
    WhoEatsWhomMarkers* getMarkers() const { return m_markers; }
    EdgeWarnings* getEdgeWarnings() const { return m_edgeWarnings; }
    int getLevel() const { return m_level; }

private:
    GameScene() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);
    enum class PassStep { GoOn, CreatureLeft, EndPass };

    void buildField();
    void settleLoadedState();
    void placeFishOrEgg();
    void placeBackgroundAndBoat();
    void placeInfoBox();
    void placePauseButton();
    void placeMarkers();
    void showSpeedMark();
    void followMarkers();
    void openFirstTutorial();
    void placeChallengeGoal();
    void registerKeys();
    bool openTutorialById(const std::string& id);
    // How many of the pages that follow every other page are still to be shown.
    int followingPagesToShow() const;
    void countGoalSignTime(float dt);
    // The frame tick's phases: the fish (false when play stopped meanwhile), then the field.
    bool stepPlayer(float dt);
    void stepField();
    void countTime(float dt);
    void countDownBonuses(float dt);
    void keepPlayerInField();
    void spawn();
    // Adds this frame's pace to the steps owed; true when a whole frame tick is due, on which
    // the chances of the tick (spawns, bubbles) are drawn. At full speed that is every frame.
    bool takeWholeStep();
    // The scheduler's clock runs at the game speed while play runs, and at full speed under the
    // pause sign and on every other screen.
    void runClockAtGameSpeed(bool on);
    void checkFishermanAgainstPlayer();
    void placeHudBar();
    void creaturePass();
    PassStep visitCreature(Enemy* creature);
    bool fishermanCatches(Enemy* creature);
    void harpoonCatches(Enemy* harpoon);
    PassStep playerMeets(Enemy* creature);
    void playerEats(Enemy* creature);
    void eatBonus(Enemy* creature);
    void playerDies(Enemy* killer);
    void leaveAfterDeath();
    // The catch, readable in the time before the results: a burst over the fish, tinted red.
    void showCatchMoment(reef::Vec2 where);
    // A game that is over and waits for its results goes to them now; false if none waits.
    bool leaveForResultsNow();
    bool hasLeftField(const Enemy* creature) const;
    void removeCreature(Enemy* creature);
    void startBlinking();
    void stopBlinking();
    void growTo(int size);
    void shrinkCreatures();
    void winGame();
    void playSound(const char* file) const;

    // Adds to the running challenge's progress when its quest counts this measure, then checks it.
    void feedQuest(QuestMeasure measure, float amount);
    void feedEnemyQuest(int size);
    void recordChallengeDay();

    reef::RefPtr<Player> m_player;  // also a child while it swims; kept while an eater holds it
    CreatureList m_enemies{500};
    int m_nextEnemyTag = 100;
    int m_nextBubbleTag = 5000;
    int m_level = 1;
    reef::Sprite* m_background = nullptr;  // children of the scene
    GameInfoBox* m_infoBox = nullptr;
    Fisherman* m_fisherman = nullptr;
    PlayerEgg* m_egg = nullptr;
    reef::Menu* m_bubbleMenu = nullptr;
    reef::MenuItem* m_pauseButton = nullptr;
    WhoEatsWhomMarkers* m_markers = nullptr;
    EdgeWarnings* m_edgeWarnings = nullptr;  // a child
    // The daily challenge's goal sign while it shows (it removes itself): looking it up by tag
    // each frame would walk every creature on the field.
    reef::RefPtr<ChallengeGoalSign> m_goalSign;
    bool m_challengeCompleted = false;
    bool m_randomSpawning = true;
    // Enemy sizes alone come from a Mersenne Twister, seeded once a game from the system's
    // random device; every other draw of the game is SeededRandom::game()'s.
    std::mt19937 m_enemySizes;
    bool m_hatchWaiting = false;  // the egg hatched while a page was open
    int m_secondsSinceSave = 0;   // of play
    int m_tutorialPage = 0;       // the open page's number in its row of pages; 0 when none is open
    float m_pace = 1.0f;       // the game speed as a share of full speed
    float m_stepsOwed = 0.0f;  // of whole frame ticks, for the chances drawn once a tick
    bool m_wholeStep = true;   // this frame tick draws the chances
};
