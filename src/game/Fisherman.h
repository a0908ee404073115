#pragma once
// The boat at the top of the field and its rod: the boat drifts while the hook is up, the hook
// goes down now and then, stops, catches what it touches and reels it up.
#include <string>

#include "game/NPC.h"
#include "reef/Ref.h"

class Fisherman : public NPC {
public:
    static Fisherman* create();
    bool init() override;

    // Moves the rod by its speed; the boat moves only in the 0.15 s tick.
    void updatePosition(float pace) override;
    // Catches a victim on the rod (no being-eaten check: the scene only offers free creatures).
    void eatFish(NPC* victim) override;
    void removeFish() override;

    bool isHookDown() const { return m_hookDown; }
    bool isCatching() const { return m_catching; }
    const reef::Vec2& getDrift() const { return m_drift; }
    // The hook's height as the rod's tick measures it.
    float getHookHeight() const;

    static std::string getEnemyPrefixByType();

private:
    Fisherman() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);
    void animationTick(float dt) override;
    void driftBoat();

    bool m_hookDown = false;
    bool m_catching = false;
    reef::Sprite* m_boat = nullptr;
    reef::Vec2 m_drift{1.0f, 0.0f};
};
