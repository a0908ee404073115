#pragma once
// Every key the game keeps in its settings store, with its type and default, in one place.
// A read inserts its default (so a misspelt key would quietly become a new saved entry):
// code reads and writes through these entries rather than spelling a key itself. A family
// is a fixed part followed by what names one of its members: "_" and numbers
// ("stats_player_level_times_3"), or text glued on ("tutorial_move",
// "calendar_challange_finished2021_5_3").
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum class SettingType { Bool, Int, Float, Double, String };

template <class T>
struct SettingKey {
    std::string_view name;
    T defaultValue;
};

template <class T>
struct SettingKeyFamily {
    std::string_view prefix;
    T defaultValue;
    // The member for these numbers: the prefix, then "_" and each number in decimal.
    std::string key(std::initializer_list<int> numbers) const;
    // The member named by the text after the prefix.
    std::string key(std::string_view suffix) const { return std::string(prefix).append(suffix); }
};

// An entry of the saved game in progress: anyone reads it through the store, GameManager
// alone writes it (the store's set() for it is GameManager's), so the saved game and the game
// being played cannot be changed apart.
template <class T>
struct SavedGameKey {
    SettingKey<T> entry;
};

using BoolKey = SettingKey<bool>;
using IntKey = SettingKey<int>;
using FloatKey = SettingKey<float>;
using StringKey = SettingKey<std::string_view>;
using BoolKeys = SettingKeyFamily<bool>;
using IntKeys = SettingKeyFamily<int>;
using FloatKeys = SettingKeyFamily<float>;

