// Two computers on one synchronised cloud folder: each game process (the game's store and the
// desktop platform side, saving on the writer's thread) plays its rounds and saves as the game
// does, at the same time as the other; at the end nothing either of them made is lost. And
// the merge rules one by one, with the conflict copies a synchroniser leaves.
#include "data/CloudSaveManager.h"
#include "data/ProgressMerge.h"
#include "localplatform/LocalPlatform.h"
#include "reef/FileUtils.h"
#include "reef/Notices.h"
#include "reef/SaveWriter.h"
#include "reef/UserDefault.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class CloudMergeTest : public GameDataFixture {
protected:
    // This process as a computer whose data folder is folder, cloud saves on.
    void becomeComputer(const std::string& folder) {
        reef::UserDefault& preferences = reef::UserDefault::getInstance();
        preferences.setDataFolder(folder);
        preferences.setIntegerForKey("cloudsaves_enabled", 1);
        localplatform::LocalPlatformOptions options;
        options.dataDir = folder;
        options.cloudDir = cloudDir.path();
        options.useDesktopTools = false;
        localplatform::registerPlatformServices(options);
        CloudSaveManager::resetForTests();
        store().loadFromCloud();
        store().setHoldsSavedProgress();
    }
    static CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
    // The cloud folder's snapshot, read into a fresh store.
    std::string cloudSnapshot() const { return reef::FileUtils::readFile(cloudDir.file("snapshot.txt")); }

    TempDir cloudDir;
    TempDir otherDir;
};

// The two computers play at the same time but quit one after the other, as players do: the
// second one's rounds end, then the first one quits, then the second. (Quitting at the same
// millisecond as the other computer's save is what the synchroniser's conflict copies are for.)
struct QuitInTurn {
    int secondPlayed[2];  // the second computer's rounds are over
    int firstQuit[2];     // the first computer has quit
};

void tell(int fd) {
    const char mark = 1;
    ASSERT_EQ(::write(fd, &mark, 1), 1);
}
// Returns when told, or when the other computer has ended without telling (it holds the only
// other end of the pipe, so the read then sees its end).
void waitFor(int fd) {
    char mark = 0;
    ASSERT_GE(::read(fd, &mark, 1), 0);
}

// Each round adds to the shared totals, to a counter of this computer's own, unlocks an
// achievement and finishes a day of its own, and saves, as the game saves after each growth.
[[noreturn]] void playRounds(int computer, int rounds, const std::string& finalFile, const QuitInTurn& turn) {
    std::mt19937 random(static_cast<unsigned>(computer * 7919 + 1));
    reef::SaveWriter::getInstance().start();
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    const std::string own = "computer" + std::to_string(computer);
    for (int round = 1; round <= rounds; ++round) {
        store.setIntegerForKey("total_xp", store.getIntegerForKey("total_xp", 0) + 1 + int(random() % 50));
        store.setIntegerForKey("games_played", store.getIntegerForKey("games_played", 0) + 1);
        store.setIntegerForKey("rounds_of_" + own, round);
        store.setBoolForKey("achievement_" + own + "_" + std::to_string(round), true);
        store.setBoolForKey("calendar_challange_finished2027_" + std::to_string(computer) + "_" + std::to_string(round), true);
        // A shorter game than the record is the new record, as the results book it.
        const float time = 500.0f - float(round) - float(computer);
        if (time < store.getFloatForKey("stats_player_in_game_min_time", 1e9f))
            store.setFloatForKey("stats_player_in_game_min_time", time);
        store.saveToCloud();
        usleep(random() % 1500);
    }
    // As the game ends: every save on disk, another computer's merged in.
    reef::SaveWriter::getInstance().stop();
    if (computer == 0) {
        waitFor(turn.secondPlayed[0]);
    } else {
        tell(turn.secondPlayed[1]);
        waitFor(turn.firstQuit[0]);
    }
    for (int i = 0; i < 5 && store.cloudChangedSinceSaved(); ++i) store.saveToCloud();
    reef::FileUtils::writeFileAtomically(finalFile, store.serializeToString());
    if (computer == 0) tell(turn.firstQuit[1]);
    _exit(reef::SaveWriter::getInstance().failedFiles().empty() ? 0 : 1);
}

