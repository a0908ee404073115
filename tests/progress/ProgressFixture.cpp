#include "progress/ProgressFixture.h"

#include "data/CloudSaveManager.h"
#include "data/SingletonRegistry.h"
#include "data/TranslateManager.h"
#include "reef/Clock.h"
#include "reef/MenuItem.h"
#include "reef/Sprite.h"

#include <algorithm>
#include <cmath>
#include <ctime>

const char* const kLanguages[9] = {"en", "de", "fr", "es", "it", "pt", "pl", "nl", "tr"};

void ProgressFixture::SetUp() {
    EngineFixture::SetUp();
    SingletonRegistry::resetAll();
    useLanguage("en");
    fixToday(2026, 5, 17);
}

void ProgressFixture::TearDown() {
    SingletonRegistry::resetAll();
    reef::Clock::getInstance().useSystemTime();
    EngineFixture::TearDown();
}

void ProgressFixture::fixToday(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    reef::Clock::getInstance().setFixedTime(std::mktime(&noon));
}

void ProgressFixture::useLanguage(const std::string& language) {
    CloudSaveManager::getInstance()->setStringForKey("language", language);
    TranslateManager::resetForTests();
}

void walk(reef::Node* node, const std::function<void(reef::Node*)>& visit) {
    visit(node);
    for (reef::Node* child : node->getChildren()) walk(child, visit);
}

std::vector<std::string> textsUnder(reef::Node* node) {
    std::vector<std::string> texts;
    walk(node, [&](reef::Node* n) {
        if (auto* label = dynamic_cast<reef::Label*>(n)) texts.push_back(label->getString());
    });
    return texts;
}

reef::Rect worldRect(const reef::Node* node) {
    const reef::Size size = node->getContentSize();
    const reef::Vec2 a = node->convertToWorldSpace(reef::Vec2(0, 0));
    const reef::Vec2 b = node->convertToWorldSpace(reef::Vec2(size.width, size.height));
    return reef::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool inside(const reef::Rect& inner, const reef::Rect& outer) {
    const float slack = 0.5f;
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
}

bool overlap(const reef::Rect& a, const reef::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

const reef::Node* plateOf(const reef::Node* label) {
    for (const reef::Node* n = label->getParent(); n; n = n->getParent())
        if (dynamic_cast<const reef::Sprite*>(n) || dynamic_cast<const reef::MenuItem*>(n)) return n;
    return nullptr;
}
