// Save files in the data folder: another writer's temporary file is never touched, links are
// never followed, only regular files of a sane size are read, what an editor does to a whole
// file is accepted, and a damaged file is kept aside while the backup serves.
#include "reef/FileUtils.h"
#include "reef/FolderLock.h"
#include "reef/Notices.h"
#include "reef/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The preferences are one store shared by the whole process, so a test could see values left by
// the test before it. Each test therefore works in a folder of its own.
class SaveFileTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the store has already let go of the
    // folder when dir goes. Without these calls the next test would start with this one's values,
    // folder and notices.
    ~SaveFileTest() override {
        prefs.clearForTests();
        prefs.setDataFolder("");
        reef::Notices::getInstance().resetForTests();
    }
    // Names in the folder that start with prefix.
    std::vector<std::string> namesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    // Empties the values in memory before naming the folder again, so the answer has to come from
    // disk and not from an earlier set. The answer is "none" when the key could not be read.
    std::string reload(const std::string& key) {
        prefs.clearForTests();
        prefs.setDataFolder(dir.path());
        return prefs.getStringForKey(key, "none");
    }
    reef::UserDefault& prefs = reef::UserDefault::getInstance();
    TempDir dir;
};

TEST_F(SaveFileTest, AnotherWritersTemporaryFileIsLeftAlone) {
    std::string path = dir.file("snapshot.txt");
    dir.write("snapshot.txt.tmp", "another writer's half");
    // The neighbour already holds the obvious name, path plus ".tmp", so the write must succeed
    // without opening, replacing or removing it.
    ASSERT_TRUE(reef::FileUtils::writeFileAtomically(path, "mine"));
    EXPECT_EQ(reef::FileUtils::readFile(path + ".tmp"), "another writer's half");
    EXPECT_EQ(reef::FileUtils::readFile(path), "mine");
}

TEST_F(SaveFileTest, PlantedLinksAreNeverFollowed) {
    TempDir outside;
    outside.write("victim.txt", "keep me");
    // All three names lead to the same file outside the folder, so one check of its text covers
    // reading, writing and backing up.
    for (const char* name : {"preferences.txt.tmp", "preferences.txt", "preferences.txt.bak"})
        fs::create_symlink(outside.file("victim.txt"), dir.file(name));
    prefs.setDataFolder(dir.path());
    EXPECT_EQ(prefs.getStringForKey("victim", "none"), "none");
    prefs.setStringForKey("a", "1");
    // The second flush runs after the first has put the store's own file in place, so replacing an
    // existing save is covered too.
    ASSERT_TRUE(prefs.flush());
    ASSERT_TRUE(prefs.flush());
    // The result is not checked: refusing and appending to a regular file both pass, as long as
    // the text outside stays the same.
    reef::FileUtils::appendToFile(dir.file("preferences.txt.bak"), "appended");
    EXPECT_EQ(reef::FileUtils::readFile(outside.file("victim.txt")), "keep me");
    EXPECT_EQ(reload("a"), "1");
}

struct OddFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};

TEST_F(SaveFileTest, OnlyRegularFilesOfASaneSizeAreReadAndTheOthersAreKept) {
    // Each entry makes a different obstacle under the name preferences.txt. The FIFO has no
    // writer, so a plain blocking open for reading would hang the test, and /dev/zero never
    // reaches an end.
    const std::vector<OddFile> cases = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a file over 64 MB", [](const std::string& path) {
             // Starts with the usual header and is then grown to 67108865 bytes, one more than 64
             // MB (67108864).
             std::ofstream(path) << "gillcrest-preferences 1\n";
             fs::resize_file(path, (64u << 20) + 1);
         }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const OddFile& odd : cases) {
        TempDir folder;
        odd.make(folder.file("preferences.txt"));
        // Needed on each pass: the "1" set for the previous case would otherwise still be in
        // memory and hide what the new folder gives.
        prefs.clearForTests();
        prefs.setDataFolder(folder.path());
        EXPECT_EQ(prefs.getStringForKey("a", "none"), "none") << odd.what;
        prefs.setStringForKey("a", "1");
        EXPECT_TRUE(prefs.flush()) << odd.what;
        // Counted by hand because namesStartingWith looks only in the fixture's own folder. The
        // comparison adds 1 for a matching name, whether the entry is a file, a folder, a link or
        // a FIFO.
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            kept += entry.path().filename().string().rfind("preferences.txt.damaged-", 0) == 0;
        }
        EXPECT_EQ(kept, 1) << odd.what;
        prefs.clearForTests();
        prefs.setDataFolder(folder.path());
        EXPECT_EQ(prefs.getStringForKey("a", "none"), "1") << odd.what;
    }
    EXPECT_EQ(reef::FileUtils::readFile("/dev/zero"), "");
}

