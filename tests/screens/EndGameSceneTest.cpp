// The results of a finished game: what it books into the account, what the screen shows and
// where its buttons and the back key lead.
#include "support/ScreenFixture.h"
#include "support/FixedToday.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/GameFlow.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "kit/QuestText.h"
#include "platform/AchievementHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "platform/VisibleRect.h"
#include "progress/DailyChallenge.h"
#include "progress/EnemyStat.h"
#include "progress/PlayerUpgradeBox.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "screens/EndGameBox.h"
#include "screens/EndGameRecords.h"
#include "screens/EndGameScene.h"
#include "screens/GameWonScene.h"
#include "screens/RatingHelper.h"

namespace {

using StoreValue = std::variant<bool, int, float>;
// A store key with its value. The type held by the variant decides which typed getter or setter is
// used, so a literal in the tables must have the stored type: 60.0f for a float key, not 60.
struct Setting {
    std::string key;
    StoreValue value;
};

// Survive is an ordinary game. The other two run a daily challenge and differ in the progress
// endGame gives its quest: 5 of 5 meals or 2 of 5.
enum class Mode { Survive, ChallengeComplete, ChallengeFailed };

// The game that has just ended.
struct FinishedGame {
    // The tables fill these fields by position, so their order is part of every case: {2500, 40,
    // 8, true} is 2500 experience, 40 meals, size 8, won. A field put in the middle would shift
    // the values without an error wherever the types still convert.
    int xp = 0;
    int meals = 0;
    int size = 1;
    bool won = false;
    Mode mode = Mode::Survive;
    // Cases that name no distance or time get these values, and some expectations rest on them:
    // the first game is expected to leave 60 seconds as the shortest time and 10 metres as the
    // longest swim.
    float metres = 10.0f;
    float seconds = 60.0f;
};

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

// A variant holds one alternative at a time, so exactly one of the three branches writes.
void write(const Setting& setting) {
    if (auto* b = std::get_if<bool>(&setting.value)) store().setBoolForKey(setting.key, *b);
    if (auto* i = std::get_if<int>(&setting.value)) store().setIntegerForKey(setting.key, *i);
    if (auto* f = std::get_if<float>(&setting.value)) store().setFloatForKey(setting.key, *f);
}

// Reads the key with the type of the expected value and returns it in the same variant, so that
// the two compare directly. A missing key comes back as false, 0 or 0.0f.
StoreValue read(const Setting& setting) {
    if (std::holds_alternative<bool>(setting.value)) return store().getBoolForKey(setting.key, false);
    if (std::holds_alternative<int>(setting.value)) return store().getIntegerForKey(setting.key, 0);
    return store().getFloatForKey(setting.key, 0.0f);
}

// The key that marks the rating question as asked on a day. The date must stay equal to the one
// SetUp fixes. Both keys stand above kBookingCases because objects at namespace scope in one file
// are initialised from top to bottom, and that table copies them.
const std::string kToday = RatingHelper::askedKey(2026, 3, 14);
const std::string kYesterday = RatingHelper::askedKey(2026, 3, 13);

class EndGameTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The signatures are in JNI form: openAchievement takes a string, submitScore a string and
        // an int, showRating nothing, and none of them returns a value. The names are the ones the
        // tests later count in the recorded calls.
        bridge.answer(AchievementHelper::mAchievementsClassName, "openAchievement", "(Ljava/lang/String;)V");
        bridge.answer(QuorvexLeaderboardHelper::mLeaderboardsClassName, "submitScore", "(Ljava/lang/String;I)V");
        bridge.answer(RatingHelper::mRatingClassName, "showRating", "()V");
        // The rating question depends on the date, so the day is pinned before any test body runs.
        // Tests that need another day call fixToday again.
        fixToday(2026, 3, 14);
    }
    void TearDown() override {
        // The clock is one shared object, so a day left fixed here would reach into the tests that
        // run afterwards.
        reef::Clock::getInstance().useSystemTime();
        ScreenFixture::TearDown();
    }

    // Leaves the state a game has at its end, without booking it; showResults does that. Settings
    // that must hold before the booking can be written before or after this call, except the ones
    // it writes itself, such as the meals, which it replaces.
    void endGame(const FinishedGame& played) {
        GameWriter state = GameWriter::forTests();
        state.setGameStarted(played.mode != Mode::Survive);  // a challenge's game is saved as started
        state.setCurrentXP(played.xp);
        state.setPlayerSize(played.size);
        state.setGameWon(played.won);
        // The booking cases need the number of meals, not their kinds, so the same meal is
        // repeated.
        state.setMeals(std::vector<reef::Vec2>(static_cast<std::size_t>(played.meals), reef::Vec2(1, 0)));
        store().setFloatForKey("stats_player_in_current_game_meters_swimmed", played.metres);
        store().setFloatForKey("stats_player_in_game_current_time", played.seconds);
        // The quest asks for five meals, so 5.0f completes it and 2.0f leaves three missing.
        if (played.mode != Mode::Survive) startChallenge(played.mode == Mode::ChallengeComplete ? 5.0f : 2.0f);
    }

    // A challenge of five meals, with some progress made.
    void startChallenge(float progress) {
        // The challenge belongs to 10 March while the fixed today is the 14th, so the chosen day
        // and the current day differ.
        DailyChallenge::chooseDay({2026, 3, 10});
        store().setBoolForKey("calendar_challange_started", true);
        QuestManager::getInstance()->m_currentQuest = Quest::create(1, "enemy", "1", 5);
        QuestManager::getInstance()->m_currentQuest->m_progress = progress;
    }

    // Books the game and shows its results, as the flow does.
    EndGameScene* showResults() {
        // Booking comes first because the scene is built from its outcome. Each call books the
        // stored game again, so a test that checks totals should call this once per game ended.
        EndGameRecords::Outcome outcome = GameFlow::bookGame();
        reef::Scene* scene = runScene(EndGameScene::scene(outcome));
        stepFrames(1);
        return static_cast<EndGameScene*>(scene->getChildren().front());
    }

    // Picks the labels of the "game" / "game_user" events that contain the given text and keeps
    // the order they were sent in, which lets a test compare order and number in one step.
    std::vector<std::string> gameUserLabels(const std::string& containing) const {
        std::vector<std::string> labels;
        for (const AnalyticsEvent& e : analyticsEvents())
            if (e.category == "game" && e.action == "game_user" && e.label.find(containing) != std::string::npos)
                labels.push_back(e.label);
        return labels;
    }

    // The first argument of each recorded openAchievement call, in calling order. std::get throws
    // if that argument is not a string, so a changed call fails the test instead of being passed
    // over.
    std::vector<std::string> openedAchievements() const {
        std::vector<std::string> opened;
        for (const BridgeRecorder::Call& call : bridge.calls)
            if (call.method == "openAchievement") opened.push_back(std::get<std::string>(call.args.at(0)));
        return opened;
    }

    // The volumes the sound was played at.
    std::vector<float> playedVolumes(const std::string& file) {
        // One entry per play call, so comparing with {1.0f} checks two things: the sound was
        // played exactly once, and at full volume.
        std::vector<float> volumes;
        for (const auto& call : audio().calls())
            if (call.what == "play" && call.file == file) volumes.push_back(call.volume);
        return volumes;
    }

    // The first button under root (depth first) whose normal picture is that file.
    static reef::MenuItemImage* buttonShowing(reef::Node* root, const std::string& picture) {
        // The picture is recognised by its texture pointer. This works because the texture cache
        // hands back the same texture for the same file name, and it means two buttons with one
        // picture cannot be told apart: the one met first wins. Null if there is none.
        auto* item = dynamic_cast<reef::MenuItemImage*>(root);
        if (item && item->getNormalImage()->getTexture() == reef::TextureCache::getInstance().addImage(picture))
            return item;
        for (reef::Node* child : root->getChildren())
            if (reef::MenuItemImage* found = buttonShowing(child, picture)) return found;
        return nullptr;
    }

    // Looks among the direct children, and gives null if no box is there.
    static EndGameBox* boxOf(EndGameScene* results) {
        for (reef::Node* child : results->getChildren())
            if (auto* box = dynamic_cast<EndGameBox*>(child)) return box;
        return nullptr;
    }

    // Takes the first label among the direct children, so the title has to come before other
    // labels of the scene, such as the one that says what was missing.
    reef::Label* title(EndGameScene* results) const {
        for (reef::Node* child : results->getChildren())
            if (auto* label = dynamic_cast<reef::Label*>(child)) return label;
        return nullptr;
    }
};

