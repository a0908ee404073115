/*
 * Stores a hit-circle record's values once, since its fields are const.
 */
#include "data/HitCircleInfo.h"

HitCircleInfo::HitCircleInfo(int id, int xp, int hitSize, reef::Vec2 hitPoint)
    : id(id), xp(xp), hitSize(hitSize), hitPoint(hitPoint) {}
