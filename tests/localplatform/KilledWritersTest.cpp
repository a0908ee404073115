// Writers killed with SIGKILL at random moments, alone or two at once on one folder, leave
// every save file whole: the preferences, the snapshot and the backup of each hold one
// version that some writer wrote completely, never a mix or a torn end.
#include "localplatform/SavedGamesFolder.h"
#include "reef/FileUtils.h"
#include "reef/SaveWriter.h"
#include "reef/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Version v of writer w: a payload large enough that kills land inside writes and renames,
// whose every byte follows from (w, v).
std::string payloadFor(int writer, long version) {
    return std::string(192 * 1024 + version % 4096, static_cast<char>('a' + (writer * 7 + version) % 26));
}

// The text of one version and its check, for one kind of save file.
struct SaveKind {
    const char* name;
    const char* file;
    std::function<void(const std::string& folder, int writer)> writeForever;
    std::function<bool(const std::string& bytes)> isWholeVersion;
};

bool wholeSnapshot(const std::string& bytes) {
    int writer = 0;
    long version = 0;
    int used = 0;
    if (std::sscanf(bytes.c_str(), "s:writer:%d,version:%ld,payload:%n", &writer, &version, &used) != 2) return false;
    return bytes.substr(static_cast<std::size_t>(used)) == payloadFor(writer, version) + ",;";
}

bool wholePreferences(const std::string& bytes) {
    auto values = reef::UserDefault::parseFile(bytes);
    if (!values || !values->count("writer") || !values->count("version")) return false;
    return values->at("payload") == payloadFor(std::stoi(values->at("writer")), std::stol(values->at("version")));
}

[[noreturn]] void writeSnapshotsForever(const std::string& folder, int writer) {
    localplatform::SavedGamesFolder saves(folder);
    saves.loadSnapshot();
    for (long version = 0;; ++version) {
        std::string snapshot = "s:writer:" + std::to_string(writer) + ",version:" + std::to_string(version) +
                               ",payload:" + payloadFor(writer, version) + ",;";
        // The other writer's snapshot is never written over unread: read it, as the game does
        // before it merges, and save again.
        if (saves.writeData(snapshot)) continue;
        if (!saves.snapshotChanged()) _exit(1);
        saves.loadSnapshot();
    }
}

const SaveKind kKinds[] = {
    {"preferences", "preferences.txt",
     [](const std::string& folder, int writer) {
         reef::UserDefault& preferences = reef::UserDefault::getInstance();
         preferences.setDataFolder(folder);
         for (long version = 0;; ++version) {
             preferences.setStringForKey("writer", std::to_string(writer));
             preferences.setStringForKey("version", std::to_string(version));
             preferences.setStringForKey("payload", payloadFor(writer, version));
             if (!preferences.flush()) _exit(1);
         }
     },
     wholePreferences},
    {"snapshot", "snapshot.txt",
     [](const std::string& folder, int writer) {
         writeSnapshotsForever(folder, writer);
     },
     wholeSnapshot},
    // As the game saves: on the writer's thread, a newer save replacing one not begun yet.
    {"snapshot_in_background", "snapshot.txt",
     [](const std::string& folder, int writer) {
         reef::SaveWriter::getInstance().start();
         writeSnapshotsForever(folder, writer);
     },
     wholeSnapshot},
};

struct CrashCase {
    const SaveKind* kind;
    int writers;
};

class KilledWritersTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(KilledWritersTest, EverySaveFileIsAWholeVersion) {
    const SaveKind& kind = *GetParam().kind;
    const int writerCount = GetParam().writers;
    constexpr int kRounds = 60;
    TempDir dir;
    // The kill times are random: the seed is printed, and named in any failure, to replay one.
    const unsigned seed = std::random_device{}();
    std::printf("[ seed     ] %u\n", seed);
    SCOPED_TRACE("kill times from seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int kills = 0;
    int torn = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<pid_t> writers;
        for (int w = 0; w < writerCount; ++w) {
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) kind.writeForever(dir.path(), w);
            writers.push_back(pid);
        }
        int failedSaves = 0;
        for (pid_t pid : writers) {
            usleep(std::uniform_int_distribution<useconds_t>(0, 15000)(random));
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            failedSaves += !WIFSIGNALED(status);
            ++kills;
        }
        ASSERT_EQ(failedSaves, 0) << "a writer's save failed in round " << round;
        for (const std::string& name : {std::string(kind.file), std::string(kind.file) + ".bak"}) {
            reef::FileUtils::SaveFileRead read = reef::FileUtils::readSaveFile(dir.file(name));
            if (read.status == reef::FileUtils::SaveFileRead::Status::missing) continue;  // killed before its first
            bool whole = read.status == reef::FileUtils::SaveFileRead::Status::ok && kind.isWholeVersion(read.bytes);
            torn += !whole;
            EXPECT_TRUE(whole) << name << " after round " << round;
        }
    }
    std::cout << kind.name << ", " << writerCount << " writer(s): " << kills << " kills, " << torn << " torn files\n";
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledWritersTest,
                         ::testing::Values(CrashCase{&kKinds[0], 1}, CrashCase{&kKinds[0], 2}, CrashCase{&kKinds[1], 1},
                                           CrashCase{&kKinds[1], 2}, CrashCase{&kKinds[2], 1},
                                           CrashCase{&kKinds[2], 2}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                             return std::string(info.param.kind->name) + (info.param.writers == 1 ? "_OneWriter" : "_TwoWriters");
                         });

}  // namespace