// --- the bookkeeping, one case per row --------------------------------------------------

struct BookingCase {
    // The name also becomes the test's name once everything but letters and digits is dropped, so
    // two cases must differ in more than spaces or punctuation.
    const char* name;
    FinishedGame game;
    std::vector<Setting> before;
    const char* title;
    const char* applause;
    std::vector<std::string> records;  // the "_record" events, in order
    // The level expected in the store afterwards. The test compares it with the level before the
    // game to decide whether the level button and its sound are due.
    int levelAfter;
    std::vector<int> achievements;  // serials opened
    bool rating;
    // Values checked in the store after the booking. Keys left out are not checked, so a case
    // names the ones it is about.
    std::vector<Setting> after;
};

// Records no ordinary game below beats, with the given settings on top.
std::vector<Setting> recordsHeld(std::vector<Setting> settings) {
    // These go in front and are written first, so a setting given by the case replaces the one
    // here if the keys match. The shortest time is a record when it falls, hence 1 second against
    // high values for the others. Equal is not better: the case with 5000 experience meets max_xp
    // exactly and still expects no record.
    settings.insert(settings.begin(), {{"max_xp", 5000},
                                       {"stats_player_in_game_max_meters_swimmed", 1000.0f},
                                       {"stats_player_in_game_max_time", 1000.0f},
                                       {"stats_player_in_game_min_time", 1.0f},
                                       {"max_fishes_eaten", 50},
                                       {"max_player_level", 8}});
    return settings;
}

// The order is the order of the events, since the test compares the whole list and not a set.
const char* const kAllRecords[] = {"max_game_xp_record",      "max_meters_swimmed_record", "max_time_in_game_record",
                                   "min_time_in_game_record", "max_fishes_eaten_record",   "max_player_size_record"};

