/*
 * Builds the bar's picture and parts, then keeps its texts current from the game and quest state.
 * init() stores the creature art and hands over to addParts(), which makes the experience bar, the
 * bonus labels and the goal before it schedules updates. Whether a daily challenge runs is decided
 * once for the layout: survive mode leaves the quest icon and the progress label null, and
 * update() allows for that. Quest data is fetched from DailyChallenge at each use and no pointer
 * to it is kept.
 */
#include "screens/GameInfoBox.h"

#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/TextNumbers.h"
#include "progress/DailyChallenge.h"
#include "reef/Label.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/XPProgressBar.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

namespace {

constexpr int kEnemyKinds = 8;
constexpr float kEnemyIconWidth = 50.0f;
constexpr float kEnemyIconGap = 5.0f;
constexpr float kEnemyRowLeft = 20.0f;
// Where the row of enemy icons ends at most; the bonus times keep clear of it.
constexpr float kEnemyRowRight = kEnemyRowLeft + kEnemyKinds * (kEnemyIconWidth + kEnemyIconGap);
constexpr float kQuestIconSide = 40.0f;


// The default stream format: up to six significant digits, no trailing zeros.
template <class Number>
std::string streamed(Number value) {
    // A float of 7 gives "7" and 12.5 gives "12.5", so whole numbers show without the decimals
    // that std::to_string would add.
    std::ostringstream out;
    out << value;
    return out.str();
}

reef::Node* pictureIcon(const char* picture, reef::Size& pictureSize) {
    reef::Sprite* icon = reef::Sprite::create(picture);
    pictureSize = icon->getContentSize();
    return icon;
}

reef::Node* creatureIcon(const CreatureIcon& icon, reef::Size& pictureSize) {
    pictureSize = icon.pictureSize;
    return icon.node;
}

// A quest that has no mission size gives a default CreatureIcon, without asking the art for a
// picture. createQuestIcon() tests the node before scaling it.
CreatureIcon enemyOfMission(const CreatureArt& art, const Quest& quest) {
    std::optional<int> size = quest.missionIconSize();
    return size ? art.enemyIcon(*size) : CreatureIcon();
}

reef::Label* blackLabel(const std::string& text, float fontSize) {
    return styledLabel(text, {fontSize, reef::Color3B::BLACK, 0, reef::TextHAlignment::LEFT, TextFit::Shrink});
}

}  // namespace

GameInfoBox* GameInfoBox::create(const CreatureArt& art) { return reef::makeAutoreleased<GameInfoBox>(art); }

bool GameInfoBox::init(const CreatureArt& art) {
    if (!initWithFile("images/game/info_bar.png")) return false;
    // Must come before addParts(): the quest icon made there is drawn with m_art.
    m_art = art;
    addParts();
    return true;
}

void GameInfoBox::addParts() {
    const reef::Size size = getContentSize();
    m_xpProgressBar = XPProgressBar::create();
    m_xpProgressBar->setAnchorPoint(reef::Vec2(0, 0.5f));
    m_xpProgressBar->setPosition(20, 0.75f * size.height);
    addChild(m_xpProgressBar);

    createBonusLabels();
    createGoal();
    setCascadeOpacityEnabled(true);
    // Comes after createBonusLabels() because update() uses the three bonus labels without a null
    // test.
    scheduleUpdate();
}

void GameInfoBox::createBonusLabels() {
    // The centre of the column has to lie right of kEnemyRowRight (20 + 8 * 55 = 460), or
    // showBonusTime() has no width to fit a text into. A bar 1000 wide puts it at 580, which
    // leaves room for labels up to 2 * (580 - 460) = 240 wide.
    const float x = 0.75f * getContentSize().width - 170;
    const float heights[] = {35, 0, -40};
    // Addresses of the members, so that one loop can fill them; the order pairs each label with
    // its entry in heights.
    reef::Label** labels[] = {&m_speedLabel, &m_slowLabel, &m_immortalityLabel};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = blackLabel("", 30);
        (*labels[i])->setAnchorPoint(reef::Vec2(0.5f, 0));
        (*labels[i])->setPosition(x, heights[i]);
        addChild(*labels[i]);
    }
}

