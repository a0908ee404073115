#pragma once
// A counter for the results: an enemy size's picture with the number of such fish eaten in
// the last game, counting up from 0 at ten steps a second. The caller positions it.
#include "reef/Node.h"

namespace reef {
class Label;
}  // namespace reef

class EnemyStat : public reef::Node {
public:
    static constexpr int kPictureTag = 10;
    static constexpr float kStepInterval = 0.1f;

    static EnemyStat* create(int enemySize, int count, bool isKnown);

    // One step up towards the target, nothing once it is reached.
    virtual void tick(float dt);
    virtual bool init(int enemySize, int count, bool isKnown);

    int getShownCount() const { return m_shownCount; }
    reef::Label* getCountLabel() const { return m_countLabel; }

private:
    void showCount();

    int m_enemySize = 0;
    bool m_isKnown = false;
    int m_targetCount = 0;
    int m_shownCount = 0;
    reef::Label* m_countLabel = nullptr;  // a child of this node
};
