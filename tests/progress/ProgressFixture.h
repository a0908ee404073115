#pragma once
// The headless engine with a fresh store in English and "today" fixed, for the calendar and
// the statistics tables; and the tree walks their tests share.
#include "support/BridgeRecorder.h"
#include "support/EngineFixture.h"

#include "reef/Label.h"
#include "reef/Types.h"

#include <functional>
#include <string>
#include <vector>

class ProgressFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Noon of that local day.
    static void fixToday(int year, int month, int day);
    static void useLanguage(const std::string& language);

    BridgeRecorder bridge;
};

// Every node of the tree, depth first.
void walk(reef::Node* node, const std::function<void(reef::Node*)>& visit);
std::vector<std::string> textsUnder(reef::Node* node);
reef::Rect worldRect(const reef::Node* node);
// With half a point of slack for rounding.
bool inside(const reef::Rect& inner, const reef::Rect& outer);
bool overlap(const reef::Rect& a, const reef::Rect& b);
// The picture a label is drawn on: its nearest ancestor that is a sprite or a button.
const reef::Node* plateOf(const reef::Node* label);
extern const char* const kLanguages[9];
