#pragma once
// A clean slate for tests of the game's data and platform helpers: every data singleton
// forgotten, empty preferences in a temporary data folder, the Resources root set, and an
// empty bridge that the test fills through `bridge`.
#include "support/BridgeRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

class GameDataFixture : public ::testing::Test {
protected:
    GameDataFixture();
    ~GameDataFixture() override;

    // Points the Resources root at a folder of fixture files (or back at the real one) and
    // forgets the files read so far; the settings store stays as it is.
    void useResources(const std::string& folder);
    static void forgetLoadedFiles();
    static void resetDataSingletons();

    TempDir dataDir;
    BridgeRecorder bridge;
};
