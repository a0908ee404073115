/*
 * Builds permanent-level records from an entry's id and experience; each is autoreleased, so a
 * caller that keeps one must retain it.
 */
#include "data/PlayerLevelInfo.h"

PlayerLevelInfo::PlayerLevelInfo(int id, int xp) : id(id), xp(xp) {}

PlayerLevelInfo* PlayerLevelInfo::create(int id, int xp) {
    auto* info = new PlayerLevelInfo(id, xp);
    info->autorelease();
    return info;
}

PlayerLevelInfo* PlayerLevelInfo::fromEntry(const CatalogueEntry& entry) { return create(entry.id, entry.xp); }
