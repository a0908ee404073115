/*
 * Finds a quest in an XML document and builds it, turning its count text into a target with the
 * generator the caller passes. One shared reader keeps the path of the latest getInstance call, so
 * a pointer kept from an earlier call follows a later change of path.
 */
#include "data/QuestXMLReader.h"

#include "data/SingletonRegistry.h"
#include "data/TextNumbers.h"
#include "data/XmlFile.h"


namespace {

constexpr std::string_view kRangeMark = "range:";

// "range:MIN-MAX" draws MIN + (the next number mod (MAX - MIN + 1)); a range whose maximum is
// below its minimum gives the minimum without a draw. Otherwise the text is the target itself.
int readTarget(std::string_view count, SeededRandom& random) {
    if (count.find(kRangeMark) == std::string_view::npos) return TextNumbers::parseLeadingInt(count).value_or(0);
    std::string_view range = count.size() > kRangeMark.size() ? count.substr(kRangeMark.size()) : std::string_view();
    std::size_t dash = range.find('-');
    // Without a dash the whole rest is the minimum and the maximum is 0, so "range:5" gives 5 and
    // draws nothing.
    long long minimum = TextNumbers::parseLeadingInt(range.substr(0, dash)).value_or(0);
    long long maximum = dash == std::string_view::npos ? 0 : TextNumbers::parseLeadingInt(range.substr(dash + 1)).value_or(0);
    if (maximum < minimum) return static_cast<int>(minimum);
    // "range:3-7" has five values: a draw of 12 gives 3 + 12 % 5 = 5. The long long sum keeps a
    // span up to INT_MAX from overflowing.
    return static_cast<int>(minimum + random.next() % (maximum - minimum + 1));
}

}  // namespace

QuestXMLReader* QuestXMLReader::pInstance = nullptr;

QuestXMLReader* QuestXMLReader::getInstance(const std::string& path) {
    if (!pInstance) pInstance = new QuestXMLReader();
    pInstance->m_path = path;
    return pInstance;
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&QuestXMLReader::resetForTests,
                                                                  SingletonRegistry::Holds::LoadedFiles);
}  // namespace

void QuestXMLReader::resetForTests() {
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

void QuestXMLReader::readData(pugi::xml_document& doc, const std::string& path) { XmlFile::load(doc, path); }

int QuestXMLReader::readQuestsCount() {
    pugi::xml_document doc;
    readData(doc, m_path);
    int count = 0;
    // Counts children whatever their name or id; without a "quests" root the loop ends at once
    // with 0.
    for (pugi::xml_node node = doc.child("quests").first_child(); node; node = node.next_sibling()) ++count;
    return count;
}

Quest* QuestXMLReader::getQuestById(unsigned id, SeededRandom& random) {
    pugi::xml_document doc;
    readData(doc, m_path);
    for (pugi::xml_node node = doc.child("quests").first_child(); node; node = node.next_sibling()) {
        // Compared in long long so that an id of -1 cannot match 4294967295. Skipped quests draw
        // nothing, so the position of a quest in the document does not change its target.
        if (static_cast<long long>(node.attribute("id").as_int(0)) != static_cast<long long>(id)) continue;
        int target = readTarget(node.attribute("count").as_string(""), random);
        return Quest::create(node.attribute("id").as_int(0), node.attribute("category").as_string(""),
                             node.attribute("mission").as_string(""), target);
    }
    return nullptr;
}
