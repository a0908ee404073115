#pragma once
// The egg of a new game: three wobbling pictures a second apart, then it hatches (the hatch
// callback makes the fish) and fades out in 1 s before the final callback.
#include <functional>

#include "reef/Node.h"
#include "reef/Ref.h"

namespace reef {
class Sprite;
}

class PlayerEgg : public reef::Node {
public:
    using Callback = std::function<void()>;

    static PlayerEgg* create(const Callback& hatch, const Callback& final);
    bool init(const Callback& hatch, const Callback& final);

    // Runs the current stage and counts it.
    void animate();

private:
    PlayerEgg() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);

    Callback m_hatch;
    Callback m_final;
    float m_stage = 0.0f;
    reef::Sprite* m_picture = nullptr;  // a child
};
