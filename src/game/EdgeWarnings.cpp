/*
 * Keeps one warning node for each creature noted as coming in that can eat the fish. A frame runs
 * begin, then note for the creatures visited, then end: begin clears the seen marks, note sets
 * them while it creates or moves warnings, and end removes what is left unmarked. The records in
 * m_shown match creatures by address and point to child nodes of this one, so a record and its
 * node have to go together.
 */
#include "game/EdgeWarnings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameOptions.h"
#include "game/CreatureList.h"
#include "game/Enemy.h"
#include "kit/CreateNode.h"
#include "reef/Actions.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer

using namespace reef;

namespace {

// Half the creature's width and height on the field; a turned one (a harpoon) as wide as long.
Vec2 halfExtent(const Enemy& creature) {
    const Size picture = creature.getImage()->getContentSize();
    // A creature facing left has a negative x scale, hence the absolute values.
    const float sx = std::fabs(creature.getScaleX());
    const float sy = std::fabs(creature.getScaleY());
    if (creature.getRotation() != 0.0f) {
        // A turned picture of 20 by 100 counts as 50 in both directions, whatever the angle.
        const float longest = std::max(picture.width * sx, picture.height * sy) / 2;
        return Vec2(longest, longest);
    }
    return Vec2(picture.width * sx / 2, picture.height * sy / 2);
}

bool canEatFish(const Enemy& creature, int playerSize) {
    switch (creature.getType()) {
    case NPC::ENEMY: return creature.getSize() >= playerSize;  // equal sizes: the enemy wins
    case NPC::BONUS_DEATH:
    case NPC::HARPOON: return true;
    default: return false;
    }
}

std::string pictureOf(const Enemy& creature) {
    switch (creature.getType()) {
    case NPC::BONUS_DEATH: return "images/game/bonus/blowfish.png";
    case NPC::HARPOON: return "images/game/bonus/harpoon.png";
    default: return "images/game/enemies/" + std::to_string(creature.getSize()) + "_small.png";
    }
}

}  // namespace

EdgeWarnings* EdgeWarnings::create() { return createNode<EdgeWarnings>(); }

EdgeWarnings::Edge EdgeWarnings::comingInAt(const Enemy& creature, int playerSize, const Rect& visible) {
    if (!canEatFish(creature, playerSize) || creature.isBeingEaten()) return Edge::None;
    const Vec2 at = creature.getPosition();
    const Vec2 half = halfExtent(creature);
    const Vec2 speed = creature.getSpeed();
    // For the blowfish and the harpoon only sinking through the top edge counts; a harpoon's
    // sideways speed is ignored.
    if (creature.getType() != NPC::ENEMY) {
        // Sinking in from above; one that hangs still above the field never comes.
        return speed.y < 0 && at.y + half.y > visible.getMaxY() ? Edge::Top : Edge::None;
    }
    // With the field starting at x = 0, a fish of half width 30 swimming right is warned of at x =
    // 20, where its tail is still at -10, and no longer at x = 30. Once it passes the right edge
    // it is leaving, so neither test holds.
    if (speed.x > 0 && at.x - half.x < visible.getMinX()) return Edge::Left;
    if (speed.x < 0 && at.x + half.x > visible.getMaxX()) return Edge::Right;
    return Edge::None;
}

void EdgeWarnings::begin(int playerSize, const Rect& visible) {
    m_playerSize = playerSize;
    m_visible = visible;
    for (Shown& shown : m_shown) shown.seen = false;
}

void EdgeWarnings::note(const Enemy& creature) {
    const Edge edge = comingInAt(creature, m_playerSize, m_visible);
    // Returns before seen is set, so end drops the warning of a creature that has come wholly into
    // view.
    if (edge == Edge::None) return;
    auto shown =
        std::find_if(m_shown.begin(), m_shown.end(), [&creature](const Shown& s) { return s.creature == &creature; });
    if (shown == m_shown.end() || shown->edge != edge) {
        if (shown != m_shown.end()) shown->warning->removeFromParent();
        Node* warning = makeWarning(creature, edge);
        // The insertion may move the vector's storage; taking its result keeps shown valid for the
        // lines below.
        if (shown == m_shown.end()) shown = m_shown.insert(m_shown.end(), {&creature, warning, edge, true});
        else *shown = {&creature, warning, edge, true};
    }
    shown->seen = true;
    shown->warning->setPosition(placeOnEdge(creature, edge, m_visible));
}

void EdgeWarnings::end(const CreatureList& creatures) {
    for (Shown& shown : m_shown) {
        // The creature may be destroyed by now. It is then no longer on the list, so its warning
        // goes.
        if (!shown.seen && creatures.stillToVisit(shown.creature)) shown.seen = true;
        // The node has to leave its parent before the record is erased, since the record holds the
        // pointer to it.
        if (!shown.seen) shown.warning->removeFromParent();
    }
    m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(), [](const Shown& s) { return !s.seen; }),
                  m_shown.end());
}

void EdgeWarnings::removeAll() {
    for (const Shown& shown : m_shown) shown.warning->removeFromParent();
    m_shown.clear();
}

Node* EdgeWarnings::warningFor(const Enemy* creature) const {
    for (const Shown& shown : m_shown)
        if (shown.creature == creature) return shown.warning;
    return nullptr;
}

// The arrow points out to its edge; the creature's picture sits on the field's side of it.
Node* EdgeWarnings::makeWarning(const Enemy& creature, Edge edge) {
    Node* warning = Node::create();
    Sprite* arrow = Sprite::create(kPicture);
    Sprite* icon = Sprite::create(pictureOf(creature));
    const Size iconSize = icon->getContentSize();
    // The longer side becomes 44: an 88 by 60 picture is scaled by 0.5. The 1.0f avoids a division
    // by zero for an empty picture.
    icon->setScale(kIconSize / std::max({iconSize.width, iconSize.height, 1.0f}));
    // Distance between the two middles: half of each picture plus a gap of 4.
    const float apart = arrow->getContentSize().width / 2 + kIconSize / 2 + 4;
    switch (edge) {
    case Edge::Left:
        arrow->setScaleX(-1);
        icon->setPosition(apart, 0);
        break;
    case Edge::Right: icon->setPosition(-apart, 0); break;
    default:
        arrow->setRotation(-90);
        icon->setPosition(0, -apart + 10);
        break;
    }
    warning->addChild(arrow);
    warning->addChild(icon);
    // The setting is read when a warning is made, so a change reaches only later ones. The pulse
    // scales the whole node, arrow and icon together.
    if (!GameOptions::getInstance()->lessFlashing())
        warning->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.25f, 1.12f), ScaleTo::create(0.25f, 1.0f))));
    addChild(warning);
    return warning;
}

Vec2 EdgeWarnings::placeOnEdge(const Enemy& creature, Edge edge, const Rect& visible) {
    const float lowest = visible.getMinY() + kInset;
    // std::clamp needs a lower bound that is not above the upper one. On a field from 0 to 600 y
    // stays within 44 and 460; on one only 150 high the upper bound of 10 is raised to 44.
    const float highest = std::max(lowest, visible.getMaxY() - kUnderHud);
    const float y = std::clamp(creature.getPositionY(), lowest, highest);
    switch (edge) {
    case Edge::Left: return Vec2(visible.getMinX() + kInset, y);
    case Edge::Right: return Vec2(visible.getMaxX() - kInset, y);
    default: {
        const float x = std::clamp(creature.getPositionX(), visible.getMinX() + kInset, visible.getMaxX() - kInset);
        return Vec2(x, highest);
    }
    }
}
