/*
 * Sets up game state, puts the info box on a scene, steps frames and reads back what the box
 * shows: bonus countdowns, the experience bar, the row of enemy icons and the goal with its quest
 * icon. State goes in through GameWriter, the cloud save store and the current quest, never
 * through the box itself. Bonus times and quest progress are picked up as frames pass, while the
 * experience bar follows updateScore and the enemy row follows showEnemies. A challenge is started
 * before the box is created, and the tests that build several boxes remove the old one before the
 * next.
 */
#include "HudFixture.h"

#include <limits>

#include "data/ExperienceCurve.h"
#include "data/GameWriter.h"
#include "data/TranslateManager.h"
#include "game/Enemy.h"
#include "game/GameCreatureArt.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/ProgressTimer.h"
#include "screens/GameInfoBox.h"
#include "screens/XPProgressBar.h"

class GameInfoBoxTest : public HudFixture {
protected:
    // A bar on the scene as the game places it, refreshed for a frame.
    GameInfoBox* showBox() {
        GameInfoBox* box = GameInfoBox::create(gameCreatureArt());
        box->setAnchorPoint(reef::Vec2(0.5f, 1));
        scene->addChild(box, 100);
        stepFrames(1);
        return box;
    }

    // Callers run this before showBox. It sets the started flag and the current quest together,
    // because the box without a challenge shows the survive text and has no quest parts.
    void startChallenge(const std::string& category, const std::string& mission, int count, float progress) {
        CloudSaveManager::getInstance()->setBoolForKey("calendar_challange_started", true);
        Quest* quest = Quest::create(1, category, mission, count);
        // Progress is written straight onto the quest, so a test can choose fractions such as 14.5
        // without playing for them.
        quest->m_progress = progress;
        QuestManager::getInstance()->m_currentQuest = quest;
    }

    // Keeps the order of the children, and the tests read the index as the enemy's kind, so the
    // box has to add its icons from kind 0 upwards. The cast is unchecked: the tag must stay
    // reserved for sprites.
    std::vector<reef::Sprite*> enemyIcons(GameInfoBox* box) const {
        std::vector<reef::Sprite*> icons;
        for (reef::Node* child : box->getChildren())
            if (child->getTag() == GameInfoBox::kEnemyIconTag) icons.push_back(static_cast<reef::Sprite*>(child));
        return icons;
    }

    // "none", the picture's path, "enemy <size>" or "player <size>".
    static std::string describe(reef::Node* icon) {
        if (!icon) return "none";
        // Creatures are recognised by type before the pictures are tried, so what remains is
        // treated as a plain sprite and compared by its image.
        if (auto* enemy = dynamic_cast<Enemy*>(icon)) return "enemy " + std::to_string(enemy->getSize());
        if (auto* fish = dynamic_cast<Player*>(icon)) return "player " + std::to_string(fish->getSize());
        for (const char* picture : {"images/game/xp.png", "images/game/clock.png"})
            if (shows(static_cast<reef::Sprite*>(icon), picture)) return picture;
        return "another picture";
    }
    static reef::Size pictureSize(reef::Node* icon) {
        // A creature's picture is a separate image node, so its size is read there. Any other icon
        // is measured by its own content size.
        if (auto* creature = dynamic_cast<NPC*>(icon)) return creature->getImage()->getContentSize();
        return icon->getContentSize();
    }

    static GameManager& game() { return *GameManager::getInstance(); }
};

TEST_F(GameInfoBoxTest, BonusTimesFollowTheGameWithOneDecimal) {
    struct Case {
        float seconds;
        // Times are rounded to one decimal, not cut: 2.96 gives 3.0 and 2.94 gives 2.9. At zero or
        // below the label is empty, without even the bonus name, and otherwise the text ends with
        // a line break.
        std::string text;
    } cases[] = {{0.0f, ""}, {-0.5f, ""}, {2.96f, ": 3.0s\n"}, {2.94f, ": 2.9s\n"}, {10.0f, ": 10.0s\n"}};
    GameInfoBox* box = showBox();
    for (const Case& c : cases) {
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Speed, c.seconds);
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Slow, c.seconds);
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, c.seconds);
        stepFrames(1);
        EXPECT_EQ(box->getSpeedLabel()->getString(), c.text.empty() ? "" : "Fast" + c.text) << c.seconds;
        EXPECT_EQ(box->getSlowLabel()->getString(), c.text.empty() ? "" : "Slow" + c.text) << c.seconds;
        EXPECT_EQ(box->getImmortalityLabel()->getString(), c.text.empty() ? "" : "Immortal" + c.text) << c.seconds;
    }
}

