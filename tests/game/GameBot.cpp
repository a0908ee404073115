#include "game/GameBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "platform/VisibleRect.h"
#include "reef/Menu.h"
#include "screens/BubbleWithXP.h"

using reef::Vec2;

namespace {

constexpr float kCruise = 5.0f;            // the fish's step per frame without bonuses
constexpr int kHorizon = 60;               // frames the bot looks ahead
constexpr int kLookStep = 3;               // in steps of this many frames
constexpr float kSafeGap = 45.0f;          // closest a way may bring a danger's hit circle
constexpr float kRelevant = 900.0f;        // dangers farther than this are ignored
constexpr float kImmortalityMargin = 1.0f;  // immortality about to run out is not relied on
constexpr float kReach = 160.0f;           // the fish slows within 100 of its target: aim beyond
constexpr float kScreenMargin = 30.0f;
constexpr int kDirections = 16;
constexpr float kEdgeBerth = 140.0f;       // new fish swim in at the sides: keep this far off
constexpr int kPreyChoices = 4;            // meals considered, nearest first

bool immortal() { return GameManager::getInstance()->bonusTime(GameManager::Bonus::Immortality) > kImmortalityMargin; }

float fishStep() {
    const GameManager& state = *GameManager::getInstance();
    int upgrade = CloudSaveManager::getInstance()->getIntegerForKey("upgrade_speed", 0);
    float step = kCruise * static_cast<float>(100 + 25 * upgrade) / 100.0f;
    if (state.bonusTime(GameManager::Bonus::Speed) > 0.0f) step *= 1.5f;
    if (state.bonusTime(GameManager::Bonus::Slow) > 0.0f) step *= 0.5f;
    return step;
}

reef::Rect visible() { return VisibleRect::getVisibleRect(); }

Vec2 keepOnScreen(Vec2 point) {
    reef::Rect r = visible();
    return Vec2(std::clamp(point.x, r.getMinX() + kScreenMargin, r.getMaxX() - kScreenMargin),
                std::clamp(point.y, r.getMinY() + kScreenMargin, r.getMaxY() - kScreenMargin));
}

bool onScreen(const NPC& creature) { return visible().containsPoint(creature.getHitCentre()); }

// Where a creature's hit centre will be after some frames: straight on, except that enemy fish
// and turtles turn at the top and bottom.
Vec2 centreAfter(const NPC& creature, int frames) {
    Vec2 centre = creature.getHitCentre() + creature.getSpeed() * static_cast<float>(frames);
    NPC::NPCType_t type = creature.getType();
    if (type != NPC::ENEMY && type != NPC::BONUS_SPEED) return centre;
    reef::Rect r = visible();
    float offset = creature.getHitPointReal().y;
    float y = centre.y - offset;
    if (y > r.getMaxY()) y = 2 * r.getMaxY() - y;
    if (y < r.getMinY()) y = 2 * r.getMinY() - y;
    return Vec2(centre.x, y + offset);
}

struct Danger {
    const NPC* creature;
    float radius;
};

// What could end the game now: creatures that can eat the fish, and the hook while it is down.
std::vector<Danger> dangersNear(const GameScene& scene, const Player& fish) {
    std::vector<Danger> dangers;
    if (immortal()) return dangers;
    Vec2 centre = fish.getHitCentre();
    auto consider = [&](const NPC& creature) {
        if (centre.distance(creature.getHitCentre()) - creature.getHitSizeReal() < kRelevant)
            dangers.push_back({&creature, creature.getHitSizeReal()});
    };
    const CreatureList& creatures = scene.getCreatures();
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const Enemy* creature = creatures.at(i);
        if (!creature->isBeingEaten() && creature->canEat(&fish)) consider(*creature);
    }
    const Fisherman* fisherman = scene.getFisherman();
    if (fisherman && fisherman->isHookDown() && !fisherman->isCatching()) consider(*fisherman);
    return dangers;
}

// The fish's hit circle sits at its mouth: it swaps sides when the fish turns, so every way is
// judged with the circle where it will be on that way.
Vec2 mouthAt(const Player& fish, Vec2 position, float wayX) {
    const Vec2& hit = fish.getHitPointReal();
    float facing = wayX < 0.0f ? -1.0f : 1.0f;  // a fish that stops faces right
    return position + Vec2(std::fabs(hit.x) * facing, hit.y);
}

// The smallest gap between the fish's hit circle and any danger's over the horizon (or the
// side edges, where new fish appear) if the fish swims to the place as it does: straight, at
// its step, slowing within 100 points of the place, then waiting there.
float safetyOfWay(const Player& fish, Vec2 place, const std::vector<Danger>& dangers) {
    Vec2 here = fish.getPosition();
    float wayX = place.x != here.x ? place.x - here.x : fish.getScaleX();
    float step = fishStep();
    reef::Rect r = visible();
    float safest = std::numeric_limits<float>::max();
    for (int t = 0; t <= kHorizon; ++t) {
        if (t % kLookStep == 0) {
            Vec2 mouth = mouthAt(fish, here, wayX);
            safest = std::min(safest, std::min(mouth.x - r.getMinX(), r.getMaxX() - mouth.x) - kEdgeBerth);
            for (const Danger& danger : dangers) {
                float gap = mouth.distance(centreAfter(*danger.creature, t)) - danger.radius - fish.getHitSizeReal();
                safest = std::min(safest, gap);
            }
        }
        float d = here.distance(place);
        if (d > 0.0f) here += (place - here) / d * std::min(d, step * std::min(1.0f, d / 100.0f));
    }
    return safest;
}

