#pragma once
// The tutorial pages of "xml/tutorial.xml" (root "tutorial"): the parsed document is kept and
// each lookup builds a new record.
#include "data/TutorialInfo.h"
#include "reef/Ref.h"

#include <pugixml.hpp>

#include <string>

class TutorialManager : public reef::Ref {
public:
    static TutorialManager* getInstance();
    static void resetForTests();

    // A new (autoreleased) record of the first page whose "id" is exactly id; null when none.
    // The page text is the first node inside the page element's first child.
    TutorialInfo* getInfoByID(const std::string& id) const;

    void readXMLData();
    void readInfos() {}

private:
    TutorialManager() = default;
    static TutorialManager* pInstance;
    pugi::xml_document m_document;
};
