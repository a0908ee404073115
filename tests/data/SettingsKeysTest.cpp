// The catalogue of settings keys: a stored key is known when it names an entry, or a member of
// a family, of the type it is stored as; a family's member keys are built as saved.
#include <gtest/gtest.h>

#include "data/SettingsKeys.h"

namespace {

TEST(SettingsKeysTest, AStoredKeyIsKnownByItsNameAndType) {
    using T = SettingType;
    struct Case {
        T type;
        const char* key;
        bool known;
    } cases[] = {
        {T::Int, "total_xp", true},
        {T::Float, "total_xp", false},  // the right name in another type's map
        {T::Int, "total_xpp", false},
        {T::Int, "stats_player_level_times_3", true},
        {T::Int, "stats_player_level_total_fishes_eaten_3_5", true},
        {T::Int, "stats_player_level_times", false},  // a family's fixed part alone
        {T::Int, "stats_player_level_times_x", false},
        {T::Float, "stats_player_level_in_game_meters_swimmed", true},
        {T::Bool, "tutorial_move", true},
        {T::Bool, "enemy_known_3", true},
        {T::Bool, "calendar_challange_finished2021_5_3", true},
        {T::Float, "calendar_statistics__score2021_5_3", true},
        {T::Bool, "notification_planed_2021_5_3", true},
        {T::String, "language", true},
        {T::String, "fishes_eated", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsCatalogue::describes(c.type, c.key), c.known) << c.key << " type " << static_cast<int>(c.type);
}

TEST(SettingsKeysTest, FamiliesBuildTheirMembersAsSaved) {
    EXPECT_EQ(keys::statsPlayerLevelTimes.key({3}), "stats_player_level_times_3");
    EXPECT_EQ(keys::statsPlayerLevelTotalFishesEaten.key({3, 5}), "stats_player_level_total_fishes_eaten_3_5");
    EXPECT_EQ(keys::tutorialShown.key("move"), "tutorial_move");
    EXPECT_EQ(keys::enemyKnown.key({3}), "enemy_known_3");
}

}  // namespace