TEST_F(GameInfoBoxTest, OneBonusTimerAppearsAndGoesAlone) {
    GameInfoBox* box = showBox();
    // Only one of the three timers is set, so a label that read another bonus's time would show up
    // here. Setting it back to 0 must empty the label on the next frame.
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Slow, 1.0f);
    stepFrames(1);
    EXPECT_EQ(box->getSlowLabel()->getString(), "Slow: 1.0s\n");
    EXPECT_EQ(box->getSpeedLabel()->getString(), "");
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Slow, 0.0f);
    stepFrames(1);
    EXPECT_EQ(box->getSlowLabel()->getString(), "");
}

TEST_F(GameInfoBoxTest, BonusTimesKeepClearOfTheIconsAndTheGoalInEveryLanguage) {
    for (int kind = 0; kind < 8; ++kind) game().openKnownEnemy(kind);
    // Ten seconds puts two digits before the decimal point, which makes the text wider than the
    // single-digit times do.
    for (GameManager::Bonus bonus : GameManager::kBonuses) GameWriter::forTests().setBonusTime(bonus, 10.0f);
    for (const std::string& language : TranslateManager::getInstance()->readAllTranslations()) {
        // The language is stored before the box is built, so that its labels are made in that
        // language.
        CloudSaveManager::getInstance()->setStringForKey("language", language);
        GameInfoBox* box = showBox();
        box->showEnemies(8);
        // The row runs to the right in order of kind, so the last icon marks where the free space
        // begins. The goal label marks where it ends, and the three bonus labels must fit between
        // the two.
        const float iconsEnd = enemyIcons(box).back()->getBoundingBox().getMaxX();
        const float goalStart = box->getGoalLabel()->getBoundingBox().getMinX();
        for (reef::Label* label : {box->getSpeedLabel(), box->getSlowLabel(), box->getImmortalityLabel()}) {
            EXPECT_GE(label->getBoundingBox().getMinX(), iconsEnd) << language << " " << label->getString();
            EXPECT_LE(label->getBoundingBox().getMaxX(), goalStart) << language << " " << label->getString();
        }
        box->removeFromParent();
    }
}

TEST_F(GameInfoBoxTest, ExperienceBarShowsTheShareOfTheCurrentSize) {
    // The label and the fill measure different things. Size 3 with 450 points reads 450/600, but
    // the size began at 300, so the fill is (450 - 300) / (600 - 300) = 50%. With start level 2
    // the count begins at those 300 points, so 50 reads 50/300 and fills a sixth. The label keeps
    // values out of range, such as 1000/300 or -80/300, while the fill stops at 100 or 0. Size 0
    // gives 0/0 and an empty bar.
    struct Case {
        int size, startLevel, xp;
        std::string label;
        float percent;
    } cases[] = {
        {1, 0, 40, "40/100", 40.0f},   {3, 0, 450, "450/600", 50.0f}, {3, 2, 50, "50/300", 100.0f / 6},
        {2, 0, 1000, "1000/300", 100}, {2, 0, -80, "-80/300", 0},     {0, 0, 0, "0/0", 0},
    };
    for (const Case& c : cases) {
        GameWriter::forTests().setPlayerSize(c.size);
        GameWriter::forTests().setCurrentXP(c.xp);
        CloudSaveManager::getInstance()->setIntegerForKey("start_level", c.startLevel);
        GameInfoBox* box = showBox();
        box->updateScore();
        stepFrames(15);  // the fill glides for 0.2 s
        XPProgressBar* bar = box->getXPProgressBar();
        EXPECT_EQ(bar->getXPLabel()->getString(), c.label) << c.size << " " << c.xp;
        EXPECT_NEAR(bar->getProgressTimer()->getPercentage(), c.percent, 0.01f) << c.size << " " << c.xp;
        // The label's x is its centre, so half the width leads to its right edge. The icon stays
        // 10 beyond that edge and therefore moves as the text gets longer.
        const float labelRight = bar->getXPLabel()->getPositionX() + bar->getXPLabel()->getContentSize().width / 2;
        EXPECT_FLOAT_EQ(bar->getXPIcon()->getPositionX(), labelRight + 10);
        box->removeFromParent();
    }
}