// The touch for a place to swim to, at least kReach ahead so that the fish keeps its speed.
Vec2 touchFor(const Player& fish, Vec2 place) {
    Vec2 from = fish.getPosition();
    Vec2 way = place - from;
    return keepOnScreen(way.length() < kReach ? from + way.normalized() * kReach : place);
}

// Where the fish should swim to meet a creature that keeps its course: the first predicted
// place its mouth can reach in time.
Vec2 interception(const Player& fish, const NPC& creature) {
    Vec2 from = fish.getPosition();
    float step = fishStep();
    Vec2 there;
    for (int t = 0; t <= kHorizon; t += kLookStep) {
        there = centreAfter(creature, t);
        Vec2 place = there - (mouthAt(fish, from, there.x - from.x) - from);
        if (from.distance(place) - creature.getHitSizeReal() <= step * static_cast<float>(t)) return place;
    }
    return there - (mouthAt(fish, from, there.x - from.x) - from);
}

// The creatures on screen, not already taken, that wanted() accepts, nearest to the fish first.
template <class Wanted>
std::vector<const Enemy*> nearest(const GameScene& scene, const Player& fish, Wanted wanted, std::size_t count) {
    std::vector<std::pair<float, const Enemy*>> found;
    const CreatureList& creatures = scene.getCreatures();
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const Enemy* creature = creatures.at(i);
        if (creature->isBeingEaten() || !onScreen(*creature) || !wanted(*creature)) continue;
        found.emplace_back(fish.getHitCentre().distance(creature->getHitCentre()) - creature->getHitSizeReal(), creature);
    }
    std::size_t kept = std::min(count, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end());
    std::vector<const Enemy*> result;
    for (std::size_t i = 0; i < kept; ++i) result.push_back(found[i].second);
    return result;
}

}  // namespace

GameBot::GameBot(Goal goal, Fingers fingers) : m_goal(goal), m_fingers(std::move(fingers)) {}

void GameBot::steer(const GameScene& scene) {
    Player* fish = scene.getPlayer();
    if (!fish) return;
    if (m_goal == Goal::Grow) tapBubble(scene);
    Vec2 target = chooseTarget(scene);
    if (m_fingerDown) {
        m_fingers.move(target);
    } else {
        m_fingers.down(target);
        m_fingerDown = true;
    }
    if (fish->getTarget() != target) {  // the touch went elsewhere: press afresh
        m_fingers.up(target);
        m_fingers.down(target);
    }
}

// Experience bubbles float in the bubble menu, which draws them larger about the screen centre:
// the tap goes where the bubble is seen.
void GameBot::tapBubble(const GameScene& scene) {
    reef::Menu* menu = scene.getBubbleMenu();
    for (reef::Node* child : menu->getChildren()) {
        auto* bubble = dynamic_cast<BubbleWithXP*>(child);
        if (!bubble) continue;
        Vec2 seen = menu->convertToWorldSpace(bubble->getPosition());
        if (!visible().containsPoint(seen)) continue;
        m_fingers.tap(seen);
        return;  // one tap a frame: the menu changes with it
    }
}

void GameBot::lift() {
    if (!m_fingerDown) return;
    m_fingers.up(Vec2());
    m_fingerDown = false;
}

Vec2 GameBot::chooseTarget(const GameScene& scene) const {
    const Player* fish = scene.getPlayer();
    if (!fish) return VisibleRect::center();
    if (m_goal == Goal::Die) {
        auto dangers = nearest(scene, *fish, [fish](const Enemy& c) { return c.canEat(fish); }, 1);
        return dangers.empty() ? keepOnScreen(VisibleRect::center()) : touchFor(*fish, interception(*fish, *dangers[0]));
    }

    std::vector<Danger> dangers = dangersNear(scene, *fish);
    bool eatsAll = immortal();
    auto prey = nearest(scene, *fish, [fish, eatsAll](const Enemy& c) { return eatsAll || fish->canEat(&c); }, kPreyChoices);
    reef::Rect r = visible();

    // Wishes first (a meal, nearest first, else the resting place in the middle), as long as
    // the way is safe; otherwise the safest of the ways out in every direction.
    std::vector<Vec2> wishes;
    for (const Enemy* meal : prey) wishes.push_back(interception(*fish, *meal));
    wishes.emplace_back(r.getMidX(), r.getMinY() + r.size.height * 0.4f);
    for (const Vec2& wish : wishes)
        if (safetyOfWay(*fish, wish, dangers) > kSafeGap) return touchFor(*fish, wish);

    Vec2 from = fish->getPosition();
    Vec2 safest = from;
    float best = safetyOfWay(*fish, from, dangers);
    for (int i = 0; i < kDirections; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / kDirections;
        Vec2 way = keepOnScreen(from + Vec2(std::cos(angle), std::sin(angle)) * (fishStep() * kHorizon));
        float safety = safetyOfWay(*fish, way, dangers);
        if (safety > best) {
            best = safety;
            safest = way;
        }
    }
    return safest == from ? keepOnScreen(from) : touchFor(*fish, safest);
}
