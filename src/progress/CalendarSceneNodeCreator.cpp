#include "progress/CalendarSceneNodeCreator.h"

#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/TextNumbers.h"
#include "progress/DailyChallenge.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreatureArt.h"
#include "kit/DateText.h"
#include "kit/QuestText.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kIconWidth = 40.0f;
// The side box, from its top: the date, the goal's sentence (at most three lines of 20 points),
// the pictures of what it names, then the day's four records of two lines each.
constexpr float kKindWidth = 36.0f;
constexpr float kKindGap = 8.0f;
constexpr float kGoalSize = 20.0f;
constexpr float kGoalWidth = 200.0f;
constexpr float kGoalTop = 64.0f;
constexpr float kGoalHeight = 76.0f;
constexpr float kPicturesMiddle = 164.0f;
constexpr float kFirstRecordTop = 200.0f;
constexpr float kRecordStep = 82.0f;

// The picture a quest shows, with the width it is measured by; null for a quest that measures
// nothing the game knows.
reef::Node* questIcon(const Quest& quest, const CreatureArt& art, float& width) {
    const std::optional<QuestMeasure> shown =
        quest.m_category.firstOf({QuestMeasure::Enemy, QuestMeasure::Swim, QuestMeasure::Time, QuestMeasure::Xp});
    if (!shown) return nullptr;
    switch (*shown) {
    case QuestMeasure::Enemy: {
        const std::optional<int> size = quest.missionIconSize();
        const CreatureIcon enemy = size && art.enemyIcon ? art.enemyIcon(*size) : CreatureIcon();
        width = enemy.pictureSize.width;
        return enemy.node;
    }
    case QuestMeasure::Swim: {
        // Before any game was loaded the size is 0, which has no picture: show the first size.
        const int fishSize = std::max(1, GameManager::getInstance()->playerSize());
        const CreatureIcon fish = art.playerIcon ? art.playerIcon(fishSize, true) : CreatureIcon();
        width = fish.pictureSize.width;
        return fish.node;
    }
    case QuestMeasure::Time:
    case QuestMeasure::Xp: {
        reef::Sprite* picture =
            reef::Sprite::create(*shown == QuestMeasure::Time ? "images/game/clock.png" : "images/game/xp.png");
        width = picture->getContentSize().width;
        return picture;
    }
    }
    return nullptr;
}

}  // namespace

reef::Label* CalendarSceneNodeCreator::createTextBlock(const std::string& text, float fontSize,
                                                      const reef::Color3B& color, float boxWidth, float fitWidth) {
    TextStyle style;
    style.fontSize = fontSize;
    style.color = color;
    style.boxWidth = boxWidth;
    style.fit = boxWidth > 0 ? TextFit::Wrap : TextFit::Shrink;
    reef::Label* label = styledLabel(text, style);
    if (fitWidth > 0) fitToWidth(label, fitWidth);
    return label;
}

reef::Node* CalendarSceneNodeCreator::createNodeForCalendarDay(const Quest* quest, const reef::Color3B& color,
                                                               const CreatureArt& art) {
    reef::Node* node = reef::Node::create();
    float width = 0.0f;
    reef::Node* icon = quest ? questIcon(*quest, art, width) : nullptr;
    if (!icon) return node;
    if (width > 0) icon->setScale(kIconWidth / width);
    icon->setPosition(0, 0);  // a creature starts where it would enter the field
    node->addChild(icon);
    reef::Label* count = createTextBlock(std::to_string(quest->m_count), 20, color, 0, 90);
    // Its 20-point line just above the frame at the bottom of a day's cell.
    count->setPosition(0, -26);
    node->addChild(count);
    return node;
}

