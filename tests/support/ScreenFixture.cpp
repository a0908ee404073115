/*
 * Puts the game's shared state in order around each screen test, and turns nodes and recorded
 * bridge calls into values a test can assert on. The constructor resets the managers before it
 * stores a language and installs the navigator, and TearDown undoes this ahead of the engine's own
 * teardown. Taps on nodes and both box checks go through screenBox; the analytics getters read the
 * calls the bridge has kept.
 */
#include "support/ScreenFixture.h"

#include <algorithm>
#include <variant>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/SingletonRegistry.h"
#include "data/TranslateManager.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "platform/AnalyticsHelper.h"
#include "platform/VisibleRect.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/Node.h"
#include "reef/Scene.h"

namespace {

// JNI signatures: three strings with no result, then the same with a trailing long (J), which
// analyticsEvents reads as the fourth argument.
const char* const kLogEvent = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kLogValueEvent = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V";

// A missing argument or one that is not a string gives "", so a call of another shape yields blank
// fields instead of an exception.
std::string textArg(const BridgeRecorder::Call& call, std::size_t index) {
    const std::string* text = index < call.args.size() ? std::get_if<std::string>(&call.args[index]) : nullptr;
    return text ? *text : "";
}

void useLanguage(const std::string& language) {
    CloudSaveManager::getInstance()->setStringForKey("language", language);
}

}  // namespace

ScreenFixture::ScreenFixture() {
    resetSingletons();
    // Stored after the reset, because the reset forgets the settings manager that holds it.
    useLanguage("en");
    bridge.answer(AnalyticsHelper::mAnalyticsClassName, "logEvent", kLogEvent);
    bridge.answer(AnalyticsHelper::mAnalyticsClassName, "logEvent", kLogValueEvent);
    Navigator::install(&navigator);
}

// The installed navigator is a member of this fixture, so it is taken out here, before the members
// are destroyed; TearDown may have done so already.
ScreenFixture::~ScreenFixture() { Navigator::install(nullptr); }

// The managers are Ref objects too: they go before the engine checks for leaks.
void ScreenFixture::TearDown() {
    Navigator::install(nullptr);
    resetSingletons();
    EngineFixture::TearDown();
}

void ScreenFixture::resetSingletons() { SingletonRegistry::resetAll(); }

void ScreenFixture::afterFrame() {
    // One disagreement is reported once; without this flag a fault lasting a second would add some
    // sixty failures.
    if (m_sizesDisagreed) return;
    const GameScene* game = screen<GameScene>();
    const Player* fish = game ? game->getPlayer() : nullptr;
    // A won game has passed the last size: the fish and the scene count one past the size
    // that is saved.
    if (!fish || GameManager::getInstance()->isGameWon()) return;
    const int inProgress = GameManager::getInstance()->playerSize();
    // Two comparisons cover all three values: fish 3, level 3 and 2 in progress passes the first,
    // fails the second and is reported.
    if (fish->getSize() == game->getLevel() && game->getLevel() == inProgress) return;
    m_sizesDisagreed = true;
    ADD_FAILURE() << "the sizes disagree: the fish " << fish->getSize() << ", the scene's level " << game->getLevel()
                  << ", the game in progress " << inProgress;
}

std::vector<std::string> ScreenFixture::languages() {
    return TranslateManager::getInstance()->readAllTranslations();
}

void ScreenFixture::runInEveryLanguage(const std::function<void(const std::string& language)>& fn) {
    for (const std::string& language : languages()) {
        SCOPED_TRACE("language " + language);
        useLanguage(language);
        // The language is stored before the new scene is made, and one frame is stepped so that fn
        // starts with that scene running.
        reef::Director::getInstance()->replaceScene(reef::Scene::create());
        stepFrames(1);
        fn(language);
    }
    useLanguage("en");
}

void ScreenFixture::tap(const reef::Node* node) {
    const reef::Rect box = screenBox(node);
    tapAt(reef::Vec2(box.getMidX(), box.getMidY()));
}

void ScreenFixture::tapAt(reef::Vec2 point) { EngineFixture::tap(point.x, point.y); }

void ScreenFixture::pressBack() { pressKey(reef::KeyCode::KEY_BACK); }

