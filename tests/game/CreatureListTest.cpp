// Creatures leaving the list in the middle of a pass.
#include <algorithm>
#include <map>
#include <vector>

#include "game/CreatureList.h"
#include "game/Enemy.h"
#include "support/EngineFixture.h"

namespace {

// Checks that a pass over the creature list stays correct when creatures are removed from inside
// it. Each case fills a list with six, removes some while one chosen creature is being visited,
// and compares visit counts and remaining members with what the order of arrival predicts.
class CreatureListTest : public EngineFixture {};

struct RemovalCase {
    std::size_t visitedWhen;          // index (in arrival order) of the creature being visited
    std::vector<std::size_t> removed;  // creatures that leave during that visit
};

TEST_F(CreatureListTest, EveryOtherCreatureIsVisitedExactlyOnceWhateverLeavesDuringThePass) {
    const std::vector<RemovalCase> cases = {
        {0, {0}}, {2, {2}}, {5, {5}}, {2, {0}}, {2, {4}}, {3, {1, 3, 5}}, {0, {5, 4, 0}}, {5, {0, 1, 2, 3, 4, 5}},
    };
    for (const RemovalCase& c : cases) {
        // Holds references of its own, so that creatures removed from the list can still be looked
        // up afterwards.
        std::vector<reef::RefPtr<Enemy>> creatures;
        CreatureList list;
        for (int i = 0; i < 6; ++i) {
            creatures.emplace_back(Enemy::create(NPC::ENEMY, 1, 1.0f));
            list.append(creatures.back().get());
        }
        std::map<const Enemy*, int> visits;
        list.beginPass();
        while (Enemy* e = list.next()) {
            ++visits[e];
            if (e != creatures[c.visitedWhen].get()) continue;
            for (std::size_t r : c.removed) EXPECT_TRUE(list.remove(creatures[r].get()));
        }
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            const Enemy* e = creatures[i].get();
            bool removed = std::find(c.removed.begin(), c.removed.end(), i) != c.removed.end();
            // A creature misses its visit only if it left before the pass reached it: with {3, {1,
            // 3, 5}}, 1 and 3 count one visit and 5 none.
            bool removedBeforeItsTurn = removed && i > c.visitedWhen;
            EXPECT_EQ(visits[e], removedBeforeItsTurn ? 0 : 1) << "creature " << i << " visit " << c.visitedWhen;
            EXPECT_EQ(list.contains(e), !removed) << "creature " << i;
        }
        EXPECT_EQ(list.size(), creatures.size() - c.removed.size());
        EXPECT_FALSE(list.remove(creatures[c.removed.front()].get()));
    }
}

}  // namespace
