#pragma once
// One permanent player level: xp is the lifetime experience ("total_xp") that reaches it.
#include "data/CatalogueEntry.h"
#include "reef/Ref.h"

class PlayerLevelInfo : public reef::Ref {
public:
    const int id;
    const int xp;

    static PlayerLevelInfo* create(int id, int xp);
    // Levels carry no hit circle: an entry's hit attributes are dropped.
    static PlayerLevelInfo* fromEntry(const CatalogueEntry& entry);

private:
    PlayerLevelInfo(int id, int xp);
};
