/*
 * Turns calls that arrive over the bridge into short banners, shown one at a time. The listener
 * methods append an icon and texts to a queue; the scheduled update takes down a banner whose time
 * is up, builds the next from the front of the queue and keeps it placed on the running scene.
 * Queue, shown node and its age live in the one instance, and nothing appears until start has
 * hooked up both the bridge and the scheduler.
 */
#include "app/ServiceBanner.h"

#include <algorithm>
#include <climits>

#include "app/ServiceLook.h"
#include "data/SingletonRegistry.h"
#include "platform/GameServiceIds.h"
#include "reef/Bridge.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Layer.h"
#include "reef/Scene.h"
#include "reef/Scheduler.h"
#include "reef/Sprite.h"
#include "kit/GameFont.h"
#include "kit/Tr.h"

namespace {

[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&ServiceBanner::resetForTests);

constexpr float kWidth = 560.0f;
constexpr float kHeight = 84.0f;
constexpr float kIconSize = 60.0f;
constexpr float kMargin = 12.0f;
constexpr float kFadeIn = 0.2f;
constexpr float kFadeOut = 0.4f;

// An argument that is missing or holds another type reads as "", so a malformed call still gets
// through.
std::string stringArg(const reef::BridgeArgs& args, std::size_t i) {
    const std::string* text = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return text ? *text : "";
}

// Starts at x = kHeight, because the icon takes the square at the left end. The room left is 560 -
// 84 - 16 = 460, so a text 575 wide is scaled to 0.8, while a shorter one keeps its size.
reef::Label* bannerLabel(const std::string& text, float size, float y) {
    reef::Label* label = reef::Label::createWithTTF(text, kGameFont, size);
    label->setAnchorPoint(reef::Vec2(0, 0.5f));
    label->setPosition(kHeight, y);
    const float room = kWidth - kHeight - 16.0f;
    if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
    return label;
}

}  // namespace

const char* const ServiceBanner::mListenerClassName = "com/quorvexlabs/gameservices/GameServicesListener";

ServiceBanner& ServiceBanner::getInstance() {
    static ServiceBanner instance;
    return instance;
}

void ServiceBanner::resetForTests() {
    ServiceBanner& banner = getInstance();
    banner.m_queue.clear();
    banner.m_shown.reset();
    banner.m_shownFor = 0.0f;
}

void ServiceBanner::start() {
    reef::Bridge& bridge = reef::Bridge::getInstance();
    bridge.registerMethod(mListenerClassName, "onAchievementUnlocked", "(Ljava/lang/String;)V",
                          [](const reef::BridgeArgs& args) {
                              getInstance().onAchievementUnlocked(stringArg(args, 0));
                              return reef::BridgeValue();
                          });
    bridge.registerMethod(mListenerClassName, "onScoreSubmitted", "(Ljava/lang/String;J)V",
                          [](const reef::BridgeArgs& args) {
                              // The raw value is wrapped in a BridgeResult to read it through
                              // asInt; a missing score becomes a default BridgeValue first.
                              reef::BridgeResult score{true, args.size() > 1 ? args[1] : reef::BridgeValue()};
                              getInstance().onScoreSubmitted(stringArg(args, 0), score.asInt());
                              return reef::BridgeValue();
                          });
    ServiceBanner* banner = &getInstance();
    // The banner pointer serves as the scheduler's target and stays valid, as the instance is a
    // function static.
    reef::Director::getInstance()->getScheduler()->schedule([banner](float dt) { banner->update(dt); }, banner, 0.0f,
                                                            false, "service_banner");
}

// The texts are taken now, in the language the player has when it happens.
void ServiceBanner::onAchievementUnlocked(const std::string& identifier) {
    const ServiceLook::Look goal = ServiceLook::achievement(GameServiceIds::serialOf(identifier));
    m_queue.push_back({goal.icon, tr("banner_achievement", "main"), goal.text});
}

void ServiceBanner::onScoreSubmitted(const std::string& identifier, long long score) {
    const ServiceLook::Look board = ServiceLook::board(identifier);
    std::string detail = std::to_string(score);
    // A known board gives "name: 1200"; one without a name gives just "1200".
    if (!board.text.empty()) detail = board.text + ": " + detail;
    m_queue.push_back({board.icon, tr("banner_score", "main"), detail});
}

// Expiry comes before the queue check, so the next banner goes up in the same frame in which the
// last one leaves.
void ServiceBanner::update(float dt) {
    if (m_shown) {
        m_shownFor += dt;
        if (m_shownFor >= kSeconds) {
            m_shown->removeFromParent();
            m_shown.reset();
        }
    }
    if (!m_shown && !m_queue.empty()) {
        // A reference into the queue: the entry may be popped only after its last use below.
        const Banner& next = m_queue.front();
        reef::LayerColor* box = reef::LayerColor::create(reef::Color4B(12, 37, 69, 255), kWidth, kHeight);
        // Lets the fade set on the box reach the icon and the labels too.
        box->setCascadeOpacityEnabled(true);
        reef::Sprite* icon = reef::Sprite::create(next.icon);
        const reef::Size picture = icon->getContentSize();
        // Fits the longer side: a 120 by 90 picture gets 0.5 and shows as 60 by 45.
        icon->setScale(kIconSize / std::max(picture.width, picture.height));
        icon->setPosition(kHeight / 2, kHeight / 2);
        box->addChild(icon);
        const bool twoLines = !next.detail.empty();
        box->addChild(bannerLabel(next.title, 28, twoLines ? kHeight * 0.68f : kHeight / 2));
        if (twoLines) box->addChild(bannerLabel(next.detail, 22, kHeight * 0.3f));
        m_shown = box;
        m_shownFor = 0.0f;
        m_queue.pop_front();
    }
    if (m_shown) showOnRunningScene();
}

// At the bottom centre of whatever scene runs (the tops hold the titles and the HUD), fading in
// and out; carried over when the scene changes.
void ServiceBanner::showOnRunningScene() {
    reef::Director* director = reef::Director::getInstance();
    reef::Scene* scene = director->getRunningScene();
    // With no scene the banner stays held, but its time runs on in update.
    if (!scene) return;
    if (m_shown->getParent() != scene) {
        // A node has one parent, so it leaves the old scene first; m_shown keeps it alive in
        // between.
        m_shown->removeFromParent();
        scene->addChild(m_shown.get(), INT_MAX - 1, kTag);
    }
    const reef::Vec2 origin = director->getVisibleOrigin();
    const reef::Size visible = director->getVisibleSize();
    m_shown->setPosition(origin.x + (visible.width - kWidth) / 2, origin.y + kMargin);
    // The smallest of three ramps wins: at 0.1 s it is 0.1 / 0.2 = 0.5, from 0.2 s to 2.6 s it is
    // 1, and at 2.8 s it is 0.2 / 0.4 = 0.5.
    const float fade = std::min({1.0f, m_shownFor / kFadeIn, (kSeconds - m_shownFor) / kFadeOut});
    m_shown->setOpacity(static_cast<std::uint8_t>(std::clamp(fade, 0.0f, 1.0f) * 255.0f));
}