// The experience values sit at the limits. The applause is mini at 299, small at 300 and 999, big
// at 1000. The rating question stays away at 100 and comes at 101. For levels, 499 in total gains
// none, while 400 + 1000 = 1400 is enough for two but gives one; the next 100 brings the second.
const std::vector<BookingCase> kBookingCases = {
    {"first game sets every record",
     {299, 3, 2},
     {},
     "You were eaten!",
     "sounds/clap_mini.mp3",
     {std::begin(kAllRecords), std::end(kAllRecords)},
     0,
     {},
     true,
     {{"total_xp", 299}, {"max_xp", 299}, {"stats_player_in_game_min_time", 60.0f}, {"max_fishes_eaten", 3},
      {"max_player_level", 2}, {"stats_player_in_game_max_meters_swimmed", 10.0f}}},
    {"equal results are no records",
     {300, 3, 2},
     {{"max_xp", 300}, {"stats_player_in_game_max_meters_swimmed", 10.0f}, {"stats_player_in_game_max_time", 60.0f},
      {"stats_player_in_game_min_time", 60.0f}, {"max_fishes_eaten", 3}, {"max_player_level", 2}},
     "You were eaten!",
     "sounds/clap_small.mp3",
     {},
     0,
     {},
     true,
     {{"max_xp", 300}, {"max_fishes_eaten", 3}}},
    {"worse results keep the records, a shorter game is the new shortest",
     {999, 1, 1, false, Mode::Survive, 5.0f, 30.0f},
     {{"max_xp", 2000}, {"stats_player_in_game_max_meters_swimmed", 50.0f}, {"stats_player_in_game_max_time", 100.0f},
      {"stats_player_in_game_min_time", 45.0f}, {"max_fishes_eaten", 9}, {"max_player_level", 5},
      {"player_level", 1}},
     "You were eaten!",
     "sounds/clap_small.mp3",
     {"min_time_in_game_record"},
     1,
     {},
     true,
     {{"max_xp", 2000}, {"stats_player_in_game_min_time", 30.0f}, {"stats_player_in_game_max_time", 100.0f},
      {"max_fishes_eaten", 9}, {"max_player_level", 5}, {"total_xp", 999}}},
    {"two thresholds passed in one game gain one level",
     {1000, 0, 1},
     recordsHeld({{"total_xp", 400}}),
     "You were eaten!",
     "sounds/clap_big.mp3",
     {},
     1,
     {52},
     true,
     {{"total_xp", 1400}}},
    {"the next game gains the next level; 100 experience asks no rating",
     {100, 0, 1},
     recordsHeld({{"total_xp", 1400}, {"player_level", 1}}),
     "You were eaten!",
     "sounds/clap_mini.mp3",
     {},
     2,
     {53},
     false,
     {{"total_xp", 1500}}},
    {"level 8 opens the last level achievement; 101 experience asks",
     {101, 0, 1},
     recordsHeld({{"total_xp", 12300}, {"player_level", 7}}),
     "You were eaten!",
     "sounds/clap_mini.mp3",
     {},
     8,
     {59},
     true,
     {}},
    {"level 9 opens no achievement",
     {200, 0, 1},
     recordsHeld({{"total_xp", 15200}, {"player_level", 8}}),
     "You were eaten!",
     "sounds/clap_mini.mp3",
     {},
     9,
     {},
     true,
     {}},
    {"short of the threshold no level",
     {499, 0, 1},
     recordsHeld({}),
     "You were eaten!",
     "sounds/clap_small.mp3",
     {},
     0,
     {},
     true,
     {{"total_xp", 499}}},
    {"the last level gains nothing more",
     {5000, 0, 1},
     recordsHeld({{"total_xp", 900000}, {"player_level", 30}}),
     "You were eaten!",
     "sounds/clap_big.mp3",
     {},
     30,
     {},
     true,
     {{"total_xp", 905000}}},
    {"a won game opens its achievement",
     {2500, 40, 8, true},
     recordsHeld({{"player_level", 5}}),
     "You won!",
     "sounds/clap_big.mp3",
     {},
     5,
     {61},
     true,
     {}},
    {"a challenge won is the challenge's: only the level's achievement opens",
     {2500, 40, 8, true, Mode::ChallengeComplete},
     recordsHeld({}),
     "Challenge complete!",
     "sounds/clap_big.mp3",
     {},
     1,
     {52},
     true,
     {{"total_xp", 2500}}},
    {"a failed challenge",
     {50, 0, 1, false, Mode::ChallengeFailed},
     recordsHeld({}),
     "Challenge failed",
     "sounds/clap_mini.mp3",
     {},
     0,
     {},
     false,
     {{"total_xp", 50}}},
    {"once answered no rating is asked",
     {400, 0, 1},
     recordsHeld({{"can_rate_app", false}}),
     "You were eaten!",
     "sounds/clap_small.mp3",
     {},
     0,
     {},
     false,
     {}},
    {"no second rating question on the same day",
     {400, 0, 1},
     recordsHeld({{kToday, true}}),
     "You were eaten!",
     "sounds/clap_small.mp3",
     {},
     0,
     {},
     false,
     {}},
    {"asked yesterday, asked again today",
     {400, 0, 1},
     recordsHeld({{kYesterday, true}}),
     "You were eaten!",
     "sounds/clap_small.mp3",
     {},
     0,
     {},
     true,
     {{kToday, true}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BookingCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const BookingCase& c, std::ostream* os) { *os << c.name; }

// The parameter is added here and not in EndGameTest, because that class also serves plain TEST_F
// tests, which have none.
class EndGameBookingTest : public EndGameTest, public ::testing::WithParamInterface<BookingCase> {};

TEST_P(EndGameBookingTest, BooksTheGameAndShowsWhatWasEarned) {
    const BookingCase& c = GetParam();
    for (const Setting& setting : c.before) write(setting);
    // Read after the case's settings are written and before the game is booked; later, the booking
    // will have changed both values.
    const int levelBefore = store().getIntegerForKey("player_level", 0);
    const int totalBefore = store().getIntegerForKey("total_xp", 0);
    endGame(c.game);
    EndGameScene* results = showResults();

    ASSERT_NE(title(results), nullptr);
    EXPECT_EQ(title(results)->getString(), c.title);
    EXPECT_EQ(playedVolumes(c.applause), std::vector<float>{1.0f});
    EXPECT_EQ(gameUserLabels("_record"), c.records);
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), totalBefore + c.game.xp);  // booked once
    EXPECT_EQ(store().getIntegerForKey("player_level", 0), c.levelAfter);
    std::vector<std::string> achievements;
    // The table holds short serials, the bridge receives identifiers, so the serials are
    // translated before comparing. In the table a gained level opens serial 51 + level: 52 for
    // level 1, 59 for level 8. Level 9 opens none, and a won ordinary game opens 61.
    for (int serial : c.achievements) achievements.push_back(GameServiceIds::identifier(serial));
    // Whole lists are compared, so an empty list in the table demands that no achievement was
    // opened.
    EXPECT_EQ(openedAchievements(), achievements);
    EXPECT_EQ(bridge.count("submitScore"), 1u);
    for (const Setting& expected : c.after) EXPECT_EQ(read(expected), expected.value) << expected.key;
    // The game is over: nothing can continue it and book it again.
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    // Reads as "if the question was asked, today is marked as asked". Nothing is demanded
    // otherwise, since the case about the same day has the mark from the start and expects no
    // question.
    EXPECT_TRUE(store().getBoolForKey(kToday, false) || !c.rating);

    EXPECT_EQ(results->getChildByTag(EndGameScene::RATING_BOX_TAG) != nullptr, c.rating);
    // While the rating box is open the menu under it is disabled, so a tap cannot leave the screen
    // past the question.
    EXPECT_EQ(results->getMenu()->isEnabled(), !c.rating);
    // A level counts as gained by comparing before and after: the case at level 30 gets 5000 more
    // experience, stays at 30 and must show no button.
    const bool levelGained = c.levelAfter != levelBefore;
    // The two steps stand on either side of the delay. 0.1 seconds before it the button must be
    // missing even if a level was gained; 0.2 seconds later, 0.1 past the delay, it must be there.
    stepSeconds(EndGameScene::kLevelUpDelay - 0.1f);
    EXPECT_EQ(results->getChildByTag(EndGameScene::LEVEL_BUTTON_MENU_TAG), nullptr);
    stepSeconds(0.2f);
    EXPECT_EQ(results->getChildByTag(EndGameScene::LEVEL_BUTTON_MENU_TAG) != nullptr, levelGained);
    EXPECT_EQ(playedVolumes("sounds/lvlup.mp3").size(), levelGained ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Results, EndGameBookingTest, ::testing::ValuesIn(kBookingCases),
                         [](const ::testing::TestParamInfo<BookingCase>& info) {
                             // GoogleTest accepts no spaces or punctuation in a parameter's name,
                             // so "a failed challenge" becomes "afailedchallenge".
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char may hold.
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// --- the sounds, the rating question across days, the ways out -------------------------

TEST_F(EndGameTest, WithTheMusicOffTheApplauseAndTheLevelUpAreSilent) {
    store().setBoolForKey("music_on", false);
    // 600 + 300 = 900 in total lifts the player from level 0, so the level-up sound is due. The
    // 300 of this game also select the small applause checked below.
    store().setIntegerForKey("total_xp", 600);
    endGame({300});
    showResults();
    stepSeconds(EndGameScene::kLevelUpDelay + 0.1f);
    // With the music off the sounds are still played, at volume 0. The check is therefore one
    // entry of 0.0f, not an empty list.
    EXPECT_EQ(playedVolumes("sounds/clap_small.mp3"), std::vector<float>{0.0f});
    EXPECT_EQ(playedVolumes("sounds/lvlup.mp3"), std::vector<float>{0.0f});
}

TEST_F(EndGameTest, TheRatingQuestionFollowsTheDaysAndTheAnswers) {
    // Plays a whole game on the given day of March. 101 experience is the least in the booking
    // cases that brings the question, so a missing box must come from the day or the answer and
    // not from a poor game.
    auto resultsOn = [&](int day) {
        fixToday(2026, 3, day);
        endGame({101});
        return showResults();
    };
    // Answers by tapping the button with that picture inside the rating box. The frame afterwards
    // gives the box time to go before the caller looks for it.
    auto answer = [&](EndGameScene* results, const char* picture) {
        stepSeconds(1.3f);  // grown to full size
        tap(buttonShowing(results->getChildByTag(EndGameScene::RATING_BOX_TAG), picture));
        stepFrames(1);
    };

    EndGameScene* first = resultsOn(14);
    ASSERT_NE(first->getChildByTag(EndGameScene::RATING_BOX_TAG), nullptr);
    answer(first, "rate_app/button_later.png");
    EXPECT_EQ(first->getChildByTag(EndGameScene::RATING_BOX_TAG), nullptr);
    EXPECT_TRUE(first->getMenu()->isEnabled());
    // "Later" leaves the permission in place; what holds the question back for the rest of the day
    // is the mark for the 14th.
    EXPECT_TRUE(store().getBoolForKey("can_rate_app", false));

    EXPECT_EQ(resultsOn(14)->getChildByTag(EndGameScene::RATING_BOX_TAG), nullptr);  // same day
    EndGameScene* later = resultsOn(15);
    ASSERT_NE(later->getChildByTag(EndGameScene::RATING_BOX_TAG), nullptr);
    answer(later, "rate_app/button_yes.png");
    EXPECT_EQ(bridge.count("showRating"), 1u);
    // "Yes" withdraws the permission, so the 20th brings no question although that day has no
    // mark.
    EXPECT_FALSE(store().getBoolForKey("can_rate_app", true));
    EXPECT_EQ(resultsOn(20)->getChildByTag(EndGameScene::RATING_BOX_TAG), nullptr);  // never again
}

TEST_F(EndGameTest, NoIsAnswerEnoughForGood) {
    endGame({101});
    EndGameScene* results = showResults();
    stepSeconds(1.3f);
    // Calls the answer's handler directly, without a tap on the button.
    RatingHelper::getInstance()->noCallback(results);
    EXPECT_FALSE(store().getBoolForKey("can_rate_app", true));
    EXPECT_EQ(bridge.count("showRating"), 0u);
    // A new date rules out the mark of the same day as the reason why no question appears.
    fixToday(2026, 4, 1);
    endGame({101});
    EXPECT_EQ(showResults()->getChildByTag(EndGameScene::RATING_BOX_TAG), nullptr);
}

TEST_F(EndGameTest, ReplayAfterAChallengeStartsItAgainFromZero) {
    endGame({250, 4, 3, false, Mode::ChallengeFailed});
    // 250 experience would bring the rating question, and its box would disable the menu that
    // holds the replay button.
    store().setBoolForKey("can_rate_app", false);
    store().setIntegerForKey("games_played", 3);
    EndGameScene* results = showResults();
    tap(results->getMenu()->getChildByTag(EndGameScene::REPLAY_TAG));
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"playNewGame"});
    EXPECT_EQ(analyticsLabels().back(), "end_game_restart");

    // The fixture's navigator only notes the visit and starts nothing, so the real flow is run by
    // hand to see what a replay does to the stored game.
    GameFlow flow;  // where the replay goes
    flow.playNewGame();
    EXPECT_EQ(store().getIntegerForKey("games_played", 0), 4) << "a game played again is a game played";
    EXPECT_TRUE(DailyChallenge::isRunning());
    // The same challenge goes on running while its progress falls from 2 to 0.
    EXPECT_FLOAT_EQ(DailyChallenge::quest()->m_progress, 0.0f);
    EXPECT_EQ(game().currentXP(), 0);
    EXPECT_TRUE(game().fishesEaten().empty());
    // The default is the opposite of the expected value, here and with -1 below. A key that was
    // never written would therefore fail the check instead of passing by its default.
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    EXPECT_EQ(store().getIntegerForKey("current_xp", -1), 0);
}

// A failed challenge says what it lacked, under the buttons, in every language; a complete one
// and an ordinary game say nothing of the kind.
TEST_F(EndGameTest, AFailedChallengeSaysWhatWasMissing) {
    store().setBoolForKey("can_rate_app", false);
    endGame({250, 4, 3, false, Mode::ChallengeFailed});  // 2 of 5 meals
    runInEveryLanguage([this](const std::string& language) {
        // The progress is set again on each pass, since showResults books the game once per
        // language and the text depends on this value.
        DailyChallenge::quest()->m_progress = 2.0f;
        EndGameScene* results = showResults();
        auto* missing = dynamic_cast<reef::Label*>(results->getChildByTag(EndGameScene::MISSING_TAG));
        ASSERT_NE(missing, nullptr) << language;
        EXPECT_EQ(missing->getString(), QuestText::missing(*DailyChallenge::quest()));
        // The comparison above uses the same function as the screen, so one language is also
        // checked against a literal: 5 - 2 = 3.
        if (language == "en") {
            EXPECT_EQ(missing->getString(), "Still missing: 3 fish");
        }
        expectInside(missing, results);
        // Y grows upwards, so the label's top edge has to be at or under the bottom edge of each
        // button.
        for (reef::Node* button : results->getMenu()->getChildren())
            EXPECT_LE(screenBox(missing).getMaxY(), screenBox(button).getMinY()) << language;
    });
    for (Mode mode : {Mode::ChallengeComplete, Mode::Survive}) {
        endGame({250, 4, 3, false, mode});
        EXPECT_EQ(showResults()->getChildByTag(EndGameScene::MISSING_TAG), nullptr);
    }
}

TEST_F(EndGameTest, MenuLeadsToTheMainMenu) {
    // 50 experience brings no rating question, which leaves the menu enabled for the tap.
    endGame({50});
    EndGameScene* results = showResults();
    tap(results->getMenu()->getChildByTag(EndGameScene::MENU_TAG));
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showMainMenu"});
    EXPECT_EQ(analyticsLabels().back(), "end_game_menu");
}

// The back key works while the rating question is open, saves, and never keeps the finished
// challenge's game as one to continue.
TEST_F(EndGameTest, BackSavesTheGameAsOver) {
    // 400 experience opens the rating box, so the key is pressed while the menu under the box is
    // disabled.
    endGame({400, 2, 2, false, Mode::ChallengeComplete});
    EndGameScene* results = showResults();
    ASSERT_NE(results->getChildByTag(EndGameScene::RATING_BOX_TAG), nullptr);
    store().setBoolForKey("game_started", true);  // whatever was set meanwhile
    pressBack();
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"saveGameAndShowMainMenu"});
    EXPECT_EQ(analyticsLabels().back(), "end_game");

    GameFlow flow;  // where the back key goes
    flow.saveGameAndShowMainMenu();
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    // Dropping the store in memory and loading again shows what was really saved, not what was
    // merely set. store() fetches the instance on each call, so it does not hold on to the one
    // dropped here.
    CloudSaveManager::resetForTests();  // what was saved
    store().loadFromCloud();
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 400);
}

