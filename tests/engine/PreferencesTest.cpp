// The device-local preferences: what is flushed comes back, a file that is not whole reads
// as empty, and a save killed at any moment leaves the old file or the new one.
#include "reef/FileUtils.h"
#include "reef/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    ~PreferencesTest() override {
        prefs.clearForTests();
        prefs.setDataFolder("");
    }
    reef::UserDefault& prefs = reef::UserDefault::getInstance();
    TempDir dir;
};

TEST_F(PreferencesTest, AwkwardKeysAndValuesComeBackAfterReload) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"data", "b:1,;i:-5,;f:0.25,;;s:a:b,;"},
        {"with=equals", "x=y=z"},
        {"line\nbreak", "two\nlines\r\n"},
        {"back\\slash", "\\n is not a newline\\"},
        {"end 1", "a key that looks like the trailer"},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"", "empty key"},
        {"empty value", ""},
    };
    prefs.setDataFolder(dir.path());
    for (const auto& [key, value] : cases) prefs.setStringForKey(key, value);
    prefs.setIntegerForKey("cloudsaves_enabled", -7);
    prefs.setBoolForKey("translate_askAgain", true);
    ASSERT_TRUE(prefs.flush());

    prefs.clearForTests();
    prefs.setDataFolder(dir.path());
    for (const auto& [key, value] : cases) EXPECT_EQ(prefs.getStringForKey(key, "?"), value) << key;
    EXPECT_EQ(prefs.getIntegerForKey("cloudsaves_enabled", 0), -7);
    EXPECT_TRUE(prefs.getBoolForKey("translate_askAgain", false));
    EXPECT_EQ(prefs.getIntegerForKey("missing", 42), 42);
    EXPECT_EQ(prefs.getIntegerForKey("data", 3), 3);  // not a number: the default
}

TEST_F(PreferencesTest, AFileThatIsNotWholeReadsAsEmpty) {
    const std::vector<std::string> files = {
        "gillcrest-preferences 1\na=1\n",                  // no trailer: torn
        "gillcrest-preferences 1\na=1\nend 2\n",           // count does not match
        "gillcrest-preferences 1\na=1\nend 1\nb=2\n",      // text after the trailer
        "gillcrest-preferences 1\na\\q=1\nend 1\n",        // unknown escape
        "gillcrest-preferences 1\nno separator\nend 1\n",  // entry without '='
        "other-format 1\na=1\nend 1\n",
        "-preferences 1\na=1\nend 1\n",                   // no name
        "",
    };
    for (const std::string& content : files) {
        dir.write("preferences.txt", content);
        prefs.setDataFolder(dir.path());
        EXPECT_EQ(prefs.getStringForKey("a", "none"), "none") << content;
    }
}

// Files the game wrote before the engine wrote its own name in the header stay readable.
TEST_F(PreferencesTest, AFileUnderAnotherNameStillReads) {
    dir.write("preferences.txt", "gillcrest-preferences 1\na=1\nend 1\n");
    prefs.setDataFolder(dir.path());
    EXPECT_EQ(prefs.getStringForKey("a", "none"), "1");
}

TEST_F(PreferencesTest, FlushWithoutAFolderWritesNothing) {
    prefs.setDataFolder("");
    prefs.setStringForKey("data", "x");
    EXPECT_FALSE(prefs.flush());
}

std::string payloadFor(long version) {
    // Large enough that a save takes a while, so kills land inside writes and renames.
    return std::string(256 * 1024, static_cast<char>('a' + version % 26)) + std::to_string(version);
}

TEST_F(PreferencesTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    prefs.setDataFolder(dir.path());
    prefs.setStringForKey("version", "0");
    prefs.setStringForKey("payload", payloadFor(0));
    ASSERT_TRUE(prefs.flush());

    // The kill times are random: the seed is printed, and named in any failure, to replay one.
    const unsigned seed = std::random_device{}();
    std::printf("[ seed     ] %u\n", seed);
    SCOPED_TRACE("kill times from seed " + std::to_string(seed));
    std::mt19937 random(seed);
    long lastVersion = 0;
    for (int round = 0; round < 30; ++round) {
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (long version = lastVersion + 1;; ++version) {
                prefs.setStringForKey("version", std::to_string(version));
                prefs.setStringForKey("payload", payloadFor(version));
                if (!prefs.flush()) _exit(1);
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own";

        prefs.setDataFolder(dir.path());
        std::string versionText = prefs.getStringForKey("version", "");
        ASSERT_FALSE(versionText.empty()) << "round " << round << ": the file did not parse";
        long version = std::stol(versionText);
        EXPECT_GE(version, lastVersion);
        EXPECT_EQ(prefs.getStringForKey("payload", ""), payloadFor(version)) << "round " << round;
        lastVersion = version;
    }
}

}  // namespace
