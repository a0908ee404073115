#include "game/GameCreatureArt.h"

#include "game/Enemy.h"
#include "game/Player.h"
#include "reef/Sprite.h"

namespace {

// A creature shown as a picture only: its hit circle is moved far off the field, so that it
// never touches anything.
CreatureIcon pictureOnly(NPC* creature) {
    if (!creature) return {};
    creature->setHitSize(0);
    creature->setHitPoint(reef::Vec2(500000, 500000));
    creature->countHitPointAndSizeReal();
    return {creature, creature->getImage() ? creature->getImage()->getContentSize() : reef::Size()};
}

}  // namespace

CreatureArt gameCreatureArt() {
    CreatureArt art;
    art.enemyPicturePrefix = [](int size) { return Enemy::getEnemyPrefixByType(NPC::ENEMY, size); };
    art.enemyIcon = [](int size) { return pictureOnly(Enemy::create(NPC::ENEMY, size, 1.0f)); };
    art.playerIcon = [](int size, bool swimming) { return pictureOnly(Player::create(size, false, swimming)); };
    return art;
}
