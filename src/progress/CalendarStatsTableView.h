#pragma once
// The daily-challenge tab of the statistics box: for each of six records (least and most
// metres, shortest and longest time, fewest and most fish) the day holding it, with that day's
// date and results. A scrolling table that fills from the bottom; each row searches the
// records when it first comes into view (no game runs while the box is open).
#include "progress/StatsTableView.h"

class CalendarStatsTableView : public StatsTableView {
public:
    static constexpr int kRows = 6;
    static constexpr float kCellWidth = 500.0f;
    static constexpr float kCellHeight = 100.0f;

    // height: the visible height of the table; the statistics box shows one row.
    static CalendarStatsTableView* create(int height);
    virtual bool init(int height);

protected:
    void fillCell(reef::TableViewCell* cell, std::size_t idx) override;

private:
    void addHeader();
    // Row 0 is the lowest.
    static void createRowWithID(reef::TableViewCell* row, std::size_t id);
};
