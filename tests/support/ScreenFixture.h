#pragma once
// The one fixture of every screen test: the headless engine with the real Resources (see
// EngineFixture), every game singleton forgotten before and after the test, the store in
// English, a bridge that records analytics events, a recording navigator installed (so a
// test asserts where the flow went instead of following it), and the calendar's shipped look
// (put back as it was afterwards).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/BridgeRecorder.h"
#include "support/EngineFixture.h"
#include "support/RecordingNavigator.h"
#include "support/ShippedCalendarLook.h"

class ScreenFixture : public EngineFixture {
protected:
    ScreenFixture();
    ~ScreenFixture() override;
    void TearDown() override;

    // Every manager the game registered with the singleton registry.
    static void resetSingletons();

    // The nine language codes on offer, in the settings file's order.
    static std::vector<std::string> languages();
    // Runs fn once per language with that language stored (each run starts from a new scene
    // running, on which fn builds what it checks); English again afterwards.
    void runInEveryLanguage(const std::function<void(const std::string& language)>& fn);

    // Taps the middle of the node as the player sees it; tapAt takes a design point.
    void tap(const reef::Node* node);
    void tapAt(reef::Vec2 point);
    using EngineFixture::tap;
    // The back key (Escape), pressed and released.
    void pressBack();
    void stepSeconds(float seconds);
    // Steps frames until done() holds, for at most seconds of play; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, float seconds = 20.0f);
    // The screen of type T among the running scene's layers, or nullptr.
    template <class T>
    T* screen() const {
        for (reef::Node* child : runningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }

    // The node's box on the screen (axis-aligned, in design coordinates).
    static reef::Rect screenBox(const reef::Node* node);
    // The child's box lies within the parent's (half a point of rounding allowed).
    static ::testing::AssertionResult isInside(const reef::Node* child, const reef::Node* parent);
    void expectInside(const reef::Node* child, const reef::Node* parent) const { EXPECT_TRUE(isInside(child, parent)); }
    // The node's box covers the whole visible part of the window (a background: no bare bars).
    static ::testing::AssertionResult coversScreen(const reef::Node* node);

    struct AnalyticsEvent {
        std::string category, action, label;
        bool hasValue = false;
        std::int64_t value = 0;
    };
    std::vector<AnalyticsEvent> analyticsEvents() const;
    std::vector<std::string> analyticsLabels() const;

    BridgeRecorder bridge;
    RecordingNavigator navigator;

protected:
    // While a game is played and not won, in every frame: the fish's size, the game scene's
    // m_level and the game in progress's m_playerSize agree (the first frame that breaks it
    // fails).
    void afterFrame() override;

private:
    bool m_sizesDisagreed = false;
    ShippedCalendarLook m_calendarLook;
};
