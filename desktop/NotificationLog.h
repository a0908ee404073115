#pragma once
// Local notifications recorded with their due time in a file of their own. Notifications
// that fell due while the game was closed are shown (through the desktop's notifier, when
// there is one) at the next start and then forgotten.
#include <ctime>
#include <string>
#include <vector>

namespace desktop {

struct PendingNotification {
    std::time_t due = 0;
    std::string title;
    std::string text;
};

class NotificationLog {
public:
    NotificationLog(std::string path, bool useNotifier);

    void schedule(int delaySeconds, const std::string& title, const std::string& text);
    // Shows and drops every notification due at now.
    void deliverDue(std::time_t now);
    const std::vector<PendingNotification>& pending() const { return m_pending; }

private:
    void load();
    void save() const;
    void show(const PendingNotification& notification) const;

    std::string m_path;
    bool m_useNotifier;
    std::vector<PendingNotification> m_pending;
};

}  // namespace desktop