class EndGameUpgradeTest : public EndGameTest {
protected:
    // Results with a level gained, the level button pressed once it shows.
    EndGameScene* openUpgrades() {
        // 600 + 50 = 650 in total is enough for the step from level 0 to 1, without which no level
        // button appears.
        store().setIntegerForKey("total_xp", 600);
        // Keeps the rating box away, so that the upgrade box is the one thing that can disable the
        // menu.
        store().setBoolForKey("can_rate_app", false);
        endGame({50});
        EndGameScene* results = showResults();
        stepSeconds(EndGameScene::kLevelUpDelay + 0.3f);
        reef::Node* buttons = results->getChildByTag(EndGameScene::LEVEL_BUTTON_MENU_TAG);
        // Without the button the results come back with no upgrade box on them. The tests check
        // for that box first, so they fail there and not on a null pointer here.
        if (!buttons) return results;
        tap(buttons->getChildren().front());
        stepSeconds(0.5f);
        return results;
    }
    static PlayerUpgradeBox* upgradeBoxOf(EndGameScene* results) {
        // Null both when nothing has the tag and when the tagged node is no PlayerUpgradeBox.
        return dynamic_cast<PlayerUpgradeBox*>(results->getChildByTag(EndGameScene::UPGRADE_BOX_TAG));
    }
};