TEST_F(SaveFileTest, WhatAnEditorDoesToAWholeFileIsAccepted) {
    // The trailer says 1 for the single entry a=1. In the byte-order mark, the g after \xBF is no
    // hex digit, so the escape ends where it should.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no final newline", "gillcrest-preferences 1\na=1\nend 1"},
        {"CRLF", "gillcrest-preferences 1\r\na=1\r\nend 1\r\n"},
        {"byte-order mark", "\xEF\xBB\xBFgillcrest-preferences 1\na=1\nend 1\n"},
        {"all three", "\xEF\xBB\xBFgillcrest-preferences 1\r\na=1\r\nend 1"},
    };
    for (const auto& [what, content] : cases) {
        dir.write("preferences.txt", content);
        EXPECT_EQ(reload("a"), "1") << what;
    }
    // The four variants were read in turn from the same folder, so a single one taken for damaged
    // would leave a name here.
    EXPECT_TRUE(namesStartingWith("preferences.txt.damaged-").empty());
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideReportedAndTheBackupServes) {
    prefs.setDataFolder(dir.path());
    // Two flushes are needed to fill both files: the second puts level=2 in preferences.txt and
    // leaves level=1 as the backup. That is why the reload below gives "1" and not "2".
    prefs.setStringForKey("level", "1");
    ASSERT_TRUE(prefs.flush());
    prefs.setStringForKey("level", "2");
    ASSERT_TRUE(prefs.flush());
    dir.write("preferences.txt", "gillcrest-preferences 1\nlevel=2\n");  // the trailer is gone

    EXPECT_EQ(reload("level"), "1");
    std::vector<std::string> kept = namesStartingWith("preferences.txt.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(reef::FileUtils::readFile(dir.file(kept[0])), "gillcrest-preferences 1\nlevel=2\n");
    const std::vector<std::string>& notices = reef::Notices::getInstance().reported();
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices.front().find(kept[0]), std::string::npos) << notices.front();
}

TEST_F(SaveFileTest, TheOnlyCopyOfProgressIsNeverOverwrittenByAnEmptyStore) {
    // One entry but a trailer saying 7, where an accepted file with one entry says 1. There is no
    // backup either, so the reload finds nothing.
    const std::string damaged = "gillcrest-preferences 1\nlevel=9\nend 7\n";
    dir.write("preferences.txt", damaged);
    EXPECT_EQ(reload("level"), "none");
    // Two flushes, because the first could still leave the old text in the backup and only the
    // second would push it out.
    ASSERT_TRUE(prefs.flush());
    ASSERT_TRUE(prefs.flush());
    std::vector<std::string> kept = namesStartingWith("preferences.txt.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(reef::FileUtils::readFile(dir.file(kept[0])), damaged);
}

TEST_F(SaveFileTest, OneWriterAtATimeHoldsTheDataFolder) {
    std::string problem;
    std::unique_ptr<reef::FolderLock> first = reef::FolderLock::acquire(dir.file("data"), problem);
    ASSERT_NE(first, nullptr) << problem;
    // The lock also holds against a second attempt from the same process, which gets null and a
    // reason in problem.
    EXPECT_EQ(reef::FolderLock::acquire(dir.file("data"), problem), nullptr);
    EXPECT_NE(problem.find("another copy of the game"), std::string::npos) << problem;
    first.reset();
    // The returned lock is a temporary, so it is released again at the end of this statement.
    EXPECT_NE(reef::FolderLock::acquire(dir.file("data"), problem), nullptr) << problem;

    // A regular file stands where the folder should be; the attempt must fail and name it.
    dir.write("a file", "x");
    EXPECT_EQ(reef::FolderLock::acquire(dir.file("a file"), problem), nullptr);
    EXPECT_NE(problem.find("a file"), std::string::npos) << problem;
}

}  // namespace
