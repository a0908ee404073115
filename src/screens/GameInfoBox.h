#pragma once
// The information bar at the top of the game: experience bar, the remaining times of the
// three bonuses, the row of enemy icons and the goal (survive, or the daily challenge's quest
// with what is left of it). Refreshes its texts every frame while on screen; the enemy icons
// and the experience bar change only through showEnemies() and updateScore().
#include "reef/Sprite.h"
#include "kit/CreatureArt.h"

#include <string>

namespace reef {
class Label;
}  // namespace reef
class XPProgressBar;

class GameInfoBox : public reef::Sprite {
public:
    // Every enemy icon is a child under this tag.
    static constexpr int kEnemyIconTag = 10;

    // The creatures of the enemy row and of the quest icon are drawn with art.
    static GameInfoBox* create(const CreatureArt& art);
    bool init(const CreatureArt& art);

    // Rebuilds the enemy icons: the first count kinds lit, the other known kinds dimmed,
    // kinds never met locked.
    void showEnemies(int count);
    // Refreshes the experience bar from the game state.
    void updateScore();
    // The per-frame refresh of the bonus times and the challenge progress.
    void update(float dt) override;

    XPProgressBar* getXPProgressBar() const { return m_xpProgressBar; }
    reef::Label* getSpeedLabel() const { return m_speedLabel; }
    reef::Label* getSlowLabel() const { return m_slowLabel; }
    reef::Label* getImmortalityLabel() const { return m_immortalityLabel; }
    // The survive-mode text, or the challenge's "goal" caption.
    reef::Label* getGoalLabel() const { return m_goalLabel; }
    // The challenge's icon; null in survive mode and for quests of no known category.
    reef::Node* getQuestIcon() const { return m_questIcon; }
    // Null in survive mode.
    reef::Label* getQuestProgressLabel() const { return m_questProgressLabel; }

private:
    // The parts inside the picture, in the order they are drawn.
    void addParts();
    // "<translated key>: <t with one decimal><seconds text>\n" when t > 0, else "".
    static std::string bonusTimeText(const char* key, float seconds);
    // What is left of the current quest (or its progress for experience quests); "" when
    // there is no quest or its category is none of the known ones.
    static std::string questProgressText();
    void createBonusLabels();
    // Sets a bonus label's text, shrunk to fit its column.
    static void showBonusTime(reef::Label* label, const std::string& text);
    void createGoal();
    void createChallengeGoal();
    // The quest's picture (an enemy, the experience icon, the clock or the fish), or null.
    reef::Node* createQuestIcon() const;

    CreatureArt m_art;
    // Children of this bar.
    XPProgressBar* m_xpProgressBar = nullptr;
    reef::Label* m_speedLabel = nullptr;
    reef::Label* m_slowLabel = nullptr;
    reef::Label* m_immortalityLabel = nullptr;
    reef::Label* m_goalLabel = nullptr;
    reef::Node* m_questIcon = nullptr;
    reef::Label* m_questProgressLabel = nullptr;
};
