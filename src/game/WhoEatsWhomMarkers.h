#pragma once
// "Show who eats whom": over every enemy fish on the field, a round light marker when the
// player's fish can eat it and a pointed dark one when it can eat the player's fish (equal
// sizes: the enemy wins), told apart by shape and brightness, not only by colour. Bonus
// objects and harpoons never carry one. The markers follow the creatures each frame and the
// fish's size the moment it grows; their pictures are reused from frame to frame.
#include <utility>
#include <vector>

#include "reef/Node.h"

namespace reef {
class Sprite;
}  // namespace reef
class CreatureList;
class Enemy;

class WhoEatsWhomMarkers : public reef::Node {
public:
    enum class Mark { None, Prey, Danger };
    static constexpr const char* kPreyPicture = "images/game/marker_prey.png";
    static constexpr const char* kDangerPicture = "images/game/marker_danger.png";
    static constexpr float kGap = 8;  // between a creature's picture and its marker

    static WhoEatsWhomMarkers* create();

    static Mark markFor(const Enemy& creature, int playerSize);
    // Puts a marker over each creature that gets one, for a fish of that size.
    void follow(const CreatureList& creatures, int playerSize);
    // The marker shown over the creature now, or nullptr.
    reef::Sprite* markerOver(const Enemy* creature) const;
    Mark markOver(const Enemy* creature) const;

private:
    reef::Sprite* take(Mark mark, std::size_t& used);

    std::vector<reef::Sprite*> m_prey;  // children, the first ones in use
    std::vector<reef::Sprite*> m_danger;
    std::vector<std::pair<const Enemy*, reef::Sprite*>> m_shown;
};
