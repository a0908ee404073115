#pragma once
// The GoogleTest fixture over the headless engine: a fresh engine for every test, torn
// down (director reset, autorelease pool drained) after it.
#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

namespace test {

class EngineFixture : public ::testing::Test, public HeadlessEngine {
protected:
    void TearDown() override;
    // Asks TearDown to check that every Ref object made during the test is gone again.
    void expectNoLeaks() { m_checkLeaks = true; }

private:
    bool m_checkLeaks = false;
};

}  // namespace test
