#pragma once
// The results box of the results scene: this game's experience, time and distance, the
// enemies eaten by kind and the bonuses eaten.
#include "reef/Sprite.h"

#include <string>

class EndGameBox : public reef::Sprite {
public:
    // Every bonus icon is a child under this tag.
    static constexpr int kBonusIconTag = 10;

    static EndGameBox* create();
    bool init() override;

    // The one duration format of the game (GameManager::formatTimeStats): "01:02:5.50".
    static std::string formatTimeStats(float seconds);

private:
    void addExperience();
    void addTimeAndDistance();
    void addEnemies();
    void addBonuses();
};
