#pragma once
// Shows the engine's notices (a save that failed, a damaged file kept aside) to the player:
// each new one once, as a strip of text across the top of whatever scene is running, for a
// few seconds, on the next scene too when the scene changes meanwhile (a notice of the
// loading screen stays up on the menu). Nothing of the screens is touched; the strip is the
// app's own node.
namespace reef {
class Scene;
}  // namespace reef

class NoticeBanner {
public:
    static constexpr int kTag = 0x6e6f7465;  // on the running scene while a notice shows
    static constexpr float kSeconds = 8.0f;

    // From now on, checks for new notices every frame.
    static void start();

private:
    static void showNew(float dt);
    static void addStrip(reef::Scene* scene);
};