// Adding a half rounds to the nearest frame: 0.11 s is 6.6 frames, 7.1 with the half, so 7 are
// stepped. Under half a frame steps none.
void ScreenFixture::stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / FRAME + 0.5f)); }

bool ScreenFixture::stepUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each step, so one that already holds costs no frame; the
    // check after the loop sees the result of the last step.
    for (float t = 0; t < seconds; t += FRAME) {
        if (done()) return true;
        stepFrames(1);
    }
    return done();
}

// All four corners are converted because a rotated or flipped node may have any of them lowest or
// leftmost. A 100 x 40 node turned by 90 degrees gives a box 40 wide and 100 high.
reef::Rect ScreenFixture::screenBox(const reef::Node* node) {
    const reef::Size size = node->getContentSize();
    const reef::Vec2 corners[] = {node->convertToWorldSpace(reef::Vec2(0, 0)),
                                  node->convertToWorldSpace(reef::Vec2(size.width, 0)),
                                  node->convertToWorldSpace(reef::Vec2(0, size.height)),
                                  node->convertToWorldSpace(reef::Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const reef::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return reef::Rect(minX, minY, maxX - minX, maxY - minY);
}

::testing::AssertionResult ScreenFixture::isInside(const reef::Node* child, const reef::Node* parent) {
    if (!child || !parent) return ::testing::AssertionFailure() << "no node to compare";
    const reef::Rect inner = screenBox(child);
    const reef::Rect outer = screenBox(parent);
    // Slack on each side: with a parent ending at x 100, a child ending at 100.4 passes and one
    // ending at 100.6 fails.
    constexpr float kRounding = 0.5f;
    if (inner.getMinX() >= outer.getMinX() - kRounding && inner.getMaxX() <= outer.getMaxX() + kRounding &&
        inner.getMinY() >= outer.getMinY() - kRounding && inner.getMaxY() <= outer.getMaxY() + kRounding)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "x " << inner.getMinX() << ".." << inner.getMaxX() << ", y "
                                         << inner.getMinY() << ".." << inner.getMaxY() << " runs out of x "
                                         << outer.getMinX() << ".." << outer.getMaxX() << ", y " << outer.getMinY()
                                         << ".." << outer.getMaxY();
}

::testing::AssertionResult ScreenFixture::coversScreen(const reef::Node* node) {
    if (!node) return ::testing::AssertionFailure() << "no node";
    const reef::Rect box = screenBox(node);
    const reef::Rect visible = VisibleRect::getVisibleRect();
    // Here the slack lets the box fall short: for a visible width of 0 to 1366, a box from 0.4 to
    // 1365.6 still counts as covering.
    constexpr float kRounding = 0.5f;
    if (box.getMinX() <= visible.getMinX() + kRounding && box.getMaxX() >= visible.getMaxX() - kRounding &&
        box.getMinY() <= visible.getMinY() + kRounding && box.getMaxY() >= visible.getMaxY() - kRounding)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "x " << box.getMinX() << ".." << box.getMaxX() << ", y " << box.getMinY()
                                         << ".." << box.getMaxY() << " leaves bare parts of x " << visible.getMinX()
                                         << ".." << visible.getMaxX() << ", y " << visible.getMinY() << ".."
                                         << visible.getMaxY();
}

std::vector<ScreenFixture::AnalyticsEvent> ScreenFixture::analyticsEvents() const {
    std::vector<AnalyticsEvent> events;
    for (const BridgeRecorder::Call& call : bridge.calls) {
        if (call.method != "logEvent") continue;
        AnalyticsEvent event{textArg(call, 0), textArg(call, 1), textArg(call, 2)};
        // hasValue tells an event sent with the value 0 from one sent without a value; it stays
        // false unless the fourth argument is a 64-bit integer.
        if (call.args.size() > 3) {
            if (const auto* value = std::get_if<std::int64_t>(&call.args[3])) {
                event.hasValue = true;
                event.value = *value;
            }
        }
        events.push_back(event);
    }
    return events;
}

std::vector<std::string> ScreenFixture::analyticsLabels() const {
    std::vector<std::string> labels;
    // One label per event, blank ones included, so an index here matches the same index in
    // analyticsEvents.
    for (const AnalyticsEvent& event : analyticsEvents()) labels.push_back(event.label);
    return labels;
}