// The pictures beside a quest's sentence: every kind an enemy quest names, else its one icon.
reef::Node* CalendarSceneNodeCreator::createQuestPictures(const Quest* quest, const CreatureArt& art) {
    reef::Node* row = reef::Node::create();
    if (!quest) return row;
    std::vector<reef::Node*> pictures;
    auto add = [&](reef::Node* picture, float width) {
        if (!picture) return;
        if (width > 0) picture->setScale(kKindWidth / width);
        pictures.push_back(picture);
    };
    if (quest->m_category.firstOf({QuestMeasure::Time, QuestMeasure::Enemy, QuestMeasure::Swim, QuestMeasure::Xp}) ==
        QuestMeasure::Enemy) {
        for (int size : quest->missionSizes()) {
            const CreatureIcon enemy = art.enemyIcon ? art.enemyIcon(size) : CreatureIcon();
            add(enemy.node, enemy.pictureSize.width);
        }
    } else {
        float width = 0.0f;
        reef::Node* icon = questIcon(*quest, art, width);
        add(icon, width);
    }
    const float step = kKindWidth + kKindGap;
    float x = -(static_cast<float>(pictures.size()) - 1) * step / 2;
    for (reef::Node* picture : pictures) {
        picture->setPosition(x, 0);
        row->addChild(picture);
        x += step;
    }
    return row;
}

reef::Node* CalendarSceneNodeCreator::createNodeForDailyStats(int year, int month, int day, reef::Node* box,
                                                              const reef::Color3B& color, const CreatureArt& art) {
    const reef::LocalDate date{year, month, day};
    const reef::Size size = box->getContentSize();
    reef::Node* node = reef::Node::create();
    auto place = [&](reef::Node* child, float y) {
        child->setAnchorPoint(reef::Vec2(0.5f, 1));
        child->setPosition(size.width / 2, size.height - y);
        node->addChild(child);
        return child;
    };
    auto line = [&](const char* key, const std::string& value, float y) {
        return place(createTextBlock(tr(key, "main") + ": \n" + value, 25, color, 180, 150), y);
    };

    // One word: in a text box it would break between its digits; it shrinks instead.
    place(createTextBlock(DateText::day(date), 35, color, 0, 150), 20)->setTag(kDateTag);
    // The day's goal in words, with the kinds it names or its picture under it.
    const Quest* quest = DailyChallenge::questOfDay(date);
    reef::Label* goal = createTextBlock(quest ? QuestText::goal(*quest) : "", kGoalSize, color, kGoalWidth, 0);
    place(goal, kGoalTop)->setTag(kGoalTag);
    if (goal->getContentSize().height > kGoalHeight) goal->setScale(kGoalHeight / goal->getContentSize().height);
    reef::Node* pictures = createQuestPictures(quest, art);
    pictures->setPosition(size.width / 2, size.height - kPicturesMiddle);
    node->addChild(pictures, 0, kPicturesTag);

    const DailyChallenge::Results results = DailyChallenge::resultsOfDay(date);
    const std::string best = TextNumbers::formatGeneral(results.score);
    reef::Node* score = line("highest_xp", best, kFirstRecordTop);
    reef::Sprite* xp = reef::Sprite::create("images/game/xp.png");
    xp->setAnchorPoint(reef::Vec2(0, 0));
    // Beside the score's line, moved right when a long score would run under it.
    const float bestWidth = createTextBlock(best, 25, color, 0, 0)->getContentSize().width;
    xp->setPosition(score->getContentSize().width / 2 + std::max(50.0f, bestWidth / 2 + 5), 0);
    if (xp->getContentSize().height > 0) xp->setScale(25 / xp->getContentSize().height);
    score->addChild(xp);
    line("most_eaten_fishes", TextNumbers::formatGeneral(results.fishesEaten), kFirstRecordTop + kRecordStep);
    line("longest_time", GameManager::formatTimeStats(results.time), kFirstRecordTop + 2 * kRecordStep);
    line("meters_max_in_game", TextNumbers::formatTwoDecimals(results.swum), kFirstRecordTop + 3 * kRecordStep);
    return node;
}
