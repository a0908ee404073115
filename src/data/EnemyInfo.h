#pragma once
// One enemy kind (ids 0 to 8 are the enemy fish sizes; entry 0 also serves the bonus objects,
// entry 2 the harpoon's starting hit point).
#include "data/HitCircleInfo.h"

class EnemyInfo : public HitCircleInfo {
public:
    static EnemyInfo* create(int id, int xp, int hitSize, reef::Vec2 hitPoint);
    static EnemyInfo* fromEntry(const CatalogueEntry& entry);

private:
    using HitCircleInfo::HitCircleInfo;
};
