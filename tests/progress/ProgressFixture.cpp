#include "progress/ProgressFixture.h"

#include "reef/Clock.h"
#include "reef/Label.h"
#include "reef/MenuItem.h"
#include "reef/Sprite.h"

#include <ctime>

void ProgressFixture::TearDown() {
    reef::Clock::getInstance().useSystemTime();
    ScreenFixture::TearDown();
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

bool overlap(const reef::Rect& a, const reef::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

const reef::Node* plateOf(const reef::Node* label) {
    for (const reef::Node* n = label->getParent(); n; n = n->getParent())
        if (dynamic_cast<const reef::Sprite*>(n) || dynamic_cast<const reef::MenuItem*>(n)) return n;
    return nullptr;
}
