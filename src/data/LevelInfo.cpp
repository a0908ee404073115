/*
 * Turns catalogue entries into player-size records; each is handed out autoreleased, so a caller
 * that keeps one must retain it.
 */
#include "data/LevelInfo.h"

LevelInfo* LevelInfo::create(int id, int xp, int hitSize, reef::Vec2 hitPoint) {
    auto* info = new LevelInfo(id, xp, hitSize, hitPoint);
    info->autorelease();
    return info;
}

LevelInfo* LevelInfo::fromEntry(const CatalogueEntry& entry) { return create(entry.id, entry.xp, entry.hitSize, entry.hitPoint); }
