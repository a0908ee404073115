// The upgrade popup, its rows and the level button: what a store's points and levels show,
// what a plus button spends and books, the double rebuild, and texts that fit in every language.
#include "support/ScreenFixture.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "progress/PlayerLevelButton.h"
#include "progress/PlayerStatsUpgrade.h"
#include "progress/PlayerUpgradeBox.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Texture.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Writes known levels into the shared store, builds the upgrade popup or the level button from
// them, and compares texts, buttons, pictures and analytics with what those levels should give.
// The levels go in before the popup or button is created, since both take what they show from the
// store while being built. A tap on a plus button then changes the store and rebuilds the popup,
// so the tests read rows and labels through the box again after it. The fixture remembers the last
// opened box for its close callback and counts how often that callback ran.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

// Filled by position in the tests, so the order of the fields matters: {6, 3, 3, 0} is player
// level 6, speed 3, boost 3, start 0. The last three follow the order of the popup's rows, so
// getRows()[0] is speed and getRows()[2] is start.
struct Levels {
    int playerLevel, speed, boost, start;
};

class PlayerUpgradeTest : public ScreenFixture {
protected:
    void SetUp() override {
        runScene();
        expectNoLeaks();
    }

    // Writes all four keys on each call, zeros included, so a case in a loop inherits no level
    // from the case before it.
    static void storeLevels(const Levels& levels) {
        store().setIntegerForKey("player_level", levels.playerLevel);
        store().setIntegerForKey("upgrade_speed", levels.speed);
        store().setIntegerForKey("xp_boost", levels.boost);
        store().setIntegerForKey("start_level", levels.start);
    }

    // The popup at the centre of the screen, as the menu and the results show it; its close
    // callback closes it.
    PlayerUpgradeBox* openBox() {
        // The callback captures the fixture and goes through m_box, because the box does not exist
        // yet while create is being called. The box leaves closing to this callback, which is why
        // the callback calls close itself.
        PlayerUpgradeBox* box = PlayerUpgradeBox::create([this](reef::Ref*) {
            ++closes;
            m_box->close();
        });
        // Has to be set before the first tap on the close button, since the callback dereferences
        // it without a check.
        m_box = box;
        box->setPosition(683, 384);
        runningScene()->addChild(box, 100);
        stepFrames(1);
        return box;
    }

    // Compares texture objects, not file names: it relies on the cache handing out the same
    // texture again for a path that is already loaded.
    static bool shows(const reef::Sprite* sprite, const std::string& picture) {
        return sprite->getTexture() == reef::TextureCache::getInstance().addImage(picture);
    }

    // Counts exact matches over all events recorded so far in the test, so an expected number
    // includes the events of the first build.
    int eventsLabelled(const std::string& label) const {
        const std::vector<std::string> labels = analyticsLabels();
        return static_cast<int>(std::count(labels.begin(), labels.end(), label));
    }

    int closes = 0;

private:
    // The box opened last. A later openBox replaces it, so the close callback of an earlier box
    // would act on the newer one.
    PlayerUpgradeBox* m_box = nullptr;
};

// Visits the labels below root, but not root itself. A label is visited before its own children,
// and the walk goes on beneath it, so labels nested in labels are found too.
void forEachLabel(reef::Node* root, const std::function<void(reef::Label*)>& visit) {
    for (reef::Node* child : root->getChildren()) {
        if (auto* label = dynamic_cast<reef::Label*>(child)) visit(label);
        forEachLabel(child, visit);
    }
}

TEST_F(PlayerUpgradeTest, TheStoreDecidesPointsButtonsValuesAndTheWarning) {
    // None means the row has no plus button at all, which is different from a button that is there
    // but disabled.
    enum Plus { None, Enabled, Disabled };
    // Free points are the player level plus one, minus the three upgrade levels, and not below 0:
    // {9, 2, 0, 1} gives 10 - 3 = 7, while {0, 2, 2, 0} gives 1 - 4 = -3 and shows 0. Each level
    // adds 25% to speed, 0.5x to boost and 1 to the starting size. A row at level 3 has no button.
    // The warning follows the points alone: with every row at level 3 and 4 points left it still
    // shows.
    struct Case {
        const char* what;
        Levels levels;
        const char* points;
        std::array<Plus, 3> plus;
        std::array<const char*, 3> values;
        bool warning;
    } cases[] = {
        {"a new player has the starting point", {0, 0, 0, 0}, "Points: 1", {Enabled, Enabled, Enabled},
         {"100%", "1x", "1"}, true},
        {"every point spent", {2, 1, 1, 1}, "Points: 0", {Disabled, Disabled, Disabled}, {"125%", "1.5x", "2"}, false},
        {"two rows at level 3", {6, 3, 3, 0}, "Points: 1", {None, None, Enabled}, {"175%", "2.5x", "1"}, true},
        {"all at level 3", {12, 3, 3, 3}, "Points: 4", {None, None, None}, {"175%", "2.5x", "4"}, true},
        {"changed by hand to negative points", {0, 2, 2, 0}, "Points: 0", {Disabled, Disabled, Disabled},
         {"150%", "2x", "1"}, false},
        {"levels in between", {9, 2, 0, 1}, "Points: 7", {Enabled, Enabled, Enabled}, {"150%", "1x", "2"}, true},
    };
    for (const Case& c : cases) {
        storeLevels(c.levels);
        PlayerUpgradeBox* box = openBox();
        EXPECT_EQ(box->getPointsLabel()->getString(), c.points) << c.what;
        for (std::size_t i = 0; i < 3; ++i) {
            PlayerStatsUpgrade* row = box->getRows()[i];
            EXPECT_EQ(row->getValueLabel()->getString(), c.values[i]) << c.what << " row " << i;
            reef::MenuItemImage* plus = row->getPlusButton();
            // The null test comes first, because a row at level 3 returns no button and isEnabled
            // would be called on null.
            Plus shown = !plus ? None : plus->isEnabled() ? Enabled : Disabled;
            EXPECT_EQ(shown, c.plus[i]) << c.what << " row " << i;
        }
        box->close();

        // Made anew for each case, so that its warning comes from the levels just stored and not
        // from those of an earlier case.
        PlayerLevelButton* button = PlayerLevelButton::create(nullptr);
        EXPECT_EQ(button->getChildByTag(PlayerLevelButton::kWarningTag) != nullptr, c.warning) << c.what;
    }
}

