/*
 * Parses the plain text lists that the platform side sends over the bridge and opens them as
 * popups. Both handlers read line by line, skip lines they can't parse, turn the rest into rows
 * with pictures and names from ServiceLook, and pass the rows to a new ServiceListPopup. They keep
 * nothing between calls, so each call shows just the list it was given.
 */
#include "app/ServiceLists.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "app/ServiceBanner.h"
#include "app/ServiceListPopup.h"
#include "app/ServiceLook.h"
#include "kit/DateText.h"
#include "kit/Tr.h"
#include "platform/GameServiceIds.h"
#include "reef/Bridge.h"

namespace {

using Row = ServiceListPopup::Row;

// Gives "" for a missing argument or one of another type; the handlers then see an empty list or
// identifier.
std::string stringArg(const reef::BridgeArgs& args, std::size_t i) {
    const std::string* text = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return text ? *text : "";
}

// The platform's YYYY-MM-DD as the player's language writes a day; "" for a day not known.
std::string dayText(const std::string& day) {
    reef::LocalDate date;
    char rest = 0;
    // Exactly three conversions must succeed. The final %c catches trailing text: "2024-05-17"
    // gives 3, "2024-05-17x" gives 4 and "2024-05" gives 2, so the last two count as unknown.
    if (std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &rest) != 3) return "";
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return "";
    return DateText::day(date);
}

// "%d" by "%d": the first by done, the second by all.
std::string countText(int done, int all) {
    std::string text = tr("list_unlocked_count", "main");
    // Each search starts at the front, and the first number has already replaced its "%d": "%d of
    // %d" with 12 and 63 becomes "12 of %d", then "12 of 63". A translation with fewer
    // placeholders is left as it is.
    for (int number : {done, all}) {
        const std::size_t at = text.find("%d");
        if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    }
    return text;
}

}  // namespace

void ServiceLists::start() {
    reef::Bridge& bridge = reef::Bridge::getInstance();
    // Registered under the same listener class name as the banners, told apart by method name.
    bridge.registerMethod(ServiceBanner::mListenerClassName, "onShowAchievements", "(Ljava/lang/String;)V",
                          [](const reef::BridgeArgs& args) {
                              onShowAchievements(stringArg(args, 0));
                              return reef::BridgeValue();
                          });
    bridge.registerMethod(ServiceBanner::mListenerClassName, "onShowLeaderboard",
                          "(Ljava/lang/String;Ljava/lang/String;)V", [](const reef::BridgeArgs& args) {
                              onShowLeaderboard(stringArg(args, 0), stringArg(args, 1));
                              return reef::BridgeValue();
                          });
}

// Unlocked ones first, each part in the order of the platform's list.
void ServiceLists::onShowAchievements(const std::string& list) {
    std::vector<Row> unlocked;
    std::vector<Row> locked;
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string identifier;
        int open = 0;
        std::string day;
        // The identifier and the flag are required; a blank or broken line is left out of the
        // counts as well.
        if (!(fields >> identifier >> open)) continue;
        // May fail when there is no date; day then stays empty and the note with it.
        fields >> day;
        const ServiceLook::Look goal = ServiceLook::achievement(GameServiceIds::serialOf(identifier));
        if (open) unlocked.push_back({goal.icon, goal.text, dayText(day)});
        else locked.push_back({goal.icon, goal.text, "", true});
    }
    // Counted before the locked rows are appended, as unlocked then holds both.
    const int done = static_cast<int>(unlocked.size());
    const int all = done + static_cast<int>(locked.size());
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    ServiceListPopup::create(tr("list_achievements", "main"), countText(done, all), std::move(unlocked), "")
        ->showOnRunningScene();
}

// The best score, on top, is the player's best and marked as such.
void ServiceLists::onShowLeaderboard(const std::string& identifier, const std::string& list) {
    const bool experience = GameServiceIds::serialOf(identifier) == GameServiceIds::kExperienceLeaderboardSerial;
    const ServiceLook::Look board = ServiceLook::board(identifier);
    const std::string unit = experience ? " " + tr("xp", "main") : "";
    std::vector<Row> rows;
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        long long score = 0;
        std::string day;
        if (!(fields >> score)) continue;
        fields >> day;
        // Ranks count the rows kept, so a skipped line leaves no gap. The subtitle below relies on
        // the one dot and two spaces.
        const std::string rank = std::to_string(rows.size() + 1) + ".  ";
        rows.push_back({board.icon, rank + std::to_string(score) + unit, dayText(day)});
    }
    std::string subtitle;
    // Relies on the list coming best first; the guard also keeps front off an empty vector.
    if (!rows.empty()) {
        Row& best = rows.front();
        best.marked = true;
        best.note = tr("list_your_best", "main") + (best.note.empty() ? "" : "\n" + best.note);
        // Cuts off the rank: in "1.  2500 XP" the first space is at 2, so the text from 4 on,
        // "2500 XP", is kept.
        subtitle = tr("list_your_best", "main") + ": " + best.text.substr(best.text.find(' ') + 2);
    }
    const std::string title = experience ? tr("list_best_games", "main") : board.text;
    ServiceListPopup::create(title, subtitle, std::move(rows), tr("list_no_scores", "main"))->showOnRunningScene();
}
