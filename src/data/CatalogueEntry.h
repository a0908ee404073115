#pragma once
// The attributes every catalogue element may carry, read as 32-bit integers (0 when missing
// or not a number): what a record is made from.
#include "reef/Types.h"

struct CatalogueEntry {
    int id = 0;
    int xp = 0;
    int hitSize = 0;
    reef::Vec2 hitPoint;
};