TEST_F(EndGameUpgradeTest, TheLevelButtonOpensTheUpgradesAndClosingRemovesBoth) {
    EndGameScene* results = openUpgrades();
    PlayerUpgradeBox* box = upgradeBoxOf(results);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(results->getChildByTag(EndGameScene::UPGRADE_BOX_TAG)->getLocalZOrder(), 10);
    EXPECT_FALSE(results->getMenu()->isEnabled());  // nothing under the box reacts
    tap(buttonShowing(box, "images/game/buttons/close.png"));
    stepFrames(1);
    EXPECT_EQ(results->getChildByTag(EndGameScene::UPGRADE_BOX_TAG), nullptr);
    EXPECT_EQ(results->getChildByTag(EndGameScene::LEVEL_BUTTON_MENU_TAG), nullptr);
    EXPECT_TRUE(results->getMenu()->isEnabled());
    // Opening must appear somewhere in the events and closing must be the last, so other events
    // may lie between them.
    const std::vector<std::string> labels = analyticsLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "end_game_open_player"), labels.end());
    EXPECT_EQ(labels.back(), "end_game_close_player");
}

// The back key saves and leaves for the menu even with the upgrade box open.
TEST_F(EndGameUpgradeTest, BackSavesAndLeavesEvenWithTheUpgradeBoxOpen) {
    EndGameScene* results = openUpgrades();
    ASSERT_NE(upgradeBoxOf(results), nullptr);
    pressBack();
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"saveGameAndShowMainMenu"});
    EXPECT_EQ(analyticsLabels().back(), "end_game");
}

