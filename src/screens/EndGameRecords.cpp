/*
 * Turns the state of a finished game into lasting account values, in a fixed order: result,
 * experience, level, records, rating day. The level step reads the total that the experience step
 * has just raised, so those two must not change places. A second call for the same game would add
 * its experience again. What the screen needs to know comes back in the Outcome, while analytics,
 * achievements and the leaderboard are informed along the way.
 */
#include "screens/EndGameRecords.h"

#include "data/CloudSaveManager.h"
#include "data/ExperienceCurve.h"
#include "data/GameManager.h"
#include "platform/AchievementHelper.h"
#include "platform/AnalyticsHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "progress/DailyChallenge.h"
#include "screens/RatingHelper.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr int kGameWonSerial = GameServiceIds::kGameWonSerial;
constexpr int kLevelSerialBase = GameServiceIds::kLevelSerialBase;
constexpr int kLastLevelWithAchievement = GameServiceIds::kLastLevelWithAchievement;
// The rating question needs a game worth more than this.
constexpr int kRatingExperience = 100;

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

void logGameUser(const char* label) { AnalyticsHelper::logEvent("game", "game_user", label); }
void logGameUser(const char* label, std::int64_t value) { AnalyticsHelper::logEvent("game", "game_user", label, value); }

// Store values are outside input: a float reported as a whole number is kept in range.
std::int64_t whole(float value) {
    // Written as a negated comparison so that NaN ends here too, along with zero and negative
    // values.
    if (!(value > 0.0f)) return 0;
    // The fraction is dropped, so 12.9 is reported as 12. The bound is tested before the cast,
    // because converting a float that is out of range is undefined.
    return value < 2.0e9f ? static_cast<std::int64_t>(value) : 2000000000;
}

void openAchievement(int serial) {
    std::string identifier = GameServiceIds::identifier(serial);
    // A serial without an identifier is skipped silently.
    if (!identifier.empty()) AchievementHelper::openAchievement(identifier);
}

// Keeps value under key when it beats the record there, and reports the new record.
void keepHigherFloat(const FloatKey& key, float value, const char* recordLabel) {
    // An equal value leaves the record alone, and so does NaN, for which the comparison is false.
    if (!(value > store().get(key))) return;
    logGameUser(recordLabel, whole(value));
    store().set(key, value);
}

void keepHigherInt(const IntKey& key, int value, const char* recordLabel) {
    if (!(value > store().get(key))) return;
    logGameUser(recordLabel, value);
    store().set(key, value);
}

}  // namespace

EndGameRecords::Outcome EndGameRecords::book(const reef::LocalDate& today) {
    Outcome outcome;
    outcome.result = bookResult();
    const int experience = game().currentXP();
    bookExperience(experience);
    // Needs the total already raised by bookExperience.
    outcome.levelGained = bookLevel();
    bookRecords();
    outcome.askRating = bookRatingDay(experience, today);
    return outcome;
}

const char* EndGameRecords::applauseFor(int experience) {
    // Three bands: up to 299, 300 to 999, and 1000 or more.
    if (experience <= 299) return "sounds/clap_mini.mp3";
    if (experience >= 1000) return "sounds/clap_big.mp3";
    return "sounds/clap_small.mp3";
}

EndGameRecords::Result EndGameRecords::bookResult() {
    // Winning earns its achievement in an ordinary game; a daily challenge's result is the challenge's.
    if (DailyChallenge::isRunning()) {
        const bool complete = DailyChallenge::isQuestComplete();
        logGameUser(complete ? "challenge_complete" : "challenge_not_complete");
        return complete ? Result::ChallengeComplete : Result::ChallengeNotComplete;
    }
    if (!game().isGameWon()) {
        logGameUser("game_lost");
        return Result::Lost;
    }
    openAchievement(kGameWonSerial);
    logGameUser("game_won");
    return Result::Won;
}

void EndGameRecords::bookExperience(int experience) {
    logGameUser("game_xp", experience);
    // Added in 64 bits, since the sum may pass the int range. A total of 2147483600 plus 100 is
    // stored as 2147483647 and does not wrap to a negative number.
    long long total = static_cast<long long>(store().get(keys::totalXp)) + experience;
    store().set(keys::totalXp, total > INT32_MAX ? INT32_MAX : static_cast<int>(total));
    QuorvexLeaderboardHelper::submitScore(experience, GameServiceIds::identifier(GameServiceIds::kExperienceLeaderboardSerial));
}

bool EndGameRecords::bookLevel() {
    const int level = store().get(keys::playerLevel);
    const std::optional<int> threshold = ExperienceCurve::nextPlayerLevelXP(level);
    // No threshold means that the curve has no further level. Otherwise reaching the threshold
    // exactly is enough. Nothing is subtracted from the total, so experience beyond one level
    // still counts when the next game is booked.
    if (!threshold || store().get(keys::totalXp) < *threshold) return false;
    const int reached = level + 1;
    store().set(keys::playerLevel, reached);
    logGameUser("global_level_upgrade", reached);
    // Levels past the last one with an achievement are still stored and reported, but open
    // nothing.
    if (reached >= 1 && reached <= kLastLevelWithAchievement) {
        AnalyticsHelper::logEvent("achievement", "open", GameServiceIds::identifier(kLevelSerialBase + reached));
        openAchievement(kLevelSerialBase + reached);
    }
    return true;
}

void EndGameRecords::bookRecords() {
    GameManager& state = game();
    keepHigherInt(keys::maxXp, state.currentXP(), "max_game_xp_record");
    keepHigherFloat(keys::statsPlayerInGameMaxMetersSwimmed,
                    store().get(keys::statsPlayerInCurrentGameMetersSwimmed),
                    "max_meters_swimmed_record");
    const float duration = store().get(keys::statsPlayerInGameCurrentTime);
    keepHigherFloat(keys::statsPlayerInGameMaxTime, duration, "max_time_in_game_record");
    const float shortest = store().get(keys::statsPlayerInGameMinTime);
    // A stored 0 stands for no record yet; without that test no positive duration could ever be
    // shorter, and the first game would set nothing.
    if (shortest == 0.0f || duration < shortest) {
        logGameUser("min_time_in_game_record", whole(duration));
        store().set(keys::statsPlayerInGameMinTime, duration);
    }
    const int meals = static_cast<int>(state.fishesEaten().size());
    // Reported for every game, unlike the record on the next line, which is reported when it is
    // beaten.
    logGameUser("fishes_eaten", meals);
    keepHigherInt(keys::maxFishesEaten, meals, "max_fishes_eaten_record");
    logGameUser("player_size", state.playerSize());
    keepHigherInt(keys::maxPlayerLevel, state.playerSize(), "max_player_size_record");
}

bool EndGameRecords::bookRatingDay(int experience, const reef::LocalDate& today) {
    // The experience must exceed the limit: 100 does not ask, 101 does.
    if (!store().get(keys::canRateApp) || experience <= kRatingExperience) return false;
    if (RatingHelper::isDayAsked(today.year, today.month, today.day)) return false;
    // The day is marked only when the question will be asked, so a game that falls short leaves
    // the day open for a later one. A second good game on the same day stops at the check above.
    RatingHelper::setDayAsked(today.year, today.month, today.day, true);
    return true;
}
