/*
 * Makes enemy kinds from plain values or from a catalogue entry, and hands them out autoreleased.
 */
#include "data/EnemyInfo.h"

EnemyInfo* EnemyInfo::create(int id, int xp, int hitSize, reef::Vec2 hitPoint) {
    auto* info = new EnemyInfo(id, xp, hitSize, hitPoint);
    info->autorelease();
    return info;
}

EnemyInfo* EnemyInfo::fromEntry(const CatalogueEntry& entry) { return create(entry.id, entry.xp, entry.hitSize, entry.hitPoint); }