namespace keys {

// The game in progress.
inline constexpr SavedGameKey<bool> gameStarted{{"game_started", false}};
inline constexpr SavedGameKey<int> playerSize{{"player_size", 1}};
inline constexpr SavedGameKey<int> currentXp{{"current_xp", 0}};
inline constexpr SavedGameKey<float> bonusTimeSpeed{{"bonus_time_speed", 0.0f}};
inline constexpr SavedGameKey<float> bonusTimeSlow{{"bonus_time_slow", 0.0f}};
inline constexpr SavedGameKey<std::string_view> fishesEaten{{"fishes_eated", ""}};
// When it was last saved (seconds since 1970): of two computers' games, the later one is kept.
inline constexpr SavedGameKey<int> gameSavedAt{{"game_saved_at", 0}};

// The player's progress and upgrades.
inline constexpr IntKey playerLevel{"player_level", 0};
inline constexpr IntKey xpBoost{"xp_boost", 0};
inline constexpr IntKey upgradeSpeed{"upgrade_speed", 0};
inline constexpr IntKey startLevel{"start_level", 0};
inline constexpr BoolKeys enemyKnown{"enemy_known", false};  // + "_" + id
inline constexpr BoolKeys tutorialShown{"tutorial_", false};
inline constexpr IntKey totalXp{"total_xp", 0};
inline constexpr IntKey maxXp{"max_xp", 0};
inline constexpr IntKey maxFishesEaten{"max_fishes_eaten", 0};
inline constexpr IntKey maxPlayerLevel{"max_player_level", 0};
inline constexpr IntKey gamesPlayed{"games_played", 0};
inline constexpr BoolKey gamesPlayedCountsReplays{"games_played_counts_replays", false};
inline constexpr IntKey totalGamesWon{"total_games_won", 0};
inline constexpr IntKey totalEatenFishes{"total_eaten_fishes", 0};

// Statistics per player size ("level") and creature size id.
inline constexpr IntKeys statsPlayerLevelTimes{"stats_player_level_times", 0};
inline constexpr IntKeys statsPlayerLevelTotalFishesEaten{"stats_player_level_total_fishes_eaten", 0};
inline constexpr IntKeys statsPlayerLevelEatenByFish{"stats_player_level_eaten_by_fish", 0};
inline constexpr IntKeys statsPlayerLevelTotalXp{"stats_player_level_total_xp", 0};
inline constexpr FloatKeys statsPlayerLevelTotalMetersSwimmed{"stats_player_level_total_meters_swimmed", 0.0f};
inline constexpr FloatKeys statsPlayerLevelInGameMetersSwimmed{"stats_player_level_in_game_meters_swimmed", 0.0f};
inline constexpr FloatKeys statsPlayerLevelTotalTime{"stats_player_level_total_time", 0.0f};
inline constexpr IntKeys statsPlayerLevelBonusSlowEaten{"stats_player_level_bonus_slow_eaten", 0};
inline constexpr IntKeys statsPlayerLevelBonusSpeedEaten{"stats_player_level_bonus_speed_eaten", 0};
inline constexpr IntKeys statsPlayerLevelBonusImmortalityEaten{"stats_player_level_bonus_immortality_eaten", 0};
inline constexpr IntKeys statsPlayerLevelBonusDeathEaten{"stats_player_level_bonus_death_eaten", 0};
inline constexpr IntKeys statsPlayerLevelBonusDeathEatenBy{"stats_player_level_bonus_death_eaten_by", 0};
inline constexpr IntKeys statsPlayerTotalFishesEatenWithId{"stats_player_total_fishes_eaten", 0};

// Statistics of the current game.
inline constexpr IntKey statsPlayerInGameBonusSlowEaten{"stats_player_in_game_bonus_slow_eaten", 0};
inline constexpr IntKey statsPlayerInGameBonusSpeedEaten{"stats_player_in_game_bonus_speed_eaten", 0};
inline constexpr IntKey statsPlayerInGameBonusImmortalityEaten{"stats_player_in_game_bonus_immortality_eaten", 0};
inline constexpr IntKey statsPlayerInGameBonusDeathEaten{"stats_player_in_game_bonus_death_eaten", 0};
inline constexpr IntKey statsPlayerInGameBonusDeathEatenBy{"stats_player_in_game_bonus_death_eaten_by", 0};
inline constexpr FloatKey statsPlayerInGameCurrentTime{"stats_player_in_game_current_time", 0.0f};
inline constexpr FloatKey statsPlayerInCurrentGameMetersSwimmed{"stats_player_in_current_game_meters_swimmed", 0.0f};

// Statistics of all games.
inline constexpr IntKey statsBonusSlowEatenTotal{"stats_bonus_slow_eaten_total", 0};
inline constexpr IntKey statsBonusSpeedEatenTotal{"stats_bonus_speed_eaten_total", 0};
inline constexpr IntKey statsBonusImmortalityEatenTotal{"stats_bonus_immortality_eaten_total", 0};
inline constexpr IntKey statsBonusDeathEatenTotal{"stats_bonus_death_eaten_total", 0};
inline constexpr IntKey statsBonusDeathEatenByTotal{"stats_bonus_death_eaten_by_total", 0};
inline constexpr IntKey statsPlayerTotalFishesEaten{"stats_player_total_fishes_eaten", 0};
inline constexpr FloatKey statsGameTotalTime{"stats_game_total_time", 0.0f};
inline constexpr FloatKey statsPlayerLevelInGameMetersSwimmedTotal{"stats_player_level_in_game_meters_swimmed", 0.0f};
inline constexpr FloatKey statsPlayerInGameMaxMetersSwimmed{"stats_player_in_game_max_meters_swimmed", 0.0f};
inline constexpr FloatKey statsPlayerInGameMaxTime{"stats_player_in_game_max_time", 0.0f};
inline constexpr FloatKey statsPlayerInGameMinTime{"stats_player_in_game_min_time", 0.0f};

// Daily challenges.
inline constexpr BoolKey calendarChallengeStarted{"calendar_challange_started", false};
inline constexpr IntKey calendarChallengeYear{"calendar_challange_currentYear", 0};
inline constexpr IntKey calendarChallengeMonth{"calendar_challange_currentMonth", 0};
inline constexpr IntKey calendarChallengeDay{"calendar_challange_currentDay", 0};
inline constexpr IntKey calendarChallengesFinished{"calendar_challange_finished_total", 0};
// A day's members are named by its date, "2021_5_3".
inline constexpr BoolKeys calendarChallengeFinished{"calendar_challange_finished", false};
inline constexpr FloatKeys calendarStatistics{"calendar_statistics__", 0.0f};  // + name + date

// Rating requests, notifications and the first start.
inline constexpr BoolKey canRateApp{"can_rate_app", true};
inline constexpr BoolKeys rateAppAsked{"rate_app_asked", false};  // + date
inline constexpr BoolKeys notificationPlanned{"notification_planed_", false};  // + date
inline constexpr IntKey timeStarted{"time_started", 0};

// Preferences kept with the progress.
inline constexpr StringKey language{"language", "--"};  // "--": none chosen yet
inline constexpr BoolKey musicOn{"music_on", true};

}  // namespace keys

// The keys of the device-local preferences (reef::UserDefault): what stays on this computer
// whatever the cloud holds. All integers; strings where said.
namespace preferenceKeys {

inline constexpr IntKey cloudSavesEnabled{"cloudsaves_enabled", 0};
inline constexpr StringKey localSnapshot{"data", ""};
inline constexpr IntKey cloudSavesAskAgain{"cloudsaves_askAgain", 1};
inline constexpr IntKey translateAskAgain{"translate_askAgain", 1};
inline constexpr IntKey musicVolume{"options_music_volume", 100};
inline constexpr IntKey effectsVolume{"options_effects_volume", 100};
inline constexpr IntKey gameSpeed{"options_game_speed", 100};
inline constexpr IntKey whoEatsWhom{"options_who_eats_whom", 0};
inline constexpr IntKey lessFlashing{"options_less_flashing", 0};
inline constexpr IntKey fullScreen{"options_full_screen", 0};
inline constexpr StringKey keyBindings{"options_keys", ""};

}  // namespace preferenceKeys

// The settings store's keys as a list, for a check that a store holds no key the game does
// not know: whether a stored key names one of the entries above, or a member of one of the
// families, of its type.
struct SettingsCatalogue {
    struct Entry {
        std::string_view name;  // the key, or a family's fixed part
        SettingType type;
        bool family;
    };
    static const std::vector<Entry>& entries();
    static bool describes(SettingType type, std::string_view key);
};