void GameInfoBox::createGoal() {
    const reef::Size size = getContentSize();
    if (!DailyChallenge::isRunning()) {
        m_goalLabel = styledLabel(tr("survive_mode", "quests"),
                                  {25, reef::Color3B::BLACK, 250, reef::TextHAlignment::CENTER, TextFit::Wrap});
        m_goalLabel->setAnchorPoint(reef::Vec2(1, 1));
        m_goalLabel->setPosition(size.width - 20, size.height - 10);
        addChild(m_goalLabel);
        return;
    }
    createChallengeGoal();
}

void GameInfoBox::createChallengeGoal() {
    const reef::Size size = getContentSize();
    m_goalLabel = blackLabel(tr("goal", "quests"), 30);
    m_goalLabel->setAnchorPoint(reef::Vec2(1, 1));
    m_goalLabel->setPosition(size.width - 100, size.height - 10);
    addChild(m_goalLabel);

    m_questIcon = createQuestIcon();
    // A quest may have no picture; the caption and the progress label are still added then.
    if (m_questIcon) {
        m_questIcon->setPosition(size.width - 50, 0.5f * size.height + 30);
        addChild(m_questIcon);
    }

    const Quest* quest = DailyChallenge::quest();
    // The full target stands here until update() has a progress text to replace it. For a quest
    // whose measure is unknown that never happens, and the target stays.
    m_questProgressLabel = blackLabel(quest ? std::to_string(quest->m_count) : "", 30);
    m_questProgressLabel->setAnchorPoint(reef::Vec2(1, 1));
    m_questProgressLabel->setPosition(size.width - 50, 0.5f * size.height);
    addChild(m_questProgressLabel);
}

reef::Node* GameInfoBox::createQuestIcon() const {
    const Quest* quest = DailyChallenge::quest();
    if (!quest) return nullptr;
    // The order of the list is the priority. It differs from the one in questProgressText(): a
    // quest with both Enemy and Time shows the enemy as its picture but the remaining time as its
    // text.
    const std::optional<QuestMeasure> shown = quest->m_category.firstOf(
        {QuestMeasure::Enemy, QuestMeasure::Xp, QuestMeasure::Time, QuestMeasure::Swim});
    if (!shown) return nullptr;
    reef::Node* icon = nullptr;
    // Filled in by the icon helpers and used for the scale below. An 80 by 50 picture gets
    // max(0.5, 0.8) = 0.8 and is drawn 64 by 40. A side of zero leaves the icon unscaled, which
    // avoids a division by zero.
    reef::Size pictureSize;
    switch (*shown) {
    case QuestMeasure::Enemy: icon = creatureIcon(enemyOfMission(m_art, *quest), pictureSize); break;
    case QuestMeasure::Xp: icon = pictureIcon("images/game/xp.png", pictureSize); break;
    case QuestMeasure::Time: icon = pictureIcon("images/game/clock.png", pictureSize); break;
    case QuestMeasure::Swim:
        icon = creatureIcon(m_art.playerIcon(GameManager::getInstance()->playerSize(), false), pictureSize);
        break;
    }
    // The smaller side of the picture becomes 40.
    if (icon && pictureSize.width > 0 && pictureSize.height > 0)
        icon->setScale(std::max(kQuestIconSide / pictureSize.width, kQuestIconSide / pictureSize.height));
    return icon;
}

