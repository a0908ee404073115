#include "data/Quest.h"

Quest* Quest::create(int id, const std::string& category, const std::string& mission, int count) {
    auto* quest = new Quest();
    quest->m_id = id;
    quest->m_category = category;
    quest->m_mission = mission;
    quest->m_count = count;
    quest->autorelease();
    return quest;
}
