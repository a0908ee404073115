// Saves written on the writer's thread, on a slow disk: the caller's data is its own at once,
// the latest save of every file wins, its backup is a whole earlier save, and a save that
// failed last is known when the writer stops.
#include "reef/FileUtils.h"
#include "reef/Notices.h"
#include "reef/SaveFile.h"
#include "reef/SaveWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace {

class SaveWriterTest : public ::testing::Test {
protected:
    SaveWriterTest() {
        reef::Notices::getInstance().resetForTests();  // an earlier test in the program may leave some
        reef::FileUtils::setExtraSyncTime(std::chrono::milliseconds(5));
        writer.start();
    }
    ~SaveWriterTest() override {
        writer.resetForTests();
        reef::FileUtils::setExtraSyncTime(std::chrono::microseconds(0));
        reef::Notices::getInstance().resetForTests();
    }
    std::string onDisk(const std::string& name) const { return reef::FileUtils::readFile(dir.file(name)); }

    reef::SaveWriter& writer = reef::SaveWriter::getInstance();
    TempDir dir;
};

TEST_F(SaveWriterTest, TheLatestSaveOfEveryFileWinsAndItsBackupIsAnEarlierWholeSave) {
    reef::SaveFile progress(dir.file("progress.txt"));
    reef::SaveFile other(dir.file("other.txt"));
    std::string text;
    for (int version = 0; version < 40; ++version) {
        text = "version " + std::to_string(version);
        progress.save(text);
        text = "changed by the caller";  // the writer has a copy of its own
        if (version == 10) other.save("other");
    }
    writer.stop();
    EXPECT_EQ(onDisk("progress.txt"), "version 39");
    const std::string backup = onDisk("progress.txt.bak");
    EXPECT_EQ(backup.rfind("version ", 0), 0u) << backup;
    EXPECT_NE(backup, "version 39");
    EXPECT_EQ(onDisk("other.txt"), "other");
    EXPECT_TRUE(writer.failedFiles().empty());
    // Loading waits for the saves on their way.
    writer.start();
    progress.save("version 40");
    EXPECT_EQ(progress.load(), "version 40");
}

TEST_F(SaveWriterTest, AFileWhoseLastSaveFailedIsKnownUntilASaveOfItSucceeds) {
    dir.write("blocker", "a file where the folder should be");
    reef::SaveFile blocked(dir.file("blocker/progress.txt"));
    reef::SaveFile fine(dir.file("fine.txt"));
    blocked.save("lost");
    fine.save("kept");
    writer.waitUntilIdle();
    EXPECT_EQ(writer.failedFiles(), std::vector<std::string>{dir.file("blocker/progress.txt")});
    EXPECT_EQ(reef::Notices::getInstance().reported().size(), 1u);

    std::remove(dir.file("blocker").c_str());
    blocked.save("saved at last");
    writer.stop();
    EXPECT_TRUE(writer.failedFiles().empty());
    EXPECT_EQ(onDisk("blocker/progress.txt"), "saved at last");
}

}  // namespace
