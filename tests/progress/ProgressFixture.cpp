/*
 * Puts the system time back after a progress test and supplies helpers that gather label texts,
 * compare rectangles and find the picture behind a label.
 */
#include "progress/ProgressFixture.h"

#include "reef/Clock.h"
#include "reef/Label.h"
#include "reef/MenuItem.h"
#include "reef/Sprite.h"

void ProgressFixture::TearDown() {
    // The clock is a shared instance, so the date fixed in the constructor would otherwise outlive
    // the test.
    reef::Clock::getInstance().useSystemTime();
    ScreenFixture::TearDown();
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
    // Strict comparisons: x ranges 0 to 10 and 10 to 20 only touch, which does not count as
    // overlap.
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

const reef::Node* plateOf(const reef::Node* label) {
    for (const reef::Node* n = label->getParent(); n; n = n->getParent())
        if (dynamic_cast<const reef::Sprite*>(n) || dynamic_cast<const reef::MenuItem*>(n)) return n;
    return nullptr;
}
