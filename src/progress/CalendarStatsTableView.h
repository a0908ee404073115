#pragma once
// The daily-challenge tab of the statistics box: for each of six records (least and most
// metres, shortest and longest time, fewest and most fish) the day holding it, with that day's
// date and results. A scrolling table that fills from the bottom; each row searches the
// records again when it comes into view, so the table keeps no data.
#include "reef/Node.h"
#include "screens/kit/LambdaTableSource.h"

class CalendarStatsTableView : public reef::Node {
public:
    static constexpr int kRows = 6;
    static constexpr float kCellWidth = 500.0f;
    static constexpr float kCellHeight = 100.0f;

    // height: the visible height of the table; the statistics box shows one row.
    static CalendarStatsTableView* create(int height);
    virtual bool init(int height);

    // Row 0 is the lowest.
    static reef::TableViewCell* createRowWithID(int id);

    reef::TableView* getTableView() const { return m_table; }

private:
    void addHeader();

    LambdaTableSource m_rows;            // the table's data source, kept as long as the table
    reef::TableView* m_table = nullptr;  // a child
};
