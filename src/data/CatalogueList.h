#pragma once
// A read-only catalogue loaded once from an XML file: one record per child of the root
// element, in document order. Lookups return the first record with the id, or null.
#include "data/CatalogueEntry.h"
#include "data/XmlFile.h"
#include "reef/Ref.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

template <class Info>
class CatalogueList : public reef::Ref {
public:
    // The record stays owned by the catalogue.
    Info* getInfoByID(int id) const {
        for (const reef::RefPtr<Info>& info : m_infos) {
            if (info->id == id) return info.get();
        }
        return nullptr;
    }
    const std::vector<reef::RefPtr<Info>>& getInfos() const { return m_infos; }

    void readXMLData() { XmlFile::load(m_document, m_fileName); }

    void readInfos() {
        pugi::xml_node root = m_document.child(m_rootName.c_str());
        for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
            CatalogueEntry entry;
            entry.id = node.attribute("id").as_int(0);
            entry.xp = node.attribute("xp").as_int(0);
            entry.hitSize = node.attribute("hitSize").as_int(0);
            entry.hitPoint = reef::Vec2(static_cast<float>(node.attribute("hitPointX").as_int(0)),
                                        static_cast<float>(node.attribute("hitPointY").as_int(0)));
            m_infos.emplace_back(Info::fromEntry(entry));
        }
    }

protected:
    CatalogueList(std::string fileName, std::string rootName)
        : m_fileName(std::move(fileName)), m_rootName(std::move(rootName)) {}

private:
    std::string m_fileName;
    std::string m_rootName;
    pugi::xml_document m_document;
    std::vector<reef::RefPtr<Info>> m_infos;
};
