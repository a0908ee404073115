/*
 * Builds the names of numbered settings and gathers the settings store's keys into one typed list.
 * The entry() overloads bring single keys, saved-game keys and families to the same shape, and
 * describes() walks the list to judge a stored key by type and text. The list is filled by hand,
 * so a new key needs its own line here to be recognised by its own entry.
 */
#include "data/SettingsKeys.h"

template <class T>
std::string SettingKeyFamily<T>::key(std::initializer_list<int> numbers) const {
    // Numbers are not padded: 3 and 12 add "_3_12". An empty list leaves the bare prefix, which
    // describes() does not count as a member.
    std::string key(prefix);
    for (int number : numbers) key.append("_").append(std::to_string(number));
    return key;
}

// The member template is defined in this source file, so other files can link only against the
// types instantiated here.
template struct SettingKeyFamily<bool>;
template struct SettingKeyFamily<int>;
template struct SettingKeyFamily<float>;

namespace {

using Entry = SettingsCatalogue::Entry;

// Overloads chosen by the type of a key's default value; the value itself is ignored.
constexpr SettingType typeOf(bool) { return SettingType::Bool; }
constexpr SettingType typeOf(int) { return SettingType::Int; }
constexpr SettingType typeOf(float) { return SettingType::Float; }
constexpr SettingType typeOf(std::string_view) { return SettingType::String; }

template <class T>
Entry entry(const SettingKey<T>& key) {
    return {key.name, typeOf(key.defaultValue), false};
}
template <class T>
Entry entry(const SavedGameKey<T>& key) {
    // Unwraps to the plain key, so the catalogue does not show that saved-game keys have a
    // restricted writer.
    return entry(key.entry);
}
template <class T>
Entry entry(const SettingKeyFamily<T>& family) {
    return {family.prefix, typeOf(family.defaultValue), true};
}

}  // namespace

const std::vector<Entry>& SettingsCatalogue::entries() {
    using namespace keys;
    static const std::vector<Entry> all = {
        entry(gameStarted), entry(playerSize), entry(currentXp), entry(bonusTimeSpeed), entry(bonusTimeSlow),
        entry(fishesEaten),
        entry(gameSavedAt),

        entry(playerLevel), entry(xpBoost), entry(upgradeSpeed), entry(startLevel), entry(enemyKnown),
        entry(tutorialShown), entry(totalXp), entry(maxXp), entry(maxFishesEaten), entry(maxPlayerLevel),
        entry(gamesPlayed), entry(gamesPlayedCountsReplays), entry(totalGamesWon), entry(totalEatenFishes),

        entry(statsPlayerLevelTimes), entry(statsPlayerLevelTotalFishesEaten), entry(statsPlayerLevelEatenByFish),
        entry(statsPlayerLevelTotalXp), entry(statsPlayerLevelTotalMetersSwimmed),
        entry(statsPlayerLevelInGameMetersSwimmed), entry(statsPlayerLevelTotalTime),
        entry(statsPlayerLevelBonusSlowEaten), entry(statsPlayerLevelBonusSpeedEaten),
        entry(statsPlayerLevelBonusImmortalityEaten), entry(statsPlayerLevelBonusDeathEaten),
        entry(statsPlayerLevelBonusDeathEatenBy), entry(statsPlayerTotalFishesEatenWithId),

        entry(statsPlayerInGameBonusSlowEaten), entry(statsPlayerInGameBonusSpeedEaten),
        entry(statsPlayerInGameBonusImmortalityEaten), entry(statsPlayerInGameBonusDeathEaten),
        entry(statsPlayerInGameBonusDeathEatenBy), entry(statsPlayerInGameCurrentTime),
        entry(statsPlayerInCurrentGameMetersSwimmed),

        entry(statsBonusSlowEatenTotal), entry(statsBonusSpeedEatenTotal), entry(statsBonusImmortalityEatenTotal),
        entry(statsBonusDeathEatenTotal), entry(statsBonusDeathEatenByTotal), entry(statsPlayerTotalFishesEaten),
        entry(statsGameTotalTime), entry(statsPlayerLevelInGameMetersSwimmedTotal),
        entry(statsPlayerInGameMaxMetersSwimmed), entry(statsPlayerInGameMaxTime), entry(statsPlayerInGameMinTime),

        entry(calendarChallengeStarted), entry(calendarChallengeYear), entry(calendarChallengeMonth),
        entry(calendarChallengeDay), entry(calendarChallengesFinished), entry(calendarChallengeFinished),
        entry(calendarStatistics),

        entry(canRateApp), entry(rateAppAsked), entry(notificationPlanned), entry(timeStarted),
        entry(language), entry(musicOn),
    };
    return all;
}

// A family member is its fixed part and a non-empty rest of digits and "_" (a date, numbers)
// or, for a family whose part ends in "_", a name.
bool SettingsCatalogue::describes(SettingType type, std::string_view key) {
    for (const Entry& entry : entries()) {
        if (entry.type != type) continue;
        if (!entry.family) {
            if (key == entry.name) return true;
            continue;
        }
        // The rest must be non-empty, or the digit test below would accept it. The bare
        // "stats_player_total_fishes_eaten" therefore passes through the single key of that name,
        // not through the family.
        if (key.size() <= entry.name.size() || key.substr(0, entry.name.size()) != entry.name) continue;
        const std::string_view rest = key.substr(entry.name.size());
        const bool numbers = rest.find_first_not_of("0123456789_") == std::string_view::npos;
        // "tutorial_move" passes because its prefix ends in "_";
        // "calendar_challange_finished_total" is no Bool member, as "_total" has letters and that
        // prefix has no final "_".
        const bool named = entry.name.back() == '_' &&
                           rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
        // A failed rest does not end the search, since one prefix can begin another:
        // "stats_player_level_bonus_death_eaten_by_3" fails the "eaten" family with "_by_3" and
        // then matches the "eaten_by" family with "_3".
        if (numbers || named) return true;
    }
    return false;
}
