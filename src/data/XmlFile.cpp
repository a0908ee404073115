#include "data/XmlFile.h"

#include "reef/FileUtils.h"

namespace XmlFile {

void load(pugi::xml_document& doc, const std::string& name) {
    doc.reset();
    std::vector<unsigned char> bytes = reef::FileUtils::getInstance().getDataFromFile(name);
    if (bytes.empty()) return;
    // The parse result is not looked at: a malformed file keeps what pugixml could read
    // before the fault, and a lookup that finds nothing there is an ordinary miss.
    doc.load_buffer(bytes.data(), bytes.size());
}

}  // namespace XmlFile
