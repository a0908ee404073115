#include "progress/CalendarSceneNodeCreator.h"

#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/TextNumbers.h"
#include "progress/DailyChallenge.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreatureArt.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <algorithm>

namespace {

constexpr float kIconWidth = 40.0f;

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
        const int fishSize = std::max(1, GameManager::getInstance()->m_playerSize);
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

    // One word: in a 180-wide box it would break between its digits; it shrinks instead.
    const std::string dateText = std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
    place(createTextBlock(dateText, 35, color, 0, 150), 20);
    reef::Node* quest = createNodeForCalendarDay(DailyChallenge::questOfDay(date), color, art);
    quest->setPosition(size.width / 2, size.height - 90);
    node->addChild(quest);

    const DailyChallenge::Results results = DailyChallenge::resultsOfDay(date);
    const std::string best = TextNumbers::formatGeneral(results.score);
    reef::Node* score = line("highest_xp", best, 160);
    reef::Sprite* xp = reef::Sprite::create("images/game/xp.png");
    xp->setAnchorPoint(reef::Vec2(0, 0));
    // Beside the score's line, moved right when a long score would run under it.
    const float bestWidth = createTextBlock(best, 25, color, 0, 0)->getContentSize().width;
    xp->setPosition(score->getContentSize().width / 2 + std::max(50.0f, bestWidth / 2 + 5), 0);
    if (xp->getContentSize().height > 0) xp->setScale(25 / xp->getContentSize().height);
    score->addChild(xp);
    line("most_eaten_fishes", TextNumbers::formatGeneral(results.fishesEaten), 260);
    line("longest_time", GameManager::formatTimeStats(results.time), 360);
    line("meters_max_in_game", TextNumbers::formatTwoDecimals(results.swum), 460);
    return node;
}
