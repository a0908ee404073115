#pragma once
// Reads the quest file ("quest/quests.xml": root "quests", one child per quest with "id",
// "category", "mission" and "count" = an integer or "range:MIN-MAX"). Each call reads the
// file anew.
#include "data/Quest.h"
#include "data/SeededRandom.h"
#include "reef/Ref.h"

#include <pugixml.hpp>

#include <string>

class QuestXMLReader : public reef::Ref {
public:
    // Every call sets the path the reader uses.
    static QuestXMLReader* getInstance(const std::string& path);
    static void resetForTests();

    int readQuestsCount();
    // A new quest; a range target takes the next number of the given generator. Null when no
    // quest has the id.
    Quest* getQuestById(unsigned id, SeededRandom& random = SeededRandom::game());
    void readData(pugi::xml_document& doc, const std::string& path);

private:
    QuestXMLReader() = default;
    static QuestXMLReader* pInstance;
    std::string m_path;
};
