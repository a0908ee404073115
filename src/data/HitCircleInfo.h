#pragma once
// A catalogue record with a hit circle: centre hitPoint relative to the creature's position
// and radius hitSize, both in unscaled picture units. Records never change after creation.
#include "data/CatalogueEntry.h"
#include "reef/Ref.h"
#include "reef/Types.h"

class HitCircleInfo : public reef::Ref {
public:
    const int id;
    const int xp;
    const int hitSize;
    const reef::Vec2 hitPoint;

protected:
    HitCircleInfo(int id, int xp, int hitSize, reef::Vec2 hitPoint);
};
