/*
 * Keeps unlocked achievements and board scores in three maps, filled from the file once by the
 * constructor. Questions are answered from the maps alone, and an accepted change goes into the
 * maps first and then rewrites the whole file through save. submitScore and increaseScore touch
 * two maps: m_scores holds a board's best as one number, m_bestScores the dated list that is
 * drawn. load and save have to agree on the line format, and load brings the two score maps into
 * step at its end.
 */
#include "localplatform/GameServicesFile.h"

#include "gillcrest_config/BuildConfig.h"
#include "reef/Clock.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <sstream>

namespace localplatform {

namespace {

using gillcrest_config::GameServiceKind;

// Returns 0 for an identifier the build does not list, so the describe texts show such an entry as
// "#0".
int serialOf(const std::string& identifier) {
    for (const gillcrest_config::GameService& service : gillcrest_config::kGameServices) {
        if (identifier == service.identifier) return service.serial;
    }
    return 0;
}

// The build's achievements in serial order.
std::vector<const gillcrest_config::GameService*> achievements() {
    std::vector<const gillcrest_config::GameService*> list;
    // Iterates by reference because the list keeps pointers into kGameServices itself, not into a
    // loop copy.
    for (const gillcrest_config::GameService& service : gillcrest_config::kGameServices)
        if (service.kind == GameServiceKind::achievement) list.push_back(&service);
    std::sort(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->serial < b->serial; });
    return list;
}

}  // namespace

GameServicesFile::GameServicesFile(std::string path) : m_file(std::move(path)) { load(); }

