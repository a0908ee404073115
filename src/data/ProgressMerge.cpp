/*
 * Folds another computer's snapshot into this store, one value type at a time. mergeInto() unpacks
 * the snapshot into a temporary store and compares the two game_saved_at stamps once; the
 * resulting flag then steers each pass of mergeEntries() over the bool, int, float, double and
 * string lists. Sharing one flag keeps the game in progress whole, whichever lists its values sit
 * in. Other keys present on both sides go through the merge function passed for their type, except
 * this computer's own choices, which stay.
 */
#include "data/ProgressMerge.h"

#include "data/CloudSaveManager.h"
#include "data/SettingsKeys.h"

#include <algorithm>

namespace {

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// What stays this computer's own.
bool isThisComputersChoice(std::string_view key) {
    return key == keys::language.name || key == keys::musicOn.name || key == keys::canRateApp.name ||
           startsWith(key, "options_");
}

// The game being played, and the daily challenge being played: taken whole from one side.
bool isGameInProgress(std::string_view key) {
    // A key that belongs to the running game has to be listed here, or it is merged like a
    // lifetime value and the two games mix.
    static constexpr std::string_view kKeys[] = {
        keys::gameStarted.entry.name, keys::playerSize.entry.name, keys::currentXp.entry.name,
        keys::bonusTimeSpeed.entry.name, keys::bonusTimeSlow.entry.name, keys::fishesEaten.entry.name,
        keys::gameSavedAt.entry.name, keys::statsPlayerInCurrentGameMetersSwimmed.name,
        keys::statsPlayerInGameCurrentTime.name, keys::calendarChallengeStarted.name, keys::calendarChallengeYear.name,
        keys::calendarChallengeMonth.name, keys::calendarChallengeDay.name};
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

// Records where less is better; 0 means none yet.
bool isSmallerBetter(std::string_view key) {
    return key == keys::statsPlayerInGameMinTime.name || key == keys::timeStarted.name;
}

template <class T>
T better(std::string_view key, const T& mine, const T& other) {
    if (isSmallerBetter(key)) {
        // Without the zero tests an unset record would win: 0 and 95 must give 95, while 120 and
        // 95 give 95 through std::min.
        if (mine == T(0)) return other;
        if (other == T(0)) return mine;
        return std::min(mine, other);
    }
    return std::max(mine, other);
}

// Each entry of theirs that is absent here is taken; one present on both sides is merged.
template <class Entries, class Merge>
void mergeEntries(Entries& mine, const Entries& theirs, bool theirGameIsNewer, Merge merge) {
    // Walks both lists in step, which needs them sorted by key without repeats; the result comes
    // out sorted the same way.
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
            // When their game is newer, a game key that only this side has is dropped, so nothing
            // of the older game lingers in the newer one.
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
    // Both stamps are read before merging, because game_saved_at is itself replaced along with the
    // game in progress. A missing stamp counts as 0, and on a tie this computer's game stays.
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