TEST_F(EndGameTest, TheResultsBoxShowsThisGame) {
    // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds, shown as 01:02:5.50: hours and minutes
    // are padded to two digits, the seconds are not.
    endGame({1234, 0, 3, false, Mode::Survive, 512.25f, 3725.5f});
    // Must come after endGame, which stores an empty list of meals here, and before showResults,
    // which builds the box from the stored values.
    GameWriter::forTests().setMeals({reef::Vec2(0, 0), reef::Vec2(2, 0), reef::Vec2(2, 0)});
    game().setStatsPlayerInGameBonusSlowEaten(2);
    EndGameScene* results = showResults();
    std::vector<std::string> texts;
    for (reef::Node* child : boxOf(results)->getChildren())
        if (auto* label = dynamic_cast<reef::Label*>(child)) texts.push_back(label->getString());
    auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(has("1234"));
    EXPECT_TRUE(has("Time: 01:02:5.50"));
    EXPECT_TRUE(has("Distance: 512.25m"));
    // The bottom line keeps off the two bubbles the box's picture draws in its lower right corner.
    EndGameBox* box = boxOf(results);
    for (reef::Node* child : box->getChildren()) {
        auto* label = dynamic_cast<reef::Label*>(child);
        // rfind with position 0 can match at the start alone, so this finds the line that begins
        // with "Distance". Its bounding box is in the coordinates of the parent, the box, and can
        // be compared with the box's width.
        if (label && label->getString().rfind("Distance", 0) == 0) {
            EXPECT_LE(label->getBoundingBox().getMaxX(), box->getContentSize().width - 60);
        }
    }
    EXPECT_TRUE(has("2\n"));  // slow bonus
    EXPECT_EQ(EndGameBox::formatTimeStats(59.999f), "00:00:60.00");
    EXPECT_EQ(EndGameBox::formatTimeStats(3725.5f), GameManager::formatTimeStats(3725.5f));
}

// --- the texts in every language ---------------------------------------------------------

