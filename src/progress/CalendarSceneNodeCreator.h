#pragma once
// The calendar's pieces that show a day: a quest's icon with its target, and a day's date,
// goal in words with its pictures, and best results for the side box.
#include "reef/Types.h"

#include <string>

namespace reef {
class Label;
class Node;
}  // namespace reef
class Quest;
struct CreatureArt;

class CalendarSceneNodeCreator {
public:
    // In the side box's node: the date, the goal's sentence and the row of its pictures.
    static constexpr int kDateTag = 1;
    static constexpr int kGoalTag = 2;
    static constexpr int kPicturesTag = 3;

    // The calendar's texts: centred lines broken at boxWidth (one line when 0), then scaled
    // down to fitWidth when wider (no limit when 0).
    static reef::Label* createTextBlock(const std::string& text, float fontSize, const reef::Color3B& color,
                                        float boxWidth, float fitWidth);
    // Centred on its origin. A null quest, or one that measures nothing the game knows, gives
    // an empty node. Creatures are drawn with art.
    static reef::Node* createNodeForCalendarDay(const Quest* quest, const reef::Color3B& color,
                                                const CreatureArt& art);
    // A row centred on its origin: the fish an enemy quest names, each 36 wide, or the one
    // picture of another quest.
    static reef::Node* createQuestPictures(const Quest* quest, const CreatureArt& art);
    // Origin at the box's lower-left corner, laid out for the box's size. Draws the day's quest,
    // which becomes the current quest, as the calendar's cells do.
    static reef::Node* createNodeForDailyStats(int year, int month, int day, reef::Node* box,
                                               const reef::Color3B& color, const CreatureArt& art);
};
