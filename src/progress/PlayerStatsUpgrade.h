#pragma once
// One row of the upgrade popup: the upgrade's name plate, its value at the stored level and,
// below the last level, the plus button that spends one point on it. All fields are set at
// creation; every build reads the level afresh from the store.
#include "reef/MenuItem.h"
#include "reef/Node.h"

#include <string>

namespace reef {
class Label;
}  // namespace reef

class PlayerStatsUpgrade : public reef::Node {
public:
    // Both plates carry this tag.
    static constexpr int kPlateTag = 10;
    // Levels 0 to 3: the plus button is offered below the last one.
    static constexpr int kLastLevel = 3;

    // The shown value is baseValue + level x step; `callback` runs with the row after each
    // upgrade. The creator places the row at its centre line.
    static PlayerStatsUpgrade* create(const std::string& name, const std::string& suffix, const std::string& key,
                                      int baseValue, float step, const reef::MenuCallback& callback);
    bool init(const std::string& name, const std::string& suffix, const std::string& key, int baseValue, float step,
              const reef::MenuCallback& callback);

    // Adds the plus button, disabled while no point is available.
    void reloadPlusButton();
    // The plus button's handler: spends a point on this upgrade and rebuilds.
    void upgradeCallback(reef::Ref* sender);

    // Parts of the current build. The name is the translated label, or the experience picture.
    reef::Node* getNameContent() const { return m_nameContent; }
    reef::Label* getValueLabel() const { return m_valueLabel; }
    // Null at the last level.
    reef::MenuItemImage* getPlusButton() const { return m_plusButton; }
    const std::string& getKey() const { return m_key; }

private:
    // Builds the row's content from the stored level.
    void build();
    void addNamePlate();
    void addValuePlate();
    int level() const;

    std::string m_name;  // translation key in "main"; "+xp" shows the experience picture
    std::string m_suffix;
    std::string m_key;
    int m_baseValue = 0;
    float m_step = 0;
    reef::MenuCallback m_callback;
    // Grandchildren: on the plates, and through the plus button's menu.
    reef::Node* m_nameContent = nullptr;
    reef::Label* m_valueLabel = nullptr;
    reef::MenuItemImage* m_plusButton = nullptr;
};
