#include "platform/NotificationSchedule.h"

#include "data/CloudSaveManager.h"
#include "data/SeededRandom.h"
#include "data/TranslateManager.h"
#include "platform/NotificationsHelper.h"
#include "reef/Clock.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace {

constexpr int kFirstInvitationDelay = 2 * 60 * 60;
constexpr int kSecondInvitationDelay = 8 * 60 * 60;

std::string text(const std::string& key) { return TranslateManager::getInstance()->readTextValue(key, "notifications"); }

}  // namespace

void NotificationSchedule::run() {
    const reef::LocalDate today = reef::Clock::getInstance().today();
    if (NotificationsHelper::isNotificationPlanned(today.year, today.month, today.day)) return;
    NotificationsHelper::setNotificationPlanned(today.year, today.month, today.day, true);
    scheduleInvitation(kFirstInvitationDelay);
    scheduleInvitation(kSecondInvitationDelay);
    NotificationsHelper::sheduleNotification(secondsUntilNoonTomorrow(reef::Clock::getInstance().now()),
                                             text("notification_title_challenge"),
                                             text("notification_content_challenge"));
    // The day flag is saved with the notifications it stands for, at once: a start that ends
    // before the next save (a crash, a hang-up) must not schedule the day's three again.
    CloudSaveManager::getInstance()->saveToCloud();
}

// Each invitation draws from a generator seeded with the clock's second, so both usually carry
// the same text; the game's own draws are left alone.
void NotificationSchedule::scheduleInvitation(int delay) {
    SeededRandom fromTheClock(static_cast<std::uint64_t>(reef::Clock::getInstance().now()));
    const std::string n = std::to_string(fromTheClock.below(2) + 1);
    NotificationsHelper::sheduleNotification(delay, text("notification_title_" + n), text("notification_content_" + n));
}

int NotificationSchedule::secondsUntilNoonTomorrow(std::time_t now) {
    std::tm noon{};
    localtime_r(&now, &noon);
    noon.tm_mday += 1;  // mktime carries the day into the next month or year
    noon.tm_hour = 12;
    noon.tm_min = 0;
    noon.tm_sec = 0;
    // Lets mktime work out daylight saving for tomorrow; today's flag could shift noon by an hour.
    // From 18:00 the result is normally 18 hours, or 64800 seconds.
    noon.tm_isdst = -1;
    return static_cast<int>(std::difftime(std::mktime(&noon), now));
}
