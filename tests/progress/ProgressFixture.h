#pragma once
// The screen fixture with "today" fixed at 17 May 2026 for the calendar and its records, and
// the tree walks their tests share.
#include "support/FixedToday.h"
#include "support/ScreenFixture.h"

#include "reef/Types.h"

#include <functional>
#include <string>
#include <vector>

class ProgressFixture : public ScreenFixture {
protected:
    ProgressFixture() { fixToday(2026, 5, 17); }
    void TearDown() override;
};

// Every node of the tree, depth first.
void walk(reef::Node* node, const std::function<void(reef::Node*)>& visit);
// The texts of the labels under node, depth first.
std::vector<std::string> textsUnder(reef::Node* node);
bool overlap(const reef::Rect& a, const reef::Rect& b);
// The picture a label is drawn on: its nearest ancestor that is a sprite or a button.
const reef::Node* plateOf(const reef::Node* label);
