#pragma once
// The popup where upgrade points are spent: the player's fish and level, the experience
// towards the next permanent level, the three upgrade rows and the points left. Every
// upgrade rebuilds the whole content at once and again 1.0 s later. The creator adds the box
// to its screen and removes it (close()) in the close callback; the back key closes it too.
#include "reef/MenuItem.h"
#include "kit/ModalPopup.h"

#include <array>

namespace reef {
class Label;
}  // namespace reef
class PlayerStatsUpgrade;

class PlayerUpgradeBox : public ModalPopup {
public:
    // Seconds between an upgrade and the second rebuild.
    static constexpr float kReloadDelay = 1.0f;

    // The close button runs `closeCallback` with itself as the sender.
    static PlayerUpgradeBox* create(const reef::MenuCallback& closeCallback);
    bool init(const reef::MenuCallback& closeCallback);

    // Builds the whole content from the store; called again for every rebuild.
    virtual void build(const reef::MenuCallback& closeCallback);
    // Each row's callback: rebuilds at once, then once more after kReloadDelay.
    void upgradeCallback(reef::Ref* sender);
    // Removes the content and builds it anew.
    void reload();

    // Parts of the current build (children of this box).
    const std::array<PlayerStatsUpgrade*, 3>& getRows() const { return m_rows; }
    reef::Label* getExperienceLabel() const { return m_experienceLabel; }
    reef::Label* getPointsLabel() const { return m_pointsLabel; }

private:
    void addTitle();
    void addExperienceLine();
    void addCloseButton(const reef::MenuCallback& closeCallback);
    void addPlayerPlate();
    void addUpgradeRows();
    void addPointsLabel();

    reef::MenuCallback m_closeCallback;
    std::array<PlayerStatsUpgrade*, 3> m_rows{};  // speed, experience, starting size
    reef::Label* m_experienceLabel = nullptr;
    reef::Label* m_pointsLabel = nullptr;
};
