#pragma once
// One daily-challenge quest: what it measures (m_category, parsed once from the file's text),
// its target and the progress towards it. For enemy quests m_mission lists the enemy sizes
// that count, as text.
#include "data/QuestCategory.h"
#include "reef/Ref.h"

#include <optional>
#include <string>
#include <vector>

class Quest : public reef::Ref {
public:
    int m_id = 0;
    QuestCategory m_category;
    std::string m_mission;
    int m_count = 0;
    float m_progress = 0.0f;

    static Quest* create(int id, const std::string& category, const std::string& mission, int count);

    // An enemy quest counts a meal of `size` when the mission text holds that number.
    bool missionCounts(int size) const;
    // The enemy size an enemy quest shows as its icon: the mission's last character as a
    // digit; nothing when it is not one.
    std::optional<int> missionIconSize() const;
    // The enemy sizes the mission names, in its order ("0,1" gives 0 and 1): the kinds a
    // player is told to eat. Only single digits count, as there are sizes 0 to 8.
    std::vector<int> missionSizes() const;

private:
    Quest() = default;
};
