#pragma once
// What a phone's game services show over any scene: a short banner when an achievement is
// unlocked or a leaderboard score is sent, in the player's language. The platform side tells
// the game through the bridge (the listener methods below, as a phone's platform calls back
// into the game); banners that come together wait their turn, and one shown while the scene
// changes moves on to the new scene.
#include <deque>
#include <string>

#include "reef/Ref.h"

namespace reef {
class Node;
}  // namespace reef

class ServiceBanner {
public:
    static constexpr int kTag = 0x62616e72;  // on the running scene while a banner shows
    static constexpr float kSeconds = 3.0f;
    static const char* const mListenerClassName;

    static ServiceBanner& getInstance();
    // Registers the listener methods with the bridge and starts the per-frame check.
    static void start();
    static void resetForTests();

    void onAchievementUnlocked(const std::string& identifier);
    void onScoreSubmitted(const std::string& identifier, long long score);
    // Banners waiting, the one on screen not counted.
    std::size_t waiting() const { return m_queue.size(); }

private:
    struct Banner {
        std::string icon, title, detail;
    };
    void update(float dt);
    void showOnRunningScene();

    std::deque<Banner> m_queue;
    reef::RefPtr<reef::Node> m_shown;
    float m_shownFor = 0.0f;
};
