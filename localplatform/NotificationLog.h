#pragma once
// Local notifications recorded with their due time in a file of their own. Notifications
// that fell due while the game was closed are shown (through the desktop's notifier, when
// there is one) at the next start and then forgotten.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "reef/SaveFile.h"

namespace localplatform {

struct PendingNotification {
    std::time_t due = 0;
    std::string title;
    std::string text;
};

class NotificationLog {
public:
    // Shows one notification to the player.
    using Notifier = std::function<void(const std::string& title, const std::string& text)>;

    // useNotifier: show through the desktop's notifier (notify-send) when it is installed.
    NotificationLog(std::string path, bool useNotifier);
    NotificationLog(std::string path, Notifier notifier);

    void schedule(int delaySeconds, const std::string& title, const std::string& text);
    // Drops every notification due at now and shows them: the one itself, or one summary
    // when several fell due while the game was closed.
    void deliverDue(std::time_t now);
    const std::vector<PendingNotification>& pending() const { return m_pending; }

private:
    void load();
    void save();

    reef::SaveFile m_file;
    Notifier m_notifier;
    std::vector<PendingNotification> m_pending;
};

}  // namespace localplatform
