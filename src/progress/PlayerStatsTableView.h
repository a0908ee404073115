#pragma once
// The statistics box's second tab: one row per player size (size 1 on top, 8 at the bottom)
// with how often a game reached it and what was eaten, earned, swum and spent there.
#include "progress/StatsTableView.h"

#include <string>

class PlayerStatsTableView : public StatsTableView {
public:
    static constexpr std::size_t kRowCount = 8;
    static constexpr int kPictureTag = 10;
    // The value label of column c (1-9) carries the tag kValueTag + c.
    static constexpr int kValueTag = 100;
    static constexpr int kHeaderTag = 200;  // the ten header labels


    static PlayerStatsTableView* create(int height);
    virtual bool init(int height);

    reef::TableViewCell* createRowWithPlayerLevel(int size);

protected:
    void fillCell(reef::TableViewCell* cell, std::size_t idx) override;

private:
    void addHeader();
    // The nine values of a size, left to right.
    static std::string valueText(int size, int column);
};
