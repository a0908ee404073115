#pragma once
// The computer-controlled creatures: enemy fish of sizes 0 to 8, the four bonus objects and
// the harpoon. Each picks its speed and start position at random when it is made.
#include <string>

#include "game/NPC.h"
#include "reef/Ref.h"

class Enemy : public NPC {
public:
    // An autoreleased creature of that kind; the caller adds it to the field. A harpoon asked
    // for with any size gets size 10, like the death bonus.
    static Enemy* create(NPCType_t type, int size, float scale);
    bool init(NPCType_t type, int size, float scale);

    void updatePosition(float pace) override;
    // Keeps enemy fish and speed bonuses inside the field vertically.
    virtual void checkYPosition();

    static std::string getEnemyPrefixByType(NPCType_t type, int size);
    float getCreationScale() const { return m_scale; }

private:
    Enemy() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);
    void setSizeAndReport(int size);
    void setSpeedByType();
    void setPositionByType();
    void startSpinning();

    float m_scale = 1.0f;
};