// Checks only the form, 1 to 128 characters without white space, and does not ask whether the
// build knows the identifier. load splits a line at white space, so an identifier with a space in
// it would spill into the next field.
bool GameServicesFile::isValidIdentifier(const std::string& identifier) {
    if (identifier.empty() || identifier.size() > 128) return false;
    return std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// YYYY-MM-DD, digits where digits go: a hand-edited date is never handed on as anything else.
bool GameServicesFile::isValidDate(const std::string& date) {
    // The length comes first, so that the fixed positions below exist. Only the shape counts:
    // "2031-02-99" passes, "2031-2-09" does not.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (date[i] < '0' || date[i] > '9') return false;
    return true;
}

std::string GameServicesFile::today() {
    const reef::LocalDate day = reef::Clock::getInstance().today();
    char text[16];
    // The padding gives the shape isValidDate asks for when the file is read again: 7 April 2031
    // becomes "2031-04-07".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year % 10000, day.month % 100, day.day % 100);
    return text;
}

bool GameServicesFile::openAchievement(const std::string& identifier) {
    // The identifier is checked before emplace, so a refused one never enters the map. emplace
    // leaves an existing entry alone: a second unlock keeps the first date, writes nothing and
    // returns false.
    if (!isValidIdentifier(identifier) || !m_achievements.emplace(identifier, today()).second) return false;
    save();
    return true;
}

bool GameServicesFile::submitScore(const std::string& identifier, int score) {
    if (!isValidIdentifier(identifier)) return false;
    // emplace stores a board's first score whatever it is, so a first score of -5 becomes the best
    // instead of losing to a default 0.
    auto [best, added] = m_scores.emplace(identifier, score);
    if (!added && score > best->second) best->second = score;
    // The dated list takes lower scores too: with a best of 50, a submitted 30 leaves the best at
    // 50 and still gets its place in the list.
    keepScore(identifier, score, today());
    save();
    return true;
}

bool GameServicesFile::increaseScore(const std::string& identifier, int amount) {
    if (!isValidIdentifier(identifier)) return false;
    // A stored score may be anything: clamp it first, so adding an int cannot overflow.
    long long& score = m_scores[identifier];
    // The inner clamp leaves room for the addition, the outer one brings the sum back into the
    // same range for the next call. A new board starts from the 0 that operator[] puts in.
    score = std::clamp<long long>(std::clamp<long long>(score, LLONG_MIN / 2, LLONG_MAX / 2) + amount, LLONG_MIN / 2,
                                  LLONG_MAX / 2);
    // A board that counts up shows its one count, as of the day it last grew.
    m_bestScores[identifier] = {{score, today()}};
    save();
    return true;
}

// Best first; of equal scores the earlier stays in front. Only the best few are kept.
void GameServicesFile::keepScore(const std::string& identifier, long long score, const std::string& date) {
    std::vector<DatedScore>& scores = m_bestScores[identifier];
    // Finds the first kept score strictly below the new one. With 90, 70, 70, 50 kept, another 70
    // goes in front of the 50, behind its equals.
    auto at = std::upper_bound(scores.begin(), scores.end(), score,
                               [](long long value, const DatedScore& kept) { return value > kept.score; });
    scores.insert(at, {score, date});
    // Cutting after the insertion also handles a score too low for a full list: it lands at the
    // end and is dropped at once.
    if (scores.size() > kScoresKept) scores.resize(kScoresKept);
}

long long GameServicesFile::getScore(const std::string& identifier) const {
    auto it = m_scores.find(identifier);
    return it == m_scores.end() ? 0 : it->second;
}

std::string GameServicesFile::listAchievements() const {
    std::ostringstream out;
    for (const gillcrest_config::GameService* service : achievements()) {
        // Walks the build's list, so a stored identifier that the build does not have is left out
        // here.
        auto unlocked = m_achievements.find(service->identifier);
        out << service->identifier;
        if (unlocked == m_achievements.end()) out << " 0";
        else out << " 1" << (unlocked->second.empty() ? "" : " ") << unlocked->second;
        out << "\n";
    }
    return out.str();
}

std::string GameServicesFile::listScores(const std::string& identifier) const {
    std::ostringstream out;
    auto scores = m_bestScores.find(identifier);
    if (scores == m_bestScores.end()) return "";
    for (const DatedScore& kept : scores->second)
        out << kept.score << (kept.date.empty() ? "" : " ") << kept.date << "\n";
    return out.str();
}

std::string GameServicesFile::describeAchievements() const {
    std::ostringstream out;
    out << "Achievements: " << m_achievements.size() << " of " << achievements().size() << " unlocked\n";
    // Walks the stored achievements instead, in identifier order and not by serial.
    for (const auto& [identifier, date] : m_achievements) {
        out << "  #" << serialOf(identifier) << "  " << identifier << (date.empty() ? "" : "  ") << date << "\n";
    }
    return out.str();
}

std::string GameServicesFile::describeLeaderboard(const std::string& identifier) const {
    std::ostringstream out;
    out << "Leaderboard #" << serialOf(identifier) << " (" << identifier << "): best " << getScore(identifier) << "\n";
    return out.str();
}

// Lines that do not parse are skipped: a hand-edited file loses only its broken lines. A board
// an older version kept has only its best, which stands as a score of an unknown day.
void GameServicesFile::load() {
    std::istringstream in(m_file.load());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string identifier;
        long long score = 0;
        std::string date;
        fields >> kind >> identifier;
        // This also skips blank lines, whose identifier stays empty.
        if (!isValidIdentifier(identifier)) continue;
        if (kind == "achievement") {
            fields >> date;
            // A broken date costs only the date: the achievement stays unlocked. If an identifier
            // has two lines, the later one counts.
            m_achievements[identifier] = isValidDate(date) ? date : "";
        } else if (kind == "leaderboard" && (fields >> score)) {
            m_scores[identifier] = score;
        } else if (kind == "score" && (fields >> score >> date) && isValidDate(date)) {
            // keepScore puts each score in its place, so the file's score lines may stand in any
            // order.
            keepScore(identifier, score, date);
        }
    }
    // Waits until all lines are read, because a board's score lines may come after its leaderboard
    // line. With a best of 120 and a top dated score of 100, the 120 goes in front without a date.
    for (const auto& [identifier, best] : m_scores) {
        const std::vector<DatedScore>& kept = m_bestScores[identifier];
        if (kept.empty() || kept.front().score < best) keepScore(identifier, best, "");
    }
}

// An undated score gets no score line, since load accepts those only with a date. While it is the
// board's best, load restores it from the leaderboard line.
void GameServicesFile::save() {
    std::ostringstream out;
    for (const auto& [identifier, date] : m_achievements)
        out << "achievement " << identifier << (date.empty() ? "" : " ") << date << "\n";
    for (const auto& [identifier, score] : m_scores) out << "leaderboard " << identifier << " " << score << "\n";
    for (const auto& [identifier, scores] : m_bestScores)
        for (const DatedScore& kept : scores)
            if (!kept.date.empty()) out << "score " << identifier << " " << kept.score << " " << kept.date << "\n";
    m_file.save(out.str());
}

}  // namespace localplatform
