/*
 * Shows three egg pictures for a second each, then calls the hatch callback, fades out over
 * another second and calls the final one. The egg does not remove itself from its parent.
 */
#include "game/PlayerEgg.h"

#include <string>

#include "game/Player.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Actions.h"
#include "reef/Sprite.h"

using namespace reef;

namespace {

constexpr float kHatchStage = 3.0f;

}  // namespace

PlayerEgg* PlayerEgg::create(const Callback& hatch, const Callback& final) {
    return makeAutoreleased<PlayerEgg>(hatch, final);
}

bool PlayerEgg::init(const Callback& hatch, const Callback& final) {
    if (!Node::init()) return false;
    m_hatch = hatch;
    m_final = final;
    setCascadeOpacityEnabled(true);  // the fade-out after hatching fades the picture
    AnalyticsHelper::logEvent("game", "game_ai", "player_egg_spawned");
    animate();
    return true;
}

void PlayerEgg::animate() {
    // Stages 0, 1 and 2 start at 0, 1 and 2 s. The call at 3 s finds m_stage at 3 and hatches; it
    // schedules no further call, so each callback runs once.
    if (m_stage < kHatchStage) {
        removeAllChildren();
        int stage = static_cast<int>(m_stage);
        m_picture = Sprite::create(Player::getPicturePrefix(0) + "_" + std::to_string(stage) + ".png");
        addChild(m_picture);
        // The turns add up to zero and take 0.7 s, so the egg stands upright again before the next
        // picture.
        if (m_stage < 2.0f)
            m_picture->runAction(Sequence::create(RotateBy::create(0.2f, -20.0f), RotateBy::create(0.3f, 40.0f),
                                                  RotateBy::create(0.2f, -20.0f)));
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { animate(); })));
        m_stage += 1.0f;
        return;
    }
    if (m_hatch) m_hatch();
    runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] {
        if (m_final) m_final();
    })));
}
