#include "data/XmlFile.h"

#include "reef/FileUtils.h"

namespace XmlFile {

void load(pugi::xml_document& doc, const std::string& name) {
    doc.reset();
    std::vector<unsigned char> bytes = reef::FileUtils::getInstance().getDataFromFile(name);
    if (bytes.empty()) return;
    // pugixml keeps what it read before a fault; a malformed file counts as missing instead,
    // so no half-read record (a hit circle of 0, say) reaches the game.
    if (!doc.load_buffer(bytes.data(), bytes.size())) doc.reset();
}

}  // namespace XmlFile
