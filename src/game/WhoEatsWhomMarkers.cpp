/*
 * Keeps one pool of marker sprites for prey and one for danger and deals them out afresh on each
 * follow(). A pool grows when a frame needs more markers than before and never shrinks; the
 * surplus is hidden. The pairs of the last follow() answer markerOver() and markOver(), so both
 * tell what that call saw, not the creatures' present state.
 */
#include "game/WhoEatsWhomMarkers.h"

#include <cmath>

#include "game/CreatureList.h"
#include "game/Enemy.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer

WhoEatsWhomMarkers* WhoEatsWhomMarkers::create() { return reef::makeAutoreleased<WhoEatsWhomMarkers>(); }

WhoEatsWhomMarkers::Mark WhoEatsWhomMarkers::markFor(const Enemy& creature, int playerSize) {
    if (creature.getType() != NPC::ENEMY || creature.isBeingEaten()) return Mark::None;
    // A player of size 3 marks size 2 as prey and size 3 as danger.
    return creature.getSize() < playerSize ? Mark::Prey : Mark::Danger;
}

void WhoEatsWhomMarkers::follow(const CreatureList& creatures, int playerSize) {
    m_shown.clear();
    std::size_t prey = 0, danger = 0;
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const Enemy* creature = creatures.at(i);
        const Mark mark = markFor(*creature, playerSize);
        if (mark == Mark::None) continue;
        reef::Sprite* marker = take(mark, mark == Mark::Prey ? prey : danger);
        // Half the picture's height as drawn; a negative scale must not put the marker below.
        const float above = creature->getImage()->getContentSize().height * std::fabs(creature->getScaleY()) / 2;
        marker->setPosition(creature->getPosition() +
                            reef::Vec2(0, above + kGap + marker->getContentSize().height / 2));
        m_shown.emplace_back(creature, marker);
    }
    // With three prey last time and one now, the second and third markers are hidden here.
    for (std::size_t i = prey; i < m_prey.size(); ++i) m_prey[i]->setVisible(false);
    for (std::size_t i = danger; i < m_danger.size(); ++i) m_danger[i]->setVisible(false);
}

reef::Sprite* WhoEatsWhomMarkers::take(Mark mark, std::size_t& used) {
    std::vector<reef::Sprite*>& pool = mark == Mark::Prey ? m_prey : m_danger;
    if (used == pool.size()) {
        reef::Sprite* marker = reef::Sprite::create(mark == Mark::Prey ? kPreyPicture : kDangerPicture);
        addChild(marker);
        pool.push_back(marker);
    }
    reef::Sprite* marker = pool[used++];
    marker->setVisible(true);
    return marker;
}

reef::Sprite* WhoEatsWhomMarkers::markerOver(const Enemy* creature) const {
    // Compares addresses only and never reads the creature.
    for (const auto& [shown, marker] : m_shown)
        if (shown == creature) return marker;
    return nullptr;
}

WhoEatsWhomMarkers::Mark WhoEatsWhomMarkers::markOver(const Enemy* creature) const {
    const reef::Sprite* marker = markerOver(creature);
    if (!marker) return Mark::None;
    for (const reef::Sprite* prey : m_prey)
        if (prey == marker) return Mark::Prey;
    return Mark::Danger;
}
