/*
 * Polls the engine's notices and draws them as a strip on the running scene. The text and the time
 * left are kept outside the scene, so showNew can rebuild the strip after a scene change.
 */
#include "app/NoticeBanner.h"

#include "reef/Actions.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Layer.h"
#include "reef/Notices.h"
#include "reef/Scene.h"
#include "reef/Scheduler.h"
#include "kit/GameFont.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

constexpr float kFontSize = 22.0f;
constexpr float kMargin = 12.0f;
// Its address identifies the scheduled callback; the value is not used.
const int kSchedulerTarget = 0;  // the banner has no node of its own between notices
// What shows, and for how much longer.
std::string shownText;
float secondsLeft = 0;

}  // namespace

void NoticeBanner::start() {
    reef::Director::getInstance()->getScheduler()->schedule([](float dt) { showNew(dt); }, &kSchedulerTarget, 0.0f,
                                                            false, "notice_banner");
}

void NoticeBanner::showNew(float dt) {
    // Time runs down even while no scene is running.
    secondsLeft = std::max(0.0f, secondsLeft - dt);
    reef::Scene* scene = reef::Director::getInstance()->getRunningScene();
    // Leaving before takeUnshown keeps waiting notices for a later frame that has a scene.
    if (!scene) return;
    std::vector<std::string> notices = reef::Notices::getInstance().takeUnshown();
    if (!notices.empty()) {
        shownText.clear();
        for (const std::string& notice : notices) shownText += (shownText.empty() ? "" : "\n") + notice;
        // Notices taken together share one strip, a line each. A later batch replaces the text and
        // restarts the eight seconds.
        secondsLeft = kSeconds;
        scene->removeChildByTag(kTag);
        addStrip(scene);
    } else if (secondsLeft > 0 && !scene->getChildByTag(kTag)) {
        addStrip(scene);  // a new scene came while the notice had time left
    }
}

void NoticeBanner::addStrip(reef::Scene* scene) {
    reef::Director* director = reef::Director::getInstance();
    reef::Size visible = director->getVisibleSize();
    reef::Vec2 origin = director->getVisibleOrigin();
    // The text wraps two margins in from either side.
    reef::Label* label = reef::Label::createWithTTF(shownText, kGameFont, kFontSize, visible.width - 4 * kMargin,
                                                    reef::TextHAlignment::CENTER);
    float height = label->getContentSize().height + 2 * kMargin;
    reef::LayerColor* strip = reef::LayerColor::create(reef::Color4B(20, 20, 30, 210), visible.width, height);
    strip->setPosition(origin + reef::Vec2(0, visible.height - height));
    label->setPosition({visible.width / 2, height / 2});
    strip->addChild(label);
    scene->addChild(strip, INT_MAX, kTag);
    // Waits for the time left, not the full span: after three seconds on one scene, the next shows
    // the strip for five.
    strip->runAction(reef::Sequence::create(reef::DelayTime::create(secondsLeft), reef::RemoveSelf::create()));
}
