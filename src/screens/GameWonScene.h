#pragma once
// Shown for three seconds when the fish has passed its last size, then the results follow.
// It reacts to no key or touch.
#include "reef/Layer.h"

namespace reef {
class Scene;
}  // namespace reef

class GameWonScene : public reef::Layer {
public:
    static constexpr float kShowSeconds = 3.0f;
    enum Tags { BOX_TAG = 1, BACKGROUND_TAG };

    static reef::Scene* scene();
    bool init() override;
    void onVisibleRectChanged(const reef::Rect& before, const reef::Rect& after) override;

private:
    void addBox();
};