class EndGameTextsTest : public EndGameTest {
protected:
    // Every text label under root, depth first.
    static void collectLabels(reef::Node* root, std::vector<reef::Label*>& labels) {
        // The root counts too, and a label comes before the labels below it. Callers that take
        // labels by index depend on this order.
        if (auto* label = dynamic_cast<reef::Label*>(root)) labels.push_back(label);
        for (reef::Node* child : root->getChildren()) collectLabels(child, labels);
    }
    static std::vector<reef::Label*> labelsUnder(reef::Node* root) {
        std::vector<reef::Label*> labels;
        collectLabels(root, labels);
        return labels;
    }
    // Builds the results directly from an outcome and books nothing, so it can run for each
    // language and window on the same stored game.
    void expectResultsFit() {
        using Result = EndGameRecords::Result;
        for (Result result : {Result::ChallengeComplete, Result::ChallengeNotComplete, Result::Won, Result::Lost}) {
            EndGameScene* results = static_cast<EndGameScene*>(
                runScene(EndGameScene::scene({result, true, true}))->getChildren().front());
            stepSeconds(EndGameScene::kLevelUpDelay + 0.3f);  // the rating box grown, the level button shown
            for (reef::Label* label : labelsUnder(results)) expectInside(label, results);
            EndGameBox* box = boxOf(results);
            expectInside(box, results);
            for (reef::Node* child : box->getChildren())  // counted up to the end
                if (auto* stat = dynamic_cast<EnemyStat*>(child))
                    for (int step = stat->getShownCount(); step < 8888; ++step) stat->tick(EnemyStat::kStepInterval);
            expectApartInside(drawnUnder(box), box);
            expectButtonsFit(results->getMenu());
            reef::Node* rating = results->getChildByTag(EndGameScene::RATING_BOX_TAG);
            ASSERT_NE(rating, nullptr);
            expectInside(rating, results);
            for (reef::Label* label : labelsUnder(rating)) expectInside(label, rating);
            for (reef::Node* child : rating->getChildren())
                if (dynamic_cast<reef::Menu*>(child)) expectButtonsFit(child);
            reef::Node* levelMenu = results->getChildByTag(EndGameScene::LEVEL_BUTTON_MENU_TAG);
            ASSERT_NE(levelMenu, nullptr);
            expectButtonsFit(levelMenu);
            // The level button with its warning icon lies on the screen, clear of the box, the title and the buttons.
            std::vector<const reef::Node*> screenParts = drawnUnder(levelMenu);
            // The line with the cause may be absent, so null entries are left out. The casts give
            // the three pointers the one type a braced list needs.
            for (const reef::Node* node : {static_cast<const reef::Node*>(box), static_cast<const reef::Node*>(title(results)),
                                           static_cast<const reef::Node*>(results->getChildByTag(EndGameScene::CAUSE_TAG))})
                if (node) screenParts.push_back(node);
            for (reef::Node* button : results->getMenu()->getChildren()) screenParts.push_back(button);
            // Checks pairs with at least one part of the level button. The box against the title,
            // for instance, is not compared here.
            expectApartInside(screenParts, results, drawnUnder(levelMenu).size());
        }

        runScene(GameWonScene::scene());
        stepFrames(1);
        reef::Node* won = runningScene()->getChildren().front();
        reef::Node* box = won->getChildByTag(GameWonScene::BOX_TAG);
        ASSERT_NE(box, nullptr);
        expectInside(box, won);
        std::vector<reef::Label*> texts = labelsUnder(box);
        // The index checks below rely on exactly two labels, the title first.
        ASSERT_EQ(texts.size(), 2u);
        for (reef::Label* label : texts) expectInside(label, box);
        EXPECT_GT(screenBox(texts[0]).getMinY(), screenBox(texts[1]).getMaxY());  // title above the advice
    }

