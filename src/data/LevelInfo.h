#pragma once
// One player size within a game (ids 1 to 8): the hit circle of the player's fish.
#include "data/HitCircleInfo.h"

class LevelInfo : public HitCircleInfo {
public:
    static LevelInfo* create(int id, int xp, int hitSize, reef::Vec2 hitPoint);
    static LevelInfo* fromEntry(const CatalogueEntry& entry);

private:
    using HitCircleInfo::HitCircleInfo;
};
