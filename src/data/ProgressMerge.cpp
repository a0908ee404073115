#include "data/ProgressMerge.h"

#include "data/CloudSaveManager.h"
#include "data/SettingsKeys.h"

#include <algorithm>

namespace {

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// What stays this computer's own.
bool isThisComputersChoice(std::string_view key) {
    return key == "language" || key == "music_on" || key == "can_rate_app" || startsWith(key, "options_");
}

// The game being played, and the daily challenge being played: taken whole from one side.
bool isGameInProgress(std::string_view key) {
    static constexpr std::string_view kKeys[] = {
        "game_started", "player_size", "current_xp", "bonus_time_speed", "bonus_time_slow", "fishes_eated",
        "leave_game", "stats_player_in_current_game_meters_swimmed", "stats_player_in_game_current_time",
        "calendar_challange_started", "calendar_challange_currentYear", "calendar_challange_currentMonth",
        "calendar_challange_currentDay", keys::gameSavedAt.entry.name};
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

// Records where less is better; 0 means none yet.
bool isSmallerBetter(std::string_view key) { return key == "stats_player_in_game_min_time" || key == "time_started"; }

template <class T>
T better(std::string_view key, const T& mine, const T& other) {
    if (isSmallerBetter(key)) {
        if (mine == T(0)) return other;
        if (other == T(0)) return mine;
        return std::min(mine, other);
    }
    return std::max(mine, other);
}

// Each entry of theirs that is absent here is taken; one present on both sides is merged.
template <class Entries, class Merge>
void mergeEntries(Entries& mine, const Entries& theirs, bool theirGameIsNewer, Merge merge) {
    Entries merged;
    merged.reserve(mine.size() + theirs.size());
    auto a = mine.begin();
    auto b = theirs.begin();
    while (a != mine.end() || b != theirs.end()) {
        const bool takeMine = b == theirs.end() || (a != mine.end() && a->first < b->first);
        const bool takeTheirs = a == mine.end() || (b != theirs.end() && b->first < a->first);
        const auto& key = takeTheirs ? b->first : a->first;
        const bool fromTheirGame = isGameInProgress(key) && theirGameIsNewer;
        if (takeMine) {
            if (!fromTheirGame) merged.push_back(*a);
            ++a;
        } else if (takeTheirs) {
            if (!isThisComputersChoice(key) && (!isGameInProgress(key) || theirGameIsNewer)) merged.push_back(*b);
            ++b;
        } else {
            if (fromTheirGame) merged.push_back(*b);
            else if (isGameInProgress(key) || isThisComputersChoice(key)) merged.push_back(*a);
            else merged.emplace_back(a->first, merge(key, a->second, b->second));
            ++a;
            ++b;
        }
    }
    mine = std::move(merged);
}

}  // namespace

void ProgressMerge::mergeInto(CloudSaveManager& store, std::string_view otherSnapshot) {
    CloudSaveManager other;
    other.deserialize(otherSnapshot);
    const int mineSavedAt = store.getIntegerForKey(keys::gameSavedAt.entry.name).value_or(0);
    const int otherSavedAt = other.getIntegerForKey(keys::gameSavedAt.entry.name).value_or(0);
    const bool theirGameIsNewer = otherSavedAt > mineSavedAt;
    mergeEntries(store.m_boolValues, other.m_boolValues, theirGameIsNewer,
                 [](std::string_view, bool mine, bool theirs) { return mine || theirs; });
    auto numbers = [](std::string_view key, auto mine, auto theirs) { return better(key, mine, theirs); };
    mergeEntries(store.m_intValues, other.m_intValues, theirGameIsNewer, numbers);
    mergeEntries(store.m_floatValues, other.m_floatValues, theirGameIsNewer, numbers);
    mergeEntries(store.m_doubleValues, other.m_doubleValues, theirGameIsNewer, numbers);
    mergeEntries(store.m_stringValues, other.m_stringValues, theirGameIsNewer,
                 [](std::string_view, const std::string& mine, const std::string&) { return mine; });
}
