#pragma once
// The engine fixture with an empty scene running and one plain node on it, the start of the
// tests of actions and timers (which only run on a node of the running scene).
#include "support/EngineFixture.h"

class RunningNodeFixture : public EngineFixture {
protected:
    void SetUp() override;

    reef::Scene* scene = nullptr;
    reef::Node* node = nullptr;
};
