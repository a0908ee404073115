/*
 * Builds quests from their raw values and reads enemy sizes out of the mission, which stays plain
 * text and is searched anew on each call.
 */
#include "data/Quest.h"

#include <cctype>

Quest* Quest::create(int id, const std::string& category, const std::string& mission, int count) {
    auto* quest = new Quest();
    quest->m_id = id;
    quest->m_category = QuestCategory::parse(category);
    quest->m_mission = mission;
    quest->m_count = count;
    // The new quest is left to the autorelease pool, so a caller that keeps it must retain it.
    quest->autorelease();
    return quest;
}

bool Quest::missionCounts(int size) const { return m_mission.find(std::to_string(size)) != std::string::npos; }

std::optional<int> Quest::missionIconSize() const {
    if (m_mission.empty() || !std::isdigit(static_cast<unsigned char>(m_mission.back()))) return std::nullopt;
    return m_mission.back() - '0';
}

std::vector<int> Quest::missionSizes() const {
    std::vector<int> sizes;
    for (std::size_t i = 0; i < m_mission.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(m_mission[i]));
        // A digit beside another digit is part of a longer number and is skipped: "12,3" gives
        // only 3.
        const bool alone = (i == 0 || !std::isdigit(static_cast<unsigned char>(m_mission[i - 1]))) &&
                           (i + 1 == m_mission.size() || !std::isdigit(static_cast<unsigned char>(m_mission[i + 1])));
        if (digit && alone) sizes.push_back(m_mission[i] - '0');
    }
    return sizes;
}