    // The pictures and texts under root, each taken whole: a button or an enemy's counter
    // (picture and count) is one part, not its pieces.
    static std::vector<const reef::Node*> drawnUnder(reef::Node* root) {
        std::vector<const reef::Node*> parts;
        for (reef::Node* child : root->getChildren()) {
            if (dynamic_cast<EnemyStat*>(child)) {
                // The counter node itself is left out and its direct children stand in for it, so
                // its picture and its number are each measured against the rest.
                for (reef::Node* piece : child->getChildren()) parts.push_back(piece);
            } else if (dynamic_cast<reef::Menu*>(child)) {
                // A menu is a container without a picture of its own. Its box would count as
                // overlapping whatever lies in it, so its parts are taken instead.
                for (const reef::Node* part : drawnUnder(child)) parts.push_back(part);
            } else {
                parts.push_back(child);
                // An icon that sticks out of its button covers screen the button's own box does
                // not account for, so it is added as a further part. Sprites that lie within the
                // button, such as its own picture, add nothing and are skipped.
                if (dynamic_cast<reef::MenuItem*>(child))
                    for (reef::Node* piece : child->getChildren())
                        if (dynamic_cast<reef::Sprite*>(piece) && !isInside(piece, child)) parts.push_back(piece);
            }
        }
        return parts;
    }
    // Every part lies inside parent and no two overlap; with `firstCount`, only pairs that
    // hold one of the first parts are checked (the others may be checked elsewhere).
    void expectApartInside(const std::vector<const reef::Node*>& parts, const reef::Node* parent,
                           std::size_t firstCount = SIZE_MAX) const {
        // With the default each pair is compared once. With firstCount 2 and five parts, the first
        // is compared with four others and the second with three, 7 pairs instead of 10. Lying
        // inside the parent is checked for each part either way.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            expectInside(parts[i], parent);
            for (std::size_t j = i + 1; j < parts.size() && i < firstCount; ++j) {
                if (parts[j]->getParent() == parts[i]) continue;  // a button's own icon
                const reef::Rect a = screenBox(parts[i]);
                const reef::Rect b = screenBox(parts[j]);
                // Being clear on one side is enough. Half a unit of overlap is allowed for
                // rounding: a right edge at 100.4 against a left edge at 100 still counts as
                // apart, one at 100.6 does not.
                const bool apart = a.getMaxX() <= b.getMinX() + 0.5f || b.getMaxX() <= a.getMinX() + 0.5f ||
                                   a.getMaxY() <= b.getMinY() + 0.5f || b.getMaxY() <= a.getMinY() + 0.5f;
                EXPECT_TRUE(apart) << describe(parts[i]) << " overlaps " << describe(parts[j]);
            }
        }
    }
    // Names a part in a failure message by its text, or as "picture" if it is no label, with
    // position and size cut to whole numbers.
    static std::string describe(const reef::Node* node) {
        const reef::Rect box = screenBox(node);
        const auto* label = dynamic_cast<const reef::Label*>(node);
        return (label ? "\"" + label->getString() + "\"" : std::string("picture")) + " at (" +
               std::to_string(int(box.getMinX())) + ", " + std::to_string(int(box.getMinY())) + ") " +
               std::to_string(int(box.size.width)) + "x" + std::to_string(int(box.size.height));
    }

    // Each button's label lies on its button, and no two buttons of the menu overlap.
    void expectButtonsFit(reef::Node* menu) const {
        // Unlike expectApartInside this allows no half unit: buttons whose boxes intersect at all
        // fail.
        const std::vector<reef::Node*>& buttons = menu->getChildren();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (reef::Label* label : labelsUnder(buttons[i])) expectInside(label, buttons[i]);
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(screenBox(buttons[i]).intersectsRect(screenBox(buttons[j])));
        }
    }
};

// In a landscape and a portrait window.
TEST_F(EndGameTextsTest, EveryTextFitsItsPlaceInEveryLanguage) {
    // Values chosen for their width: 359999 seconds are 99 hours, 59 minutes and 59 seconds, the
    // longest time with two-digit hours.
    endGame({987654, 0, 8, false, Mode::Survive, 123456.78f, 359999.0f});
    // Four-digit counts side by side, for the enemies and the bonuses.
    std::vector<reef::Vec2> meals(8888, reef::Vec2(2, 0));
    meals.insert(meals.end(), 8888, reef::Vec2(3, 0));
    // Set after endGame, which would otherwise replace the meals with its own empty list.
    GameWriter::forTests().setMeals(std::move(meals));
    game().setStatsPlayerInGameBonusImmortalityEaten(8888);
    game().setStatsPlayerInGameBonusSpeedEaten(8888);
    game().setStatsPlayerInGameBonusSlowEaten(8888);
    game().setStatsPlayerInGameBonusDeathEaten(8888);
    GameWriter::forTests().setDeath(GameManager::Death::Harpoon);  // the longest cause in most languages
    for (reef::Size window : {reef::Size(1366, 768), reef::Size(768, 1024)}) {
        SCOPED_TRACE(window.width > window.height ? "landscape" : "portrait");
        // The window is sized before the scenes are built, so each layout is made for the size it
        // is measured in.
        setFrameSize(window);
        runInEveryLanguage([&](const std::string&) { expectResultsFit(); });
    }
}

// The won screen's picture reaches both sides of a wide window, built wide or widened while shown,
// and shows its whole height.
TEST_F(EndGameTest, TheWonScreenCoversTheWidthOfEveryWindow) {
    for (const reef::Size& window : {reef::Size(1366, 768), reef::Size(2560, 1080), reef::Size(3840, 1080)}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        setFrameSize(window);
        runScene(GameWonScene::scene());
        stepFrames(1);
        // Looks the picture up anew on each call, so no pointer is kept across the size changes
        // below.
        auto background = [this] { return runningScene()->getChildren().front()->getChildByTag(GameWonScene::BACKGROUND_TAG); };
        EXPECT_TRUE(coversScreen(background())) << "built for the window";
        // Going through the narrow window first makes the second call a real widening of a scene
        // already shown. For the 1366x768 case both calls set the same size.
        setFrameSize(reef::Size(1366, 768));
        setFrameSize(window);
        EXPECT_TRUE(coversScreen(background())) << "widened while shown";
        EXPECT_NEAR(screenBox(background()).size.height, VisibleRect::getVisibleRect().size.height, 0.5f);
    }
}

TEST_F(EndGameTest, TheWonScreenLeadsToTheResultsAfterThreeSeconds) {
    runScene(GameWonScene::scene());
    // The middle of a 1366x768 window, a touch that would count if the picture reacted to one.
    tapAt(reef::Vec2(683, 384));
    pressBack();
    // Stops 0.1 seconds short of the end; the 0.2 seconds further down then carry it past. One
    // visit in the list also shows that the earlier touch and key were not merely delayed.
    stepSeconds(GameWonScene::kShowSeconds - 0.1f);
    EXPECT_TRUE(navigator.visits.empty());  // no key or touch hurries it
    stepSeconds(0.2f);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showEndOfGame"});
    EXPECT_EQ(analyticsLabels().front(), "GameWonScene");
}

}  // namespace
