#include "kit/QuestText.h"

#include "data/Quest.h"
#include "data/TranslateManager.h"
#include "kit/Tr.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* kGroup = "quests";

// The text with its first "%s" (or "%d") replaced by the value.
std::string fill(std::string text, const char* mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

std::string amount(const char* key, int value) { return fill(tr(key, kGroup), "%s", std::to_string(value)); }

// Which of a language's plural forms a count takes: Polish has a form for 2-4 (not 12-14),
// French counts 0 as one, the other languages of the game say one for 1 alone.
const char* pluralForm(const std::string& language, int n) {
    if (language == "pl") {
        if (n == 1) return "one";
        const int tens = n % 100, units = n % 10;
        return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? "few" : "many";
    }
    if (language == "fr") return n == 0 || n == 1 ? "one" : "many";
    return n == 1 ? "one" : "many";
}

// The measure a quest's words speak of: the one the HUD counts down.
std::optional<QuestMeasure> spokenMeasure(const Quest& quest) {
    return quest.m_category.firstOf({QuestMeasure::Time, QuestMeasure::Enemy, QuestMeasure::Swim, QuestMeasure::Xp});
}

// The amount with its unit, as the goal and the missing line write it.
std::string amountOf(QuestMeasure measure, int value) {
    switch (measure) {
    case QuestMeasure::Time: return QuestText::minutes(value);
    case QuestMeasure::Enemy: return QuestText::fishCount(value);
    case QuestMeasure::Swim: return amount("amount_metres", value);
    case QuestMeasure::Xp: return amount("amount_xp", value);
    }
    return "";
}

const char* goalKey(QuestMeasure measure) {
    switch (measure) {
    case QuestMeasure::Time: return "goal_time";
    case QuestMeasure::Enemy: return "goal_enemy";
    case QuestMeasure::Swim: return "goal_swim";
    case QuestMeasure::Xp: return "goal_xp";
    }
    return "";
}

}  // namespace

std::string QuestText::goal(const Quest& quest) {
    const std::optional<QuestMeasure> measure = spokenMeasure(quest);
    if (!measure) return "";
    return fill(tr(goalKey(*measure), kGroup), "%s", amountOf(*measure, quest.m_count));
}

std::string QuestText::missing(const Quest& quest) {
    const std::optional<QuestMeasure> measure = spokenMeasure(quest);
    const double left = std::ceil(static_cast<double>(quest.m_count) - static_cast<double>(quest.m_progress));
    if (!measure || left <= 0) return "";
    return fill(tr("missing", kGroup), "%s", amountOf(*measure, static_cast<int>(left)));
}

std::string QuestText::fishCount(int n) {
    const std::string language = TranslateManager::getInstance()->currentLanguageCode();
    std::string text = tr(std::string("fish_") + pluralForm(language, n), kGroup);
    if (text.empty()) text = tr("fish_many", kGroup);
    return fill(text, "%d", std::to_string(n));
}

std::string QuestText::minutes(int seconds) {
    char clock[32];
    std::snprintf(clock, sizeof clock, "%d:%02d", seconds / 60, seconds % 60);
    return fill(tr("amount_minutes", kGroup), "%s", clock);
}
