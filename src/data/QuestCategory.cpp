/*
 * Maps category text to a set of bits, one per measure, so that later queries test bits instead of
 * searching text.
 */
#include "data/QuestCategory.h"

namespace {

constexpr unsigned bit(QuestMeasure measure) { return 1u << static_cast<unsigned>(measure); }

struct MeasureWord {
    QuestMeasure measure;
    std::string_view word;
};
constexpr MeasureWord kWords[] = {
    {QuestMeasure::Time, "time"}, {QuestMeasure::Swim, "swim"}, {QuestMeasure::Xp, "xp"}, {QuestMeasure::Enemy, "enemy"}};

}  // namespace

QuestCategory QuestCategory::parse(std::string_view text) {
    QuestCategory category;
    // Every word is tried, without stopping at a match: "time swim" sets bits 0 and 1, so
    // m_measures becomes 3.
    for (const MeasureWord& entry : kWords)
        if (text.find(entry.word) != std::string_view::npos) category.m_measures |= bit(entry.measure);
    return category;
}

bool QuestCategory::has(QuestMeasure measure) const { return (m_measures & bit(measure)) != 0; }

std::optional<QuestMeasure> QuestCategory::firstOf(std::initializer_list<QuestMeasure> order) const {
    // The caller's order decides, not the table's.
    for (QuestMeasure measure : order)
        if (has(measure)) return measure;
    return std::nullopt;
}
