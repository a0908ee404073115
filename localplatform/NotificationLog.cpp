/*
 * Holds the pending notifications in memory and rewrites their file after each change. The
 * constructor loads what earlier runs scheduled, schedule adds to it, and deliverDue removes what
 * has fallen due, with at most one message to the player. Since a line of the file is one
 * notification, escape and unescape have to stay exact opposites.
 */
#include "localplatform/NotificationLog.h"

#include "localplatform/ExternalCommand.h"
#include "reef/Clock.h"

#include <algorithm>
#include <sstream>

namespace localplatform {

namespace {

// One notification a line: due time, title, text, separated by tabs; '\\', tab and newline
// inside the texts are escaped so that any text fits on its line.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is escaped as well, so that a typed backslash followed by t does not come
        // back as a tab.
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to combine with and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char code = text[++i];
        // Any other escaped character stands for itself, which is also how a doubled backslash
        // becomes one again.
        out += code == 't' ? '\t' : code == 'n' ? '\n' : code;
    }
    return out;
}

void showWithDesktopNotifier(const std::string& title, const std::string& text) {
    if (ExternalCommand::isAvailable("notify-send")) {
        // The "--" ends the options, so a title that starts with a dash is still shown as text.
        ExternalCommand::start({"notify-send", "--app-name=Gillcrest", "--", title, text});
    }
}

}  // namespace

// An empty Notifier means that due notifications are dropped without being shown.
NotificationLog::NotificationLog(std::string path, bool useNotifier)
    : NotificationLog(std::move(path), useNotifier ? Notifier(showWithDesktopNotifier) : Notifier()) {}

NotificationLog::NotificationLog(std::string path, Notifier notifier)
    : m_file(std::move(path)), m_notifier(std::move(notifier)) {
    load();
}

void NotificationLog::schedule(int delaySeconds, const std::string& title, const std::string& text) {
    // A negative delay counts as 0, which makes the notification due at once.
    m_pending.push_back({reef::Clock::getInstance().now() + std::max(delaySeconds, 0), title, text});
    save();
}

void NotificationLog::deliverDue(std::time_t now) {
    // Moves the due ones to the front and keeps the order within both groups, so the later ones
    // stay as they were scheduled.
    auto firstLater = std::stable_partition(m_pending.begin(), m_pending.end(),
                                            [now](const PendingNotification& n) { return n.due <= now; });
    std::size_t due = static_cast<std::size_t>(firstLater - m_pending.begin());
    if (due == 0) return;
    // One process a start however many fell due: the latest one stands for the rest.
    if (m_notifier) {
        const PendingNotification& latest = *std::max_element(
            m_pending.begin(), firstLater, [](const auto& a, const auto& b) { return a.due < b.due; });
        // With three due, the latest one's text gets " (and 2 more)" added.
        std::string text = due == 1 ? latest.text : latest.text + " (and " + std::to_string(due - 1) + " more)";
        m_notifier(latest.title, text);
    }
    // Must follow the notifier call, because latest refers to an element of m_pending.
    m_pending.erase(m_pending.begin(), firstLater);
    save();
}

void NotificationLog::load() {
    std::istringstream in(m_file.load());
    std::string line;
    while (std::getline(in, line)) {
        std::size_t firstTab = line.find('\t');
        std::size_t secondTab = firstTab == std::string::npos ? firstTab : line.find('\t', firstTab + 1);
        // A line without two tabs is skipped, as is one whose due time is not a number.
        if (secondTab == std::string::npos) continue;
        PendingNotification n;
        std::istringstream due(line.substr(0, firstTab));
        if (!(due >> n.due)) continue;
        n.title = unescape(line.substr(firstTab + 1, secondTab - firstTab - 1));
        n.text = unescape(line.substr(secondTab + 1));
        m_pending.push_back(std::move(n));
    }
}

void NotificationLog::save() {
    std::string out;
    for (const PendingNotification& n : m_pending) {
        out += std::to_string(n.due) + "\t" + escape(n.title) + "\t" + escape(n.text) + "\n";
    }
    m_file.save(out);
}

}  // namespace localplatform