TEST_F(CloudMergeTest, TwoComputersPlayingAtOnceLoseNothing) {
    constexpr int kRounds = 200;
    const std::string folders[] = {dataDir.path(), otherDir.path()};
    QuitInTurn turn{};
    ASSERT_EQ(pipe(turn.secondPlayed), 0);
    ASSERT_EQ(pipe(turn.firstQuit), 0);
    std::vector<pid_t> computers;
    for (int computer = 0; computer < 2; ++computer) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each computer keeps only its own ends of the two pipes.
            ::close(computer == 0 ? turn.secondPlayed[1] : turn.secondPlayed[0]);
            ::close(computer == 0 ? turn.firstQuit[0] : turn.firstQuit[1]);
            becomeComputer(folders[computer]);
            playRounds(computer, kRounds, dataDir.file("final" + std::to_string(computer)), turn);
        }
        computers.push_back(pid);
    }
    for (int fd : {turn.secondPlayed[0], turn.secondPlayed[1], turn.firstQuit[0], turn.firstQuit[1]}) ::close(fd);
    for (pid_t pid : computers) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a computer's last save failed";
    }
    CloudSaveManager::resetForTests();
    CloudSaveManager& cloud = store();
    cloud.deserialize(cloudSnapshot());
    const std::string cloudText = cloud.serializeToString();
    for (int computer = 0; computer < 2; ++computer) {
        SCOPED_TRACE("computer " + std::to_string(computer));
        const std::string own = "computer" + std::to_string(computer);
        EXPECT_EQ(store().getIntegerForKey(std::string_view("rounds_of_" + own)), kRounds);
        for (int round = 1; round <= kRounds; ++round) {
            ASSERT_TRUE(store().getBoolForKey(std::string_view("achievement_" + own + "_" + std::to_string(round))).value_or(false))
                << "achievement of round " << round << " lost";
        }
        // What this computer held at its end: the cloud holds at least as much of every total.
        CloudSaveManager::resetForTests();
        store().deserialize(reef::FileUtils::readFile(dataDir.file("final" + std::to_string(computer))));
        const int xp = store().getIntegerForKey(std::string_view("total_xp")).value_or(-1);
        const int games = store().getIntegerForKey(std::string_view("games_played")).value_or(-1);
        CloudSaveManager::resetForTests();
        store().deserialize(cloudText);
        EXPECT_GE(store().getIntegerForKey(std::string_view("total_xp")).value_or(0), xp);
        EXPECT_GE(store().getIntegerForKey(std::string_view("games_played")).value_or(0), games);
        EXPECT_GE(games, kRounds);
    }
    EXPECT_EQ(store().getFloatForKey(std::string_view("stats_player_in_game_min_time")), 500.0f - kRounds - 1);
}

TEST_F(CloudMergeTest, TheRulesKeepTheBestOfBothAndThisComputersChoices) {
    becomeComputer(dataDir.path());
    store().deserialize(
        "music_on:1,tutorial_move:1,game_started:1,;total_xp:100,player_size:5,game_saved_at:2000,time_started:50,;"
        "stats_player_in_game_min_time:90,;;language:de,fishes_eated:1%2C2,;%");
    const std::string other =
        "music_on:0,enemy_known_4:1,tutorial_move:0,game_started:0,;total_xp:300,player_size:2,game_saved_at:1000,"
        "time_started:40,player_level:7,;stats_player_in_game_min_time:70,;;language:fr,fishes_eated:,;";
    ProgressMerge::mergeInto(store(), other);
    EXPECT_EQ(store().serializeToString(),
              "enemy_known_4:1,game_started:1,music_on:1,tutorial_move:1,;game_saved_at:2000,player_level:7,"
              "player_size:5,time_started:40,total_xp:300,;stats_player_in_game_min_time:70,;;fishes_eated:1%2C2,"
              "language:de,;%");
    // A game saved later on the other computer is the one in progress.
    ProgressMerge::mergeInto(store(), "game_started:0,;player_size:2,game_saved_at:3000,;;;fishes_eated:,;");
    EXPECT_EQ(store().getIntegerForKey(std::string_view("player_size")), 2);
    EXPECT_EQ(store().getBoolForKey(std::string_view("game_started")), false);
    EXPECT_EQ(store().getStringForKey(std::string_view("fishes_eated")), "");
    EXPECT_EQ(store().getStringForKey(std::string_view("language")), "de");
}

TEST_F(CloudMergeTest, ConflictCopiesAreMergedAtStartAndPutAside) {
    reef::FileUtils::writeFileAtomically(cloudDir.file("snapshot.txt"), ";total_xp:10,;;;;");
    reef::FileUtils::writeFileAtomically(cloudDir.file("snapshot (conflicted copy 2027-01-01).txt"), ";total_xp:70,;;;;");
    reef::FileUtils::writeFileAtomically(cloudDir.file("snapshot.sync-conflict-20270101-1.txt"), "achievement_a:1,;;;;;");
    becomeComputer(dataDir.path());
    EXPECT_EQ(store().getIntegerForKey(std::string_view("total_xp")), 70);
    EXPECT_EQ(store().getBoolForKey(std::string_view("achievement_a")), true);
    EXPECT_EQ(cloudSnapshot(), store().serializeToString()) << "the merge was not saved";
    EXPECT_TRUE(std::filesystem::exists(cloudDir.file("merged-conflicts/snapshot (conflicted copy 2027-01-01).txt")));
    EXPECT_FALSE(std::filesystem::exists(cloudDir.file("snapshot.sync-conflict-20270101-1.txt")));
    EXPECT_EQ(reef::Notices::getInstance().reported(),
              std::vector<std::string>{"Progress from another computer was merged with this one's."});
}

TEST_F(CloudMergeTest, AStaleComputerMergesInsteadOfOverwritingAndKeepsTheOtherVersion) {
    reef::FileUtils::writeFileAtomically(cloudDir.file("snapshot.txt"), ";total_xp:1000,;;;;");
    becomeComputer(dataDir.path());
    // The other computer saves 2000 meanwhile; this one, started earlier, saves its 1000 + 5.
    reef::FileUtils::writeFileAtomically(cloudDir.file("snapshot.txt"), ";total_xp:2000,;;;;");
    store().setIntegerForKey("total_xp", 1005);
    store().saveToCloud();
    EXPECT_EQ(cloudSnapshot(), ";total_xp:2000,;;;;");
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cloudDir.path()))
        kept += entry.path().filename().string().rfind("snapshot.txt.another-computer-", 0) == 0;
    EXPECT_EQ(kept, 1);
}

}  // namespace
