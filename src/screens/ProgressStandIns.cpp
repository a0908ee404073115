/*
 * Builds a parentless node with a picture at its left edge and the count below it, which the
 * caller places and adds.
 */
#include "screens/ProgressStandIns.h"

#include "data/GameManager.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "screens/kit/TextStyle.h"

#include <string>

using namespace reef;

namespace ProgressStandIns {

Node* enemyStat(int kind, int count, bool known) {
    Node* stat = Node::create();
    // A count above zero shows the picture even when known is false.
    const bool shown = known || count != 0;
    // With a player size of 3, kind 2 gives "2_small" and kind 3 gives "3_small_off".
    const std::string name = std::to_string(kind) + (kind < GameManager::getInstance()->m_playerSize ? "_small" : "_small_off");
    Sprite* picture = Sprite::create(shown ? "images/game/enemies/" + name + ".png" : "images/game/lock.png");
    picture->setAnchorPoint(Vec2(0.0f, 0.5f));
    picture->setScale(50 / picture->getContentSize().width);
    picture->setPosition(0, 10);
    stat->addChild(picture);
    Label* number = styledLabel(std::to_string(count) + "\n", TextStyle{40});
    number->setAnchorPoint(Vec2(0.5f, 1.0f));
    number->setPosition(15, -30);
    stat->addChild(number);
    return stat;
}

}  // namespace ProgressStandIns
