#pragma once
// The daily challenge's goal, shown as a sign under the HUD bar when the challenge starts: the
// caption, the goal's sentence and the pictures of what it names. It stays through the egg and
// any tutorial page, and fades once the fish has played a few seconds (the game scene counts
// them in with addPlayTime).
#include "reef/Sprite.h"

class Quest;
struct CreatureArt;

class ChallengeGoalSign : public reef::Sprite {
public:
    static constexpr int TAG = 7;
    static constexpr float kShownSeconds = 5.0f;  // of play, after the egg and the pages

    // Null for a quest that measures nothing the game can put into words.
    static ChallengeGoalSign* create(const Quest& quest, const CreatureArt& art);

    // Seconds the fish really played; past kShownSeconds the sign fades and leaves.
    void addPlayTime(float seconds);
    reef::Node* getSentence() const { return m_sentence; }
    reef::Node* getPictures() const { return m_pictures; }

private:
    bool init(const Quest& quest, const CreatureArt& art);

    reef::Node* m_sentence = nullptr;  // children of the sign
    reef::Node* m_pictures = nullptr;
    float m_playedSeconds = 0.0f;
    bool m_leaving = false;
};