TEST_F(PlayerUpgradeTest, ThePlusButtonSpendsAPointAndRebuildsAtOnceAndAfterASecond) {
    storeLevels({1, 0, 0, 1});  // one point left
    // With music off the tap still starts its sound, but at volume 0, which is what the two checks
    // on the first audio call expect.
    store().setBoolForKey("music_on", false);
    PlayerUpgradeBox* box = openBox();
    EXPECT_EQ(eventsLabelled("player_upgrade_box"), 1);
    // Drops what was played while the popup opened, so that calls()[0] is the first sound of the
    // tap.
    audio().clear();

    tap(box->getRows()[0]->getPlusButton());
    EXPECT_EQ(store().getIntegerForKey("upgrade_speed", 0), 1);
    // Rebuilt at once: the new value, no point left, every plus button disabled.
    EXPECT_EQ(eventsLabelled("upgrade_upgrade_speed"), 1);
    EXPECT_EQ(eventsLabelled("player_upgrade_box"), 2);
    EXPECT_EQ(box->getRows()[0]->getValueLabel()->getString(), "125%");
    EXPECT_EQ(box->getPointsLabel()->getString(), "Points: 0");
    for (PlayerStatsUpgrade* row : box->getRows()) EXPECT_FALSE(row->getPlusButton()->isEnabled()) << row->getKey();
    ASSERT_FALSE(audio().calls().empty());
    EXPECT_EQ(audio().calls()[0].file, "sounds/kasa.mp3");
    EXPECT_EQ(audio().calls()[0].volume, 0.0f);

    // The second rebuild comes about one second after the tap. At 0.9 s the count of builds is
    // still 2, and at 1.1 s it is 3, which pins the delay between those two moments.
    stepSeconds(0.9f);
    EXPECT_EQ(eventsLabelled("player_upgrade_box"), 2);
    stepSeconds(0.2f);
    EXPECT_EQ(eventsLabelled("player_upgrade_box"), 3);
    EXPECT_EQ(eventsLabelled("player_stats_upgrade:speed"), 4);  // the row itself, then three builds
    // The rows are built in order, so the last event of the last rebuild belongs to the third row,
    // whose stored level is 1.
    const AnalyticsEvent last = analyticsEvents().back();
    EXPECT_EQ(last.category + "/" + last.action + "/" + last.label, "ui/create/player_stats_upgrade:start_level");
    EXPECT_TRUE(last.hasValue);
    EXPECT_EQ(last.value, 1);  // each row reports its level

    // A disabled button spends nothing.
    tap(box->getRows()[1]->getPlusButton());
    EXPECT_EQ(store().getIntegerForKey("xp_boost", 0), 0);
    EXPECT_EQ(closes, 0);
}

TEST_F(PlayerUpgradeTest, TheStartingSizeUpgradeMakesItsEnemyKnown) {
    // Leaves 5 + 1 - 1 = 5 free points, so the third row's plus button is enabled. One tap takes
    // start_level from 1 to 2, and enemy 2 becomes known while enemy 3 stays unknown.
    storeLevels({5, 0, 0, 1});
    PlayerUpgradeBox* box = openBox();
    ASSERT_FALSE(GameManager::getInstance()->IsEnemyKnown(2));
    tap(box->getRows()[2]->getPlusButton());
    EXPECT_EQ(store().getIntegerForKey("start_level", 0), 2);
    EXPECT_TRUE(GameManager::getInstance()->IsEnemyKnown(2));
    EXPECT_FALSE(GameManager::getInstance()->IsEnemyKnown(3));
    EXPECT_EQ(eventsLabelled("upgrade_start_level"), 1);
}

