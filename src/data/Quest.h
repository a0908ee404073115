#pragma once
// One daily-challenge quest. The game scene tests whether m_category contains "time",
// "swim", "xp" or "enemy"; for enemy quests m_mission lists the enemy sizes that count.
#include "reef/Ref.h"

#include <string>

class Quest : public reef::Ref {
public:
    int m_id = 0;
    std::string m_category;
    std::string m_mission;
    int m_count = 0;
    float m_progress = 0.0f;

    static Quest* create(int id, const std::string& category, const std::string& mission, int count);

private:
    Quest() = default;
};
