#pragma once
// The statistics box's first tab: twenty rows of overall statistics, the four bonus counts at
// the bottom (rows 0-3) and the averages, records and totals above them, games played on top.
#include "progress/StatsTableView.h"

#include <string>

class MathStatsTableView : public StatsTableView {
public:
    static constexpr std::size_t kRowCount = 20;
    static constexpr float kWidth = 700;
    static constexpr float kRowHeight = 35;
    static constexpr int kPictureTag = 10;  // the bonus picture of rows 0-3
    static constexpr int kTextTag = 11;     // the one label of every row

    static MathStatsTableView* create(int height);
    virtual bool init(int height);

    // "translated name: value" of rows 4-19, "12x" of the bonus rows 0-3.
    static std::string rowText(std::size_t row);

protected:
    void fillCell(reef::TableViewCell* cell, std::size_t idx) override;

private:
    // The value shown after a text row's name.
    static std::string rowValue(std::size_t row);
    static void addBonusRow(reef::TableViewCell* cell, std::size_t row);
    static void addTextRow(reef::TableViewCell* cell, std::size_t row);
};