TEST_F(PlayerUpgradeTest, TheExperienceLineShowsTheNextLevelOrTheEndOfTheTable) {
    // The line shows the total experience against the threshold of the next level: 500 from level
    // 0, 1300 from level 1. A player level with no next entry, whether past the end like 30 or
    // negative like -4, gives "Max XP" instead of a lookup outside the table. The expected texts
    // include the trailing line break.
    struct Case {
        int playerLevel, totalXP;
        const char* line;
    } cases[] = {{0, 120, "120/500 XP\n"}, {1, 700, "700/1300 XP\n"}, {30, 999999, "Max XP\n"}, {-4, 0, "Max XP\n"}};
    for (const Case& c : cases) {
        storeLevels({c.playerLevel, 0, 0, 0});
        store().setIntegerForKey("total_xp", c.totalXP);
        PlayerUpgradeBox* box = openBox();
        EXPECT_EQ(box->getExperienceLabel()->getString(), c.line) << c.playerLevel;
        box->close();
    }
}

TEST_F(PlayerUpgradeTest, TheTitleTheXPPictureAndTheCloseButton) {
    PlayerUpgradeBox* box = openBox();
    bool titled = false;
    forEachLabel(box, [&](reef::Label* label) { titled = titled || label->getString() == "Tumo"; });
    EXPECT_TRUE(titled);
    // The second row is named by a picture and the first by a label, so the cast to the expected
    // type is part of the check. The assertion stops the test before shows would use a null
    // sprite.
    auto* picture = dynamic_cast<reef::Sprite*>(box->getRows()[1]->getNameContent());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(shows(picture, "images/game/xp.png"));
    EXPECT_NE(dynamic_cast<reef::Label*>(box->getRows()[0]->getNameContent()), nullptr);

    // The box is centred on (683, 384), and 520 and 270 lead to its top-right corner. The tap
    // lands at (1123, 594), with y growing upwards.
    tap(683 + 520 - 80, 384 + 270 - 60);  // the close button, below the top-right corner
    EXPECT_EQ(closes, 1);
}

TEST_F(PlayerUpgradeTest, TheLevelButtonShowsTheLevelAndLosesItsWarningOnRequest) {
    // Three upgrades at 0 leave 3 + 1 = 4 free points, which gives the button the warning that is
    // removed below.
    storeLevels({3, 0, 0, 0});
    PlayerLevelButton* button = PlayerLevelButton::create(nullptr);
    std::vector<std::string> texts;
    forEachLabel(button, [&](reef::Label* label) { texts.push_back(label->getString()); });
    EXPECT_EQ(texts, std::vector<std::string>{"Level 3"});
    const reef::Node* warning = button->getChildByTag(PlayerLevelButton::kWarningTag);
    ASSERT_NE(warning, nullptr);
    // The icon sits on the button's lower edge, across the level text: the text is drawn over it.
    forEachLabel(button, [&](reef::Label* label) { EXPECT_GT(label->getLocalZOrder(), warning->getLocalZOrder()); });
    button->removeWarning();
    EXPECT_EQ(button->getChildByTag(PlayerLevelButton::kWarningTag), nullptr);
    button->removeWarning();  // nothing left to remove
    EXPECT_EQ(eventsLabelled("player_level_button"), 1);
}

TEST_F(PlayerUpgradeTest, NoTextLeavesItsPlateButtonOrBoxInAnyLanguage) {
    storeLevels({30, 2, 0, 1});
    store().setIntegerForKey("total_xp", 1234567);
    // Guards the loop below: if a language dropped out of the list, the other checks would still
    // pass without testing it.
    EXPECT_EQ(languages().size(), 9u);
    runInEveryLanguage([&](const std::string&) {
        for (int playerLevel : {29, 30}) {  // the next level's threshold, and the end of the table
            store().setIntegerForKey("player_level", playerLevel);
            PlayerUpgradeBox* box = openBox();
            forEachLabel(box, [&](reef::Label* label) {
                SCOPED_TRACE(label->getString());
                expectInside(label, label->getParent());
            });
            box->close();
        }
        PlayerLevelButton* button = PlayerLevelButton::create(nullptr);
        runningScene()->addChild(reef::Menu::create(button));
        forEachLabel(button, [&](reef::Label* label) {
            SCOPED_TRACE(label->getString());
            expectInside(label, button);
        });
        // "Poziom 0" and every other level text stay off the plate's frame.
        const reef::Rect plate = screenBox(button), text = screenBox(button->getChildByTag(PlayerLevelButton::kLevelTextTag));
        // The level text has to keep a frame's width away from the bottom, left and right edges of
        // the plate, which is stricter than lying inside the button.
        const float frame = PlayerLevelButton::kFrameWidth;
        EXPECT_GE(text.getMinY(), plate.getMinY() + frame);
        EXPECT_GE(text.getMinX(), plate.getMinX() + frame);
        EXPECT_LE(text.getMaxX(), plate.getMaxX() - frame);
    });
}

}  // namespace