// The fish grows exactly when its bar is full, whatever start level a store holds.
TEST_F(GameInfoBoxTest, FishGrowsExactlyWhenTheBarIsFull) {
    auto* field = GameScene::create();
    scene->addChild(field);
    struct Case {
        int size, startLevel, xp;
    } cases[] = {{1, 0, 99}, {1, 0, 100}, {3, 2, 299}, {3, 2, 300}, {8, 0, 3599}, {8, 0, 3600},
                 {2, std::numeric_limits<int>::max(), 0}, {2, std::numeric_limits<int>::min(), 300},
                 {5, 100000, -1000000000}};
    // The ordinary cases come in pairs on both sides of a full bar, such as 99 and 100 for size 1,
    // or 3599 and 3600 for size 8. The extreme start levels and the huge negative score check that
    // both calculations still agree when the stored number makes no sense.
    for (const Case& c : cases) {
        GameWriter::forTests().setPlayerSize(c.size);
        GameWriter::forTests().setCurrentXP(c.xp);
        CloudSaveManager::getInstance()->setIntegerForKey("start_level", c.startLevel);
        // The two answers are compared with each other, not with a fixed value, so a change to the
        // curve has to reach both the growth check and the bar.
        EXPECT_EQ(field->checkXP(), ExperienceCurve::percentOfCurrentSize() >= 100.0f)
            << c.size << " " << c.startLevel << " " << c.xp;
    }
}

TEST_F(GameInfoBoxTest, ExperienceBarWaitsForUpdateScore) {
    GameWriter::forTests().setPlayerSize(1);
    GameInfoBox* box = showBox();
    GameWriter::forTests().setCurrentXP(60);
    // Fifteen frames would be enough for the fill to glide, yet the label stays at 0/100: unlike
    // the bonus labels, the bar does not follow the score by itself. Code that changes the score
    // has to call updateScore.
    stepFrames(15);
    EXPECT_EQ(box->getXPProgressBar()->getXPLabel()->getString(), "0/100");
    box->updateScore();
    stepFrames(15);
    EXPECT_EQ(box->getXPProgressBar()->getXPLabel()->getString(), "60/100");
    EXPECT_NEAR(box->getXPProgressBar()->getProgressTimer()->getPercentage(), 60, 0.01f);
}

TEST_F(GameInfoBoxTest, EnemyIconsAreLitDimmedOrLocked) {
    // Kinds 0 to 2 are known, and the other five stay locked whatever count is passed.
    game().openKnownEnemy(0);
    game().openKnownEnemy(1);
    game().openKnownEnemy(2);
    GameInfoBox* box = showBox();
    for (int count : {0, 2, 2}) {  // twice: rebuilding replaces the old icons
        box->showEnemies(count);
        std::vector<reef::Sprite*> icons = enemyIcons(box);
        ASSERT_EQ(icons.size(), 8u);
        for (int kind = 0; kind < 8; ++kind) {
            const std::string number = std::to_string(kind);
            // The lock is decided first, then the count. With a count of 2, kinds 0 and 1 are lit,
            // kind 2 is known but dimmed, and 3 to 7 show the lock. With 0, all three known kinds
            // are dimmed.
            const std::string picture = kind > 2       ? "images/game/lock.png"
                                        : kind < count ? "images/game/enemies/" + number + "_small.png"
                                                       : "images/game/enemies/" + number + "_small_off.png";
            EXPECT_TRUE(shows(icons[kind], picture)) << "count " << count << " kind " << kind;
            // Icons are scaled to a width of 50 and placed 55 apart, which leaves a gap of 5. From
            // 20 for kind 0, the last one lands at 20 + 7 * 55 = 405.
            EXPECT_NEAR(icons[kind]->getBoundingBox().size.width, 50, 0.01f);
            if (kind > 0) {
                EXPECT_NEAR(icons[kind]->getPositionX() - icons[kind - 1]->getPositionX(), 55, 0.01f);
            }
        }
        EXPECT_FLOAT_EQ(icons[0]->getPositionX(), 20);
    }
}

