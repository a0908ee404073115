// The settings store and its snapshot text: the exact format, strings that hold the format's
// own separators, texts that are not snapshots, and which copy (local or cloud) is used.
#include "data/CloudSaveManager.h"
#include "reef/FileUtils.h"
#include "reef/Notices.h"
#include "reef/UserDefault.h"
#include "support/GameDataFixture.h"

#include <cfloat>
#include <climits>
#include <random>

namespace {

constexpr const char* kSavedGames = "com/quorvexlabs/savedgames/SavedGamesHelper";

// Two stores are at work here: store holds the game's values in memory, and prefs keeps the local
// copy of its snapshot text under the key "data" as well as the switch "cloudsaves_enabled".
class SnapshotTest : public GameDataFixture {
protected:
    // Bound once, when the fixture is built. Tests that call resetForTests ask getInstance for a
    // new reference afterwards and leave this one alone.
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    reef::UserDefault& prefs = reef::UserDefault::getInstance();
};

TEST_F(SnapshotTest, TheStoreIsWrittenInTheFiveSectionFormat) {
    store.setBoolForKey("b", true);
    store.setIntegerForKey("i", -5);
    store.setFloatForKey("f", 0.25f);
    store.setDoubleForKey("d", 2.5);
    store.setStringForKey("s", "a:b");
    // The sections come in the order bool, int, float, double, string. An entry is key, ':', value
    // and ',', and a ';' closes each section, even an empty one. In "s:a:b," only the first ':'
    // separates, so the value is "a:b".
    const std::string text = "b:1,;i:-5,;f:0.25,;d:2.5,;s:a:b,;";
    EXPECT_EQ(store.serializeToString(), text);

    CloudSaveManager::resetForTests();
    CloudSaveManager& loaded = *CloudSaveManager::getInstance();
    loaded.deserialize(text);
    EXPECT_EQ(loaded.getBoolForKey("b"), true);
    EXPECT_EQ(loaded.getIntegerForKey("i"), -5);
    EXPECT_EQ(loaded.getFloatForKey("f"), 0.25f);
    EXPECT_EQ(loaded.getDoubleForKey("d"), 2.5);
    EXPECT_EQ(loaded.getStringForKey("s"), "a:b");
    EXPECT_EQ(loaded.serializeToString(), text);
}

TEST_F(SnapshotTest, EntriesThatReadBackAsTheirDefaultAreLeftOut) {
    EXPECT_EQ(store.serializeToString(), ";;;;;");
    // The finished flag of false and the score of 0 vanish from the text, while their neighbours
    // for the next day stay. This does not hold for every zero: the test of numbers that are not
    // finite expects a float written as "bad_minus:0".
    store.setBoolForKey("calendar_challange_finished2021_5_3", false);
    store.setBoolForKey("calendar_challange_finished2021_5_4", true);
    store.setIntegerForKey("calendar_challange_score2021_5_3", 0);
    store.setIntegerForKey("calendar_challange_score2021_5_4", 3);
    EXPECT_EQ(store.serializeToString(),
              "calendar_challange_finished2021_5_4:1,;calendar_challange_score2021_5_4:3,;;;;");
    store.deserialize(store.serializeToString());
    EXPECT_FALSE(store.getBoolForKey("calendar_challange_finished2021_5_3", false));
}

TEST_F(SnapshotTest, FloatsKeepSixSignificantDigits) {
    // Each row is the value stored, the text written and the value read back. 1234567 has seven
    // digits, so it is written as 1.23457e+06 and comes back as 1234570; the other rows fit in six
    // digits and return unchanged.
    const std::vector<std::tuple<float, std::string, float>> cases = {
        {0.5f, "0.5", 0.5f},
        {12.0f, "12", 12.0f},
        {1234567.0f, "1.23457e+06", 1234570.0f},
        {0.00001f, "1e-05", 0.00001f},
        {-3.25f, "-3.25", -3.25f},
    };
    for (const auto& [value, text, back] : cases) {
        // Reading an empty text empties the store, so each row starts afresh.
        store.deserialize("");
        store.setFloatForKey("f", value);
        EXPECT_EQ(store.serializeToString(), ";;f:" + text + ",;;;");
        store.deserialize(store.serializeToString());
        EXPECT_EQ(store.getFloatForKey("f"), back) << text;
    }
}

TEST_F(SnapshotTest, ReadingWithADefaultInsertsItAndTheKeyOnlyGettersNever) {
    // A read with a default changes the store: "x" becomes an entry and shows up in the next
    // snapshot. The second read therefore gives the stored true and ignores its own default of
    // false.
    EXPECT_TRUE(store.getBoolForKey("x", true));
    EXPECT_EQ(store.serializeToString(), "x:1,;;;;;");
    EXPECT_TRUE(store.getBoolForKey("x", false));

    // The getters without a default answer with an empty optional and insert nothing, so the text
    // after these five reads is the same as before.
    EXPECT_FALSE(store.getIntegerForKey("absent").has_value());
    EXPECT_FALSE(store.getFloatForKey("absent").has_value());
    EXPECT_FALSE(store.getDoubleForKey("absent").has_value());
    EXPECT_FALSE(store.getStringForKey("absent").has_value());
    EXPECT_FALSE(store.getBoolForKey("absent").has_value());
    EXPECT_EQ(store.serializeToString(), "x:1,;;;;;");
    // The maps are separate name spaces.
    store.setIntegerForKey("x", 4);
    // The bool "x" and the int "x" live in different maps, so storing 4 leaves the true untouched.
    EXPECT_EQ(store.getBoolForKey("x"), true);
    EXPECT_EQ(store.getIntegerForKey("x"), 4);
}

TEST_F(SnapshotTest, EntryTextsReadAsTheFormatSays) {
    struct Case {
        std::string snapshot;
        std::string description;
        std::function<void(CloudSaveManager&)> check;
    };
    // Numbers are read leniently: leading spaces and trailing letters are skipped, values out of
    // range clamp, and an entry without any digits is dropped. A '%' after the fifth ';' is the
    // mark that turns escapes on for strings: without it "%2C" stays as it is, with it "%2C"
    // becomes ',' while "%zz" is kept.
    const std::vector<Case> cases = {
        {"k:00,;;;;;", "only \"0\" is false", [](auto& s) { EXPECT_EQ(s.getBoolForKey("k"), true); }},
        {"k:,;;;;;", "an empty bool is true", [](auto& s) { EXPECT_EQ(s.getBoolForKey("k"), true); }},
        {"k:0,;;;;;", "\"0\" is false", [](auto& s) { EXPECT_EQ(s.getBoolForKey("k"), false); }},
        {"k,;;;;;", "no ':': the entry is key and value", [](auto& s) { EXPECT_EQ(s.getBoolForKey("k"), true); }},
        {";;;;k,;", "no ':' in a string", [](auto& s) { EXPECT_EQ(s.getStringForKey("k"), "k"); }},
        {";k: 12abc,;;;;", "leading digits", [](auto& s) { EXPECT_EQ(s.getIntegerForKey("k"), 12); }},
        {";k:+7,;;;;", "a plus sign", [](auto& s) { EXPECT_EQ(s.getIntegerForKey("k"), 7); }},
        {";k:99999999999,;;;;", "overflow clamps", [](auto& s) { EXPECT_EQ(s.getIntegerForKey("k"), INT_MAX); }},
        {";k:-99999999999,;;;;", "underflow clamps", [](auto& s) { EXPECT_EQ(s.getIntegerForKey("k"), INT_MIN); }},
        {";k:abc,;;;;", "no number, no entry", [](auto& s) { EXPECT_FALSE(s.getIntegerForKey("k")); }},
        {";k:,;;;;", "empty number, no entry", [](auto& s) { EXPECT_FALSE(s.getIntegerForKey("k")); }},
        {";;k:1e999,;;;", "float overflow clamps", [](auto& s) { EXPECT_EQ(s.getFloatForKey("k"), FLT_MAX); }},
        {";;k:-1e999,;;;", "negative overflow", [](auto& s) { EXPECT_EQ(s.getFloatForKey("k"), -FLT_MAX); }},
        {";;k:1e-999,;;;", "float underflow is 0", [](auto& s) { EXPECT_EQ(s.getFloatForKey("k"), 0.0f); }},
        {";;k:100000000000000000000000000000000000000000e-2,;;;", "many digits, small exponent",
         [](auto& s) { EXPECT_EQ(s.getFloatForKey("k"), FLT_MAX); }},
        {";;;k:1e400,;;", "double overflow", [](auto& s) { EXPECT_EQ(s.getDoubleForKey("k"), DBL_MAX); }},
        {";;k: 2.5e1x,;;;", "leading float", [](auto& s) { EXPECT_EQ(s.getFloatForKey("k"), 25.0f); }},
        {";;k:.,;;;", "no float, no entry", [](auto& s) { EXPECT_FALSE(s.getFloatForKey("k")); }},
        {";k:1,k:2,;;;;", "the first of a key wins", [](auto& s) { EXPECT_EQ(s.getIntegerForKey("k"), 1); }},
        {";b:2,a:1,;;;;", "keys out of order", [](auto& s) {
             EXPECT_EQ(s.getIntegerForKey("a"), 1);
             EXPECT_EQ(s.getIntegerForKey("b"), 2);
         }},
        {";k:1,j:2;;;;", "after the last ',' nothing", [](auto& s) { EXPECT_FALSE(s.getIntegerForKey("j")); }},
        {"b:1,;i:2,", "fewer than five ';'", [](auto& s) {
             // The text ends inside the second section. Entries already closed by a ',' count even
             // though the remaining ';' are absent.
             EXPECT_EQ(s.getBoolForKey("b"), true);
             EXPECT_EQ(s.getIntegerForKey("i"), 2);
         }},
        {";;;;s:x,;t:y,;", "a sixth section is ignored", [](auto& s) { EXPECT_FALSE(s.getStringForKey("t")); }},
        {";;;;s:%2C,;", "escapes only count after the mark", [](auto& s) { EXPECT_EQ(s.getStringForKey("s"), "%2C"); }},
        {";;;;s:%2C%zz%,;%", "unknown escapes stay", [](auto& s) { EXPECT_EQ(s.getStringForKey("s"), ",%zz%"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The store is not emptied between cases, so each one also relies on reading to drop what
        // the last one left. The case "k:abc" follows one that stored INT_MIN under "k", and must
        // still find no entry.
        store.deserialize(c.snapshot);
        c.check(store);
    }
}

// Reading updates the entries the store already holds in place: whatever it held before,
// the result is what reading into an empty store gives.
TEST_F(SnapshotTest, ReadingOverAFilledStoreGivesWhatReadingIntoAnEmptyOneGives) {
    // The filled store has entries in four of its five maps, so the texts below can overwrite,
    // remove, surround or repeat keys that are already there.
    const std::string filled = "b:1,d:1,;b:1,d:1,f:1,;b:1,;;b:x,d:y,;";
    const std::vector<std::string> texts = {
        "",
        "b:0,d:1,;b:5,d:6,f:7,;b:2.5,;;b:u,d:v,;",  // the same keys, new values
        "a:1,b:1,c:1,d:1,e:1,;;;a:1,;a:s,c:t,e:u,;",  // keys before, between and after
        ";d:4,b:2,a:1,d:9,e:5,b:7,;;;d:s,b:t,d:u,;",  // out of order, repeated
        ";b:x,d:,f:3,;b:.,;;;",                        // values that do not parse
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The reference result comes first: the store is emptied, the text is read and its
        // snapshot kept. The same text read over the filled store must then give the same
        // snapshot.
        store.deserialize("");
        store.deserialize(text);
        const std::string fromEmpty = store.serializeToString();
        // Two things could go wrong when entries are updated in place. A repeated key must keep
        // its first value, so "d:4" stands although "d:9" follows, and a value that does not parse
        // must remove the old entry: "b:x" may not leave the former b:1 behind.
        store.deserialize(filled);
        store.deserialize(text);
        EXPECT_EQ(store.serializeToString(), fromEmpty);
    }
}

TEST_F(SnapshotTest, StringsWithTheFormatsSeparatorsComeBackWhole) {
    // The list includes texts that look like the format itself. "%2C" must come back as those
    // three characters and not as a comma, so the '%' has to be escaped along with the separators.
    // The empty string must come back as an entry too.
    const std::vector<std::string> values = {
        "3,5,12", "a;b", ";;;;;", ",", "100%", "%2C", "%", "key:value,more;", "", "\xff\x01 bytes\n",
    };
    for (std::size_t i = 0; i < values.size(); ++i) store.setStringForKey("s" + std::to_string(i), values[i]);
    store.setStringForKey("plain", "no separators");
    std::string text = store.serializeToString();

    CloudSaveManager::resetForTests();
    CloudSaveManager& loaded = *CloudSaveManager::getInstance();
    loaded.deserialize(text);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(loaded.getStringForKey("s" + std::to_string(i)), values[i]);
    EXPECT_EQ(loaded.getStringForKey("plain"), "no separators");
    // Writing the loaded store again must give the identical text, so repeated saving and loading
    // does not escape a value twice.
    EXPECT_EQ(loaded.serializeToString(), text);
}

TEST_F(SnapshotTest, StringsWithoutSeparatorsAreWrittenAsTheyStand) {
    store.setStringForKey("language", "en");
    store.setStringForKey("rate", "100% sure: yes");
    // The length is given because the string holds a zero byte in the middle. All eight bytes are
    // passed in, but the snapshot keeps only those before the zero: "cut".
    store.setStringForKey("nul", std::string("cut\0here", 8));
    // No value needs escaping yet, so the '%' in "100% sure" is written plainly and the text ends
    // without a mark. Keys are written in sorted order, not in the order they were set.
    EXPECT_EQ(store.serializeToString(), ";;;;language:en,nul:cut,rate:100% sure: yes,;");
    // One value with a comma changes the whole text: "3,5" becomes "3%2C5", a '%' is added at the
    // end, and the '%' in rate, which has not changed, is now written "%25" so that it is not
    // taken for an escape.
    store.setStringForKey("fishes_eated", "3,5");
    EXPECT_EQ(store.serializeToString(), ";;;;fishes_eated:3%2C5,language:en,nul:cut,rate:100%25 sure: yes,;%");
}

TEST_F(SnapshotTest, JunkNeverCrashesAndNeverReadsPastTheText) {
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string junk(10 * 1024 * 1024, '\0');
    for (char& c : junk) c = static_cast<char>(random());
    store.deserialize(junk);
    // The separators the format cares about, densely.
    const char alphabet[] = "0123456789:;,%-+.eE k";
    std::string dense(1 << 20, ' ');
    // sizeof counts the closing zero byte of the alphabet; the - 1 keeps it from being drawn.
    for (char& c : dense) c = alphabet[random() % (sizeof alphabet - 1)];
    store.deserialize(dense);
    // Every cut of a real snapshot; a view keeps the bytes after the cut out of reach.
    store.deserialize("");
    store.setIntegerForKey("player_size", 3);
    store.setFloatForKey("f", 1.5f);
    store.setStringForKey("fishes_eated", "1,2");
    const std::string text = store.serializeToString();
    // The cuts run from the empty text to the whole one, and only survival is checked. A cut that
    // loses just the last '%' is still readable, but "1%2C2" then counts as plain text, which is
    // why the value is checked after the full text is read again.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::string copy = text.substr(0, cut);
        store.deserialize(std::string_view(copy));
    }
    store.deserialize(text);
    EXPECT_EQ(store.getStringForKey("fishes_eated"), "1,2");
}

TEST_F(SnapshotTest, TwentyThousandCalendarEntriesSaveAndLoadBackEqual) {
    for (int i = 0; i < 20000; ++i) {
        // 372 is 12 * 31, so each i gives its own key; dates such as 2_31 do no harm, as the key
        // is only text. For i = 19999 the year is 2000 + 53, the month 645 % 12 + 1 = 10 and the
        // day 4 + 1 = 5, the key looked up at the end.
        int year = 2000 + i / 372;
        int month = i / 31 % 12 + 1;
        int day = i % 31 + 1;
        std::string date = std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
        // Steps of 0.25 end at 4999.75, which is exactly six significant digits, so no score is
        // rounded in the snapshot and an exact comparison is possible.
        store.setFloatForKey("calendar_statistics__score" + date, static_cast<float>(i) * 0.25f);
        if (i % 4 == 0) store.setBoolForKey("calendar_challange_finished" + date, true);
    }
    store.setStringForKey("fishes_eated", "1,2,3");
    // With cloud saves off, saveToCloud writes the snapshot to the local copy in prefs, which the
    // second half reads back.
    prefs.setIntegerForKey("cloudsaves_enabled", 0);
    store.saveToCloud();
    const std::string saved = store.serializeToString();

    CloudSaveManager::resetForTests();
    reef::UserDefault::getInstance().setDataFolder(dataDir.path());  // read back from the file
    CloudSaveManager& loaded = *CloudSaveManager::getInstance();
    loaded.loadFromCloud();
    // The count includes i = 0, whose score of 0 is written and loaded like the others.
    EXPECT_EQ(loaded.getFloatValues().size(), 20000u);
    EXPECT_EQ(loaded.getFloatForKey("calendar_statistics__score2053_10_5"), 19999 * 0.25f);
    EXPECT_EQ(loaded.serializeToString(), saved);
}

TEST_F(SnapshotTest, CloudSavesOnOrOffUseOnlyTheirOwnCopy) {
    // Cloud and local copy hold different values under the same key "from", so the value read
    // shows which of the two was used.
    bridge.answer(kSavedGames, "loadSnapshot", "()Ljava/lang/String;", std::string(";;;;from:cloud,;"));
    bridge.answer(kSavedGames, "writeData", "(Ljava/lang/String;)V");
    bridge.answer(kSavedGames, "isDataValid", "()Z", true);
    prefs.setStringForKey("data", ";;;;from:local,;");
    store.setStringForKey("game", "now");

    prefs.setIntegerForKey("cloudsaves_enabled", 1);
    store.saveToCloud();
    // With cloud saves on, the local copy must remain what it was; the snapshot goes to writeData
    // alone.
    EXPECT_EQ(prefs.getStringForKey("data", ""), ";;;;from:local,;");
    ASSERT_EQ(bridge.count("writeData"), 1u);
    EXPECT_EQ(std::get<std::string>(bridge.calls.back().args.at(0)), ";;;;game:now,;");
    store.loadFromCloud();
    EXPECT_EQ(store.getStringForKey("from"), "cloud");
    EXPECT_TRUE(store.isDataValid());

    // Forgetting the earlier calls lets the check below speak only for the time with cloud saves
    // off.
    bridge.calls.clear();
    prefs.setIntegerForKey("cloudsaves_enabled", 0);
    store.setStringForKey("game", "later");
    store.saveToCloud();
    // "from:cloud" is still here because the earlier load put it in the store, and that load also
    // dropped "game:now". The save writes the whole store, not just the key that changed.
    EXPECT_EQ(prefs.getStringForKey("data", ""), ";;;;from:cloud,game:later,;");
    store.loadFromCloud();
    EXPECT_EQ(store.getStringForKey("game"), "later");
    EXPECT_TRUE(bridge.calls.empty()) << "the cloud copy was touched with cloud saves off";
    EXPECT_TRUE(store.isDataValid());
}

// A hand-edited store: a number that is not finite is its default, saved back as a number,
// and reported once however often it is loaded.
TEST_F(SnapshotTest, NumbersThatAreNotFiniteReadAsAbsentAndAreReportedOnce) {
    prefs.setStringForKey("data", ";;bad_nan:nan,bad_inf:inf,bad_minus:-inf,good:1.5,;huge:-INF,fine:2,;;");
    // Loading twice finds the same bad values twice, yet only one notice may come of it.
    store.loadFromCloud();
    store.loadFromCloud();
    // These reads insert their defaults, so the defaults 3, 4, 0 and 5 are what the snapshot below
    // holds in place of the bad values.
    EXPECT_EQ(store.getFloatForKey("bad_nan", 3.0f), 3.0f);
    EXPECT_EQ(store.getFloatForKey("bad_inf", 4.0f), 4.0f);
    EXPECT_EQ(store.getFloatForKey("bad_minus", 0.0f), 0.0f);
    EXPECT_EQ(store.getDoubleForKey("huge", 5.0), 5.0);
    EXPECT_EQ(store.serializeToString(), ";;bad_inf:4,bad_minus:0,bad_nan:3,good:1.5,;fine:2,huge:5,;;");
    ASSERT_EQ(reef::Notices::getInstance().reported().size(), 1u);
    const std::string notice = reef::Notices::getInstance().reported().front();
    // The single notice names all four bad keys, from the float and the double section alike, and
    // leaves out the good one.
    for (const char* key : {"bad_nan", "bad_inf", "bad_minus", "huge"}) EXPECT_NE(notice.find(key), std::string::npos) << key;
    EXPECT_EQ(notice.find("good"), std::string::npos);
}

TEST_F(SnapshotTest, WithoutThePlatformTheCloudCopyIsEmptyAndNeverValid) {
    // No bridge method is answered in this test, so the cloud has nothing behind it although it is
    // switched on.
    prefs.setIntegerForKey("cloudsaves_enabled", 1);
    store.setIntegerForKey("player_level", 4);
    EXPECT_EQ(store.loadSnapshot(), "");
    EXPECT_FALSE(store.isDataValid());
    store.saveToCloud();       // nothing to hand it to: skipped
    store.showSavedGamesUI();  // likewise
    // The empty cloud text is read as a whole snapshot and replaces the store, so player_level is
    // gone afterwards.
    store.loadFromCloud();
    EXPECT_EQ(store.serializeToString(), ";;;;;");
}

TEST_F(SnapshotTest, ResetKeepsOnlyTheCalendarAndSaves) {
    store.setFloatForKey("calendar_statistics__score2021_5_3", 12.0f);
    store.setIntegerForKey("calendar_challange_currentDay", 3);
    store.setBoolForKey("calendar_challange_finished2021_5_3", true);
    store.setIntegerForKey("player_level", 7);
    store.setStringForKey("language", "de");
    // Calendar entries are kept in all three maps they appear in, and level and language go. The
    // reset saves by itself: the local copy already equals the new snapshot without a call to
    // saveToCloud.
    store.reset();
    const std::string expected =
        "calendar_challange_finished2021_5_3:1,;calendar_challange_currentDay:3,;"
        "calendar_statistics__score2021_5_3:12,;;;";
    EXPECT_EQ(store.serializeToString(), expected);
    EXPECT_EQ(prefs.getStringForKey("data", ""), expected);
}

TEST_F(SnapshotTest, ResetKeepsTheStoreBeforeItAsOneBackupFile) {
    store.setIntegerForKey("player_level", 7);
    store.setStringForKey("language", "de");
    // The text is taken before the reset, because the backup must hold the store as it was,
    // including what the reset throws away.
    const std::string before = store.serializeToString();
    store.reset();
    const std::string backup = reef::FileUtils::readFile(CloudSaveManager::resetBackupPath());
    EXPECT_EQ(backup, before);

    store.setIntegerForKey("player_level", 2);  // the next reset replaces the backup
    store.reset();
    // The backup holds only the second state. The language is absent because the first reset had
    // already removed it, so the first backup is not merged in.
    EXPECT_EQ(reef::FileUtils::readFile(CloudSaveManager::resetBackupPath()), ";player_level:2,;;;;");
}

}  // namespace
