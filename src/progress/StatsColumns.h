#pragma once
// The column grid of the per-size tables (player sizes and enemy sizes): ten columns of 100
// across the 1000-wide table, the first one for the row's picture. Every column, header and
// value stays inside the table's rectangle, and the table inside the statistics box.
namespace StatsColumns {

constexpr float kTableWidth = 1000;
constexpr float kColumnWidth = 100;
// A value is shrunk to this width and a header broken at this one, so that neighbours keep a
// gap and the last column stays clear of the box's frame.
constexpr float kValueMaxWidth = 90;
constexpr float kHeaderWidth = 88;
constexpr float kPictureSide = 80;
constexpr float kHeaderY = 210;

constexpr float centre(int column) { return kColumnWidth * (float(column) + 0.5f); }

}  // namespace StatsColumns
