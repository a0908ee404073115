// The daily challenge end to end through the game's own flow: the calendar, today's cell,
// play, the challenge completed in the game, and the calendar showing the day finished.
#include "data/GameManager.h"
#include "data/Quest.h"
#include "game/GameFixture.h"
#include "progress/CalendarScene.h"
#include "progress/DailyChallenge.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "support/FixedToday.h"

#include <functional>

namespace {

class CalendarFlowTest : public GameFixture {
protected:
    void TearDown() override {
        reef::Clock::getInstance().useSystemTime();
        GameFixture::TearDown();
    }
    // Today is a day of May 2026 whose quest counts time, so that a test can finish it.
    int fixATimeQuestDay() {
        for (int day = 1; day <= 31; ++day) {
            const Quest* quest = DailyChallenge::questOfDay({2026, 5, day});
            if (quest && quest->m_category.has(QuestMeasure::Time)) {
                fixToday(2026, 5, day);
                return day;
            }
        }
        return 0;
    }
    CalendarScene* calendar() const {
        reef::Scene* scene = reef::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<CalendarScene*>(scene->getChildren().front())
                                                      : nullptr;
    }
    reef::MenuItemImage* cellOfDay(int day) const {
        for (reef::MenuItemImage* cell : calendar()->getCells())
            if (cell->getTag() == day) return cell;
        return nullptr;
    }
};

TEST_F(CalendarFlowTest, TodaysChallengeIsPlayedAndThenShownFinished) {
    skipTutorials();
    const int today = fixATimeQuestDay();
    ASSERT_NE(today, 0);
    flow.showCalendar();
    stepFrames(1);
    ASSERT_NE(calendar(), nullptr);
    calendar()->selectDayCallback(cellOfDay(today));
    calendar()->playCallback(calendar()->getPlayButton());
    stepFrames(2);

    ASSERT_NE(gameScene(), nullptr);
    EXPECT_TRUE(DailyChallenge::isRunning());
    EXPECT_EQ(DailyChallenge::chosenDay(), (reef::LocalDate{2026, 5, today}));
    Quest* quest = DailyChallenge::quest();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->m_category.has(QuestMeasure::Time));

    // The egg hatches, then the last second of the quest is played.
    for (int i = 0; i < 600 && !GameManager::getInstance()->isGameRunning(); ++i) stepFrames(1);
    ASSERT_TRUE(GameManager::getInstance()->isGameRunning());
    quest->m_progress = static_cast<float>(quest->m_count) - 0.5f;
    stepFrames(60);
    EXPECT_TRUE(DailyChallenge::isDayFinished({2026, 5, today}));
    const float score = DailyChallenge::resultsOfDay({2026, 5, today}).score;

    flow.showCalendar();
    stepFrames(1);
    reef::MenuItemImage* cell = cellOfDay(today);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getColor(), CalendarScene::kFinishedColor);
    // The cell's texts: the day and its weekday, then the best score beside the shipped score
    // picture, both within the cell.
    std::string shown;
    const reef::Sprite* picture = nullptr;
    std::function<void(reef::Node*)> visit = [&](reef::Node* node) {
        for (reef::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<reef::Label*>(child)) shown = label->getString();
            if (auto* sprite = dynamic_cast<reef::Sprite*>(child)) picture = sprite;
            expectInside(child, cell);
            visit(child);
        }
    };
    visit(cell);
    EXPECT_GT(score, 0.0f);
    EXPECT_EQ(shown, std::to_string(static_cast<int>(score)));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture(), reef::TextureCache::getInstance().addImage(CalendarScene::m_imgScoreImage));
}

}  // namespace
