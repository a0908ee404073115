/*
 * Puts a quest's goal sentence and pictures on a sign, which then waits for play time to be fed in
 * from outside. No timer runs here: addPlayTime adds up the seconds and, once the limit is
 * reached, starts a fade that ends with the sign removing itself.
 */
#include "screens/ChallengeGoalSign.h"

#include "kit/QuestText.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"
#include "progress/CalendarSceneNodeCreator.h"
#include "reef/Actions.h"
#include "reef/Label.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer

namespace {

constexpr float kSideMargin = 30.0f;
constexpr float kTopMargin = 24.0f;
constexpr float kPicturesMiddle = 52.0f;  // from the bottom
constexpr float kPicturesScale = 1.6f;    // the calendar's 36-wide kinds, large enough to tell apart
constexpr float kFadeSeconds = 0.6f;

}  // namespace

ChallengeGoalSign* ChallengeGoalSign::create(const Quest& quest, const CreatureArt& art) {
    auto* sign = new ChallengeGoalSign();
    if (!sign->init(quest, art)) {
        delete sign;
        return nullptr;
    }
    sign->autorelease();
    return sign;
}

bool ChallengeGoalSign::init(const Quest& quest, const CreatureArt& art) {
    const std::string goal = QuestText::goal(quest);
    // The goal is tested first, so a quest without words fails before the image is loaded; create
    // then deletes the sign and returns null.
    if (goal.empty() || !initWithFile("images/game/goal_sign.png")) return false;
    const reef::Size size = getContentSize();
    TextStyle style;
    style.fontSize = 30;
    style.boxWidth = size.width - 2 * kSideMargin;
    style.fit = TextFit::Wrap;
    reef::Label* sentence = styledLabel(tr("goal", "quests") + ": " + goal, style);
    sentence->setAnchorPoint(reef::Vec2(0.5f, 1));
    sentence->setPosition(size.width / 2, size.height - kTopMargin);
    // Two lines at most above the pictures; a longer translation shrinks.
    const float room = size.height - kTopMargin - 2 * kPicturesMiddle + 10;
    // On a sign 200 high the room is 200 - 24 - 104 + 10 = 82, so a sentence 164 high is halved.
    // The top-centre anchor keeps its upper edge in place.
    if (sentence->getContentSize().height > room) sentence->setScale(room / sentence->getContentSize().height);
    addChild(sentence);
    m_sentence = sentence;
    m_pictures = CalendarSceneNodeCreator::createQuestPictures(&quest, art);
    m_pictures->setPosition(size.width / 2, kPicturesMiddle);
    m_pictures->setScale(kPicturesScale);
    addChild(m_pictures);
    // Lets the later fade of the sign carry over to the sentence and the pictures.
    setCascadeOpacityEnabled(true);
    return true;
}

void ChallengeGoalSign::addPlayTime(float seconds) {
    m_playedSeconds += seconds;
    // m_leaving makes the fade start once, although calls may keep coming while it runs.
    if (m_leaving || m_playedSeconds < kShownSeconds) return;
    m_leaving = true;
    runAction(reef::Sequence::create(reef::FadeOut::create(kFadeSeconds), reef::RemoveSelf::create()));
}
