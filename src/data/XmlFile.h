#pragma once
// The one way the game reads its XML data files: through the engine's file search, the whole
// file parsed from memory with pugixml's default options and automatic encoding detection.
#include <pugixml.hpp>

#include <string>

namespace XmlFile {

// Fills doc from the Resources file; a missing, empty or malformed file leaves doc empty.
void load(pugi::xml_document& doc, const std::string& name);

}  // namespace XmlFile
