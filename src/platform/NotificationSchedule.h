#pragma once
// The day's local notifications, scheduled at most once per calendar day: two invitations
// back (2 and 8 hours after the start) and the daily-challenge reminder at noon tomorrow.
// The day flag lives in the settings store, so run this once the saved store is loaded:
// a second start on the same day then schedules nothing. The store is saved with the flag.
#include <ctime>

class NotificationSchedule {
public:
    static void run();
    // Whole seconds from now to 12:00:00 local time of the next calendar day.
    static int secondsUntilNoonTomorrow(std::time_t now);

private:
    static void scheduleInvitation(int delay);
};