// The icons are not updated in place: the old ones, which share one tag, are removed until none is
// found, and the row is built again from the left.
void GameInfoBox::showEnemies(int count) {
    while (getChildByTag(kEnemyIconTag)) removeChildByTag(kEnemyIconTag);
    GameManager* game = GameManager::getInstance();
    const float y = 0.25f * getContentSize().height;
    float x = kEnemyRowLeft;
    for (int kind = 0; kind < kEnemyKinds; ++kind) {
        std::string picture = "images/game/lock.png";
        // Being known comes before count: a kind never met keeps the lock even when its index is
        // below count. With count 3, kinds 0 to 2 are lit if known.
        if (game->IsEnemyKnown(kind))
            picture = m_art.enemyPicturePrefix(kind) + (kind < count ? "_small.png" : "_small_off.png");
        reef::Sprite* icon = reef::Sprite::create(picture);
        icon->setAnchorPoint(reef::Vec2(0, 0.5f));
        const float width = icon->getContentSize().width;
        if (width > 0) icon->setScale(kEnemyIconWidth / width);
        icon->setPosition(x, y);
        addChild(icon, 0, kEnemyIconTag);
        // A scaled icon is 50 wide, so the step is 55 and eight of them end at the 460 of
        // kEnemyRowRight. A picture without width still moves on by 50 instead of by the gap
        // alone.
        x += std::max(width * icon->getScale() + kEnemyIconGap, kEnemyIconWidth);
    }
}

void GameInfoBox::updateScore() { m_xpProgressBar->refresh(); }

std::string GameInfoBox::bonusTimeText(const char* key, float seconds) {
    // Written as a negation so that NaN gives no text either.
    if (!(seconds > 0)) return "";
    char time[64];
    std::snprintf(time, sizeof time, "%.1f", seconds);
    return tr(key, "main") + ": " + time + tr("second_shortcut", "main") + "\n";
}

std::string GameInfoBox::questProgressText() {
    const Quest* quest = DailyChallenge::quest();
    if (!quest) return "";
    const std::optional<QuestMeasure> shown = quest->m_category.firstOf(
        {QuestMeasure::Time, QuestMeasure::Enemy, QuestMeasure::Swim, QuestMeasure::Xp});
    if (!shown) return "";
    const int target = quest->m_count;
    const float progress = quest->m_progress;
    // Time, Enemy and Swim count down, Xp counts up: with a target of 10 and a progress of 3, an
    // enemy quest shows "7" and an experience quest "3/10".
    switch (*shown) {
    case QuestMeasure::Time: return GameManager::formatTimeStats(float(target) - progress);
    case QuestMeasure::Enemy: return streamed(float(target) - progress);
    case QuestMeasure::Swim: return TextNumbers::formatTwoDecimals(float(target) - progress) + " " + tr("meters", "main");
    case QuestMeasure::Xp: return streamed(progress) + "/" + std::to_string(target);
    }
    return "";
}

void GameInfoBox::showBonusTime(reef::Label* label, const std::string& text) {
    // update() comes here every frame, but the text changes only with the tenths of a second, so
    // an equal text skips the new layout and the fitting.
    if (label->getString() == text) return;
    label->setString(text);
    // Centred on its column, a long translation would run over the enemy icons and the goal.
    fitToWidth(label, 2 * (label->getPositionX() - kEnemyRowRight));
}

void GameInfoBox::update(float) {
    const GameManager* game = GameManager::getInstance();
    showBonusTime(m_speedLabel, bonusTimeText("speed_up", game->bonusTime(GameManager::Bonus::Speed)));
    showBonusTime(m_slowLabel, bonusTimeText("speed_down", game->bonusTime(GameManager::Bonus::Slow)));
    showBonusTime(m_immortalityLabel, bonusTimeText("immortality", game->bonusTime(GameManager::Bonus::Immortality)));
    // Both tests are needed: the label is null if no challenge ran when the bar was built, and a
    // challenge that no longer runs leaves the last text standing.
    if (m_questProgressLabel && DailyChallenge::isRunning()) {
        const std::string progress = questProgressText();
        if (!progress.empty()) m_questProgressLabel->setString(progress);
    }
}
