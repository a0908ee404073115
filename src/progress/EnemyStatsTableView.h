#pragma once
// The statistics box's third tab: one row per enemy size (0 on top, 8 at the bottom) with,
// under each player size of the header, how many such fish the player ate at that size
// (green) and how often such a fish ate the player (red).
#include "progress/StatsTableView.h"

class EnemyStatsTableView : public StatsTableView {
public:
    static constexpr std::size_t kRowCount = 9;
    static constexpr int kPlayerSizes = 8;
    static constexpr int kPictureTag = 10;
    // Under player size p (1-8): the fish eaten carry kEatenTag + p, the deaths kEatenByTag + p.
    static constexpr int kEatenTag = 100;
    static constexpr int kEatenByTag = 200;
    static constexpr int kHeaderTag = 300;  // the eight header pictures, size 1 first


    static EnemyStatsTableView* create(int height);
    virtual bool init(int height);

    reef::TableViewCell* createRowWithEnemyLevel(int enemySize);

protected:
    void fillCell(reef::TableViewCell* cell, std::size_t idx) override;

private:
    void addHeader();
};
