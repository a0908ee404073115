/*
 * Searches the parsed tutorial document from the top for an id and turns the match into a fresh
 * record.
 */
#include "data/TutorialManager.h"

#include "data/CatalogueInstance.h"
#include "data/SingletonRegistry.h"
#include "data/XmlFile.h"

TutorialManager* TutorialManager::pInstance = nullptr;

TutorialManager* TutorialManager::getInstance() {
    return CatalogueInstance::getOrLoad(pInstance, [] { return new TutorialManager(); });
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&TutorialManager::resetForTests,
                                                                  SingletonRegistry::Holds::LoadedFiles);
}  // namespace

void TutorialManager::resetForTests() { CatalogueInstance::release(pInstance); }

void TutorialManager::readXMLData() { XmlFile::load(m_document, "xml/tutorial.xml"); }

TutorialInfo* TutorialManager::getInfoByID(const std::string& id) const {
    // Without a loaded document this is a null node, the loop does not run and the lookup gives
    // null.
    pugi::xml_node root = m_document.child("tutorial");
    for (pugi::xml_node page = root.first_child(); page; page = page.next_sibling()) {
        if (id != page.attribute("id").as_string("")) continue;
        // For a page holding <text>key</text> this reads "key". pugixml's null nodes give "", so a
        // page without children yields an empty text.
        return TutorialInfo::create(id, page.attribute("title").as_string(""),
                                    page.first_child().first_child().value(), page.attribute("image").as_string(""));
    }
    return nullptr;
}
