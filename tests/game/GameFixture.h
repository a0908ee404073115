#pragma once
// A game scene on the screen fixture, with the game's own flow as the navigator in place of the
// recorder (a game that ends goes on to its results), every bridge call the game makes
// recorded, and helpers to place creatures and read what the platform was told.
#include <string>
#include <vector>

#include "app/GameFlow.h"
#include "game/GameScene.h"
#include "game/NPC.h"
#include "support/ScreenFixture.h"

class Enemy;
class Fisherman;

class GameFixture : public ScreenFixture {
protected:
    void SetUp() override;

    // Every tutorial page marked as shown, so no page pauses play.
    static void skipTutorials();
    // A saved game at that size and experience, continued in a new game scene (no egg, no page)
    // on a quiet field: nothing spawns at random, so a scenario meets only what it places.
    GameScene* continueGame(int size, int xp = 0);
    // A new game scene of the saved game, loaded as the flow loads it.
    static reef::Scene* loadedGameScene();
    // The game scene on the running scene, or nullptr.
    GameScene* gameScene() const;
    // Taps the main menu's button with that tag (the menu must be on screen), then a frame.
    void pressMenuButton(int tag);
    // Whether the results of a finished game are on screen, or (with orWon) the won screen.
    bool showsResults(bool orWon = false) const;

    // A still creature at a chosen place and scale, on the field and the creature list.
    Enemy* place(NPC::NPCType_t type, int size, reef::Vec2 position, float scale = 1.0f);
    // Puts the fish there, with nowhere to swim.
    void putPlayer(reef::Vec2 position);
    // Waits, the fish immortal and out of the way, until the fisherman's hook is down and still
    // (at most ten minutes of play); then lowers his boat so that the hook hangs in the sea: it
    // stops at a random depth, maybe above the screen, where the fish cannot swim.
    void waitForTheHookInTheSea(Fisherman* fisherman);

    // An integer (or a bool, as 0 or 1) of the snapshot the last save left for the next start;
    // -1 when it holds none under that key.
    static int savedInt(const std::string& key);

    // Labels of the analytics events sent, in order.
    std::vector<std::string> eventLabels() const;
    int eventCount(const std::string& label) const;
    // Serials of the achievements opened, in order.
    std::vector<int> openedAchievements() const;

    GameFlow flow;
};
