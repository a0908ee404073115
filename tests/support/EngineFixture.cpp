#include "support/EngineFixture.h"

namespace test {

void EngineFixture::TearDown() {
    shutdown();
    if (m_checkLeaks) {
        EXPECT_EQ(liveObjectsSinceStart(), 0) << "Ref objects outlived the test";
    }
}

}  // namespace test