TEST_F(GameInfoBoxTest, SurviveModeShowsTheSurviveText) {
    GameInfoBox* box = showBox();
    EXPECT_EQ(box->getGoalLabel()->getString(), "Eat, grow and survive!");
    // Without a challenge these parts do not exist, so code using the two getters has to expect
    // null.
    EXPECT_EQ(box->getQuestIcon(), nullptr);
    EXPECT_EQ(box->getQuestProgressLabel(), nullptr);
}

TEST_F(GameInfoBoxTest, ChallengeShowsWhatIsLeftOfTheQuest) {
    // Most categories show what is left: 90 - 14.5 = 75.5 seconds, 500 - 123.456 = 376.54 m, 10 -
    // 4 = 6 enemies. Experience shows progress over the goal instead, and an unknown category
    // shows its plain count, 7, with no icon. An enemy quest for any kind has no single creature
    // to picture, so it has no icon either.
    struct Case {
        std::string category, mission;
        int count;
        float progress;
        std::string icon, text;
    } cases[] = {
        {"xp", "", 800, 120, "images/game/xp.png", "120/800"},
        {"time", "", 90, 14.5f, "images/game/clock.png", GameManager::formatTimeStats(75.5f)},
        {"swim", "", 500, 123.456f, "player 3", "376.54 m"},
        {"enemy", "1,2", 10, 4, "enemy 2", "6"},
        {"enemy", "any", 10, 4, "none", "6"},
        {"dance", "", 7, 3, "none", "7"},
    };
    // The swim quest pictures the player's own fish, so this size is what makes its icon "player
    // 3".
    GameWriter::forTests().setPlayerSize(3);
    for (const Case& c : cases) {
        startChallenge(c.category, c.mission, c.count, c.progress);
        GameInfoBox* box = showBox();
        EXPECT_EQ(box->getGoalLabel()->getString(), "Goal") << c.category;
        EXPECT_EQ(box->getQuestProgressLabel()->getString(), c.text) << c.category;
        EXPECT_EQ(describe(box->getQuestIcon()), c.icon) << c.category << " " << c.mission;
        if (reef::Node* icon = box->getQuestIcon()) {
            const reef::Size picture = pictureSize(icon);
            // The shorter side is scaled to 40, so a long picture may reach further along its
            // other side.
            EXPECT_NEAR(std::min(picture.width, picture.height) * icon->getScale(), 40, 0.01f) << c.category;
        }
        box->removeFromParent();
    }
}

TEST_F(GameInfoBoxTest, CreatureIconsNeverTouchTheFish) {
    startChallenge("swim", "", 100, 0);
    GameInfoBox* box = showBox();
    auto* fish = dynamic_cast<Player*>(box->getQuestIcon());
    ASSERT_NE(fish, nullptr);
    // The icon is a real Player object, so it must stay out of the game: no hit size, and a hit
    // point far away from the field.
    EXPECT_EQ(fish->getHitSize(), 0);
    EXPECT_EQ(fish->getHitPoint(), reef::Vec2(500000, 500000));
    EXPECT_NE(Player::m_instance, fish) << "a picture-only fish must not take the keys";
}

TEST_F(GameInfoBoxTest, ProgressFreezesWhenTheChallengeEnds) {
    startChallenge("enemy", "1,2", 10, 2);
    GameInfoBox* box = showBox();
    EXPECT_EQ(box->getQuestProgressLabel()->getString(), "8");
    // The label reads the quest again on the next frame and keeps the fraction: 10 - 2.5 gives
    // 7.5, while a whole number such as 8 has no decimals.
    QuestManager::getInstance()->m_currentQuest->m_progress = 2.5f;
    stepFrames(1);
    EXPECT_EQ(box->getQuestProgressLabel()->getString(), "7.5");
    // The flag is cleared before the progress reaches 10. A box that still followed the quest
    // would now show 0, so the unchanged 7.5 proves that it stopped.
    CloudSaveManager::getInstance()->setBoolForKey("calendar_challange_started", false);
    QuestManager::getInstance()->m_currentQuest->m_progress = 10;
    stepFrames(1);
    EXPECT_EQ(box->getQuestProgressLabel()->getString(), "7.5");
}
