#pragma once
// What a daily-challenge quest measures, read once from the quest file's "category" text.
// The text may name several measures ("time" and "swim" both count when it holds both
// words); a text holding none of the four measures nothing.
#include <initializer_list>
#include <optional>
#include <string_view>

enum class QuestMeasure { Time, Swim, Xp, Enemy };

class QuestCategory {
public:
    QuestCategory() = default;
    // Each measure whose word ("time", "swim", "xp", "enemy") appears anywhere in the text,
    // case-sensitive.
    static QuestCategory parse(std::string_view text);

    bool has(QuestMeasure measure) const;
    bool empty() const { return m_measures == 0; }
    // The first measure of `order` that this category holds: screens pick one icon or text
    // each, in their own order of preference.
    std::optional<QuestMeasure> firstOf(std::initializer_list<QuestMeasure> order) const;

    bool operator==(const QuestCategory& other) const { return m_measures == other.m_measures; }
    bool operator!=(const QuestCategory& other) const { return !(*this == other); }

private:
    unsigned m_measures = 0;  // one bit per QuestMeasure
};
