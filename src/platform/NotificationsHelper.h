#pragma once
// Local notifications: the day flag "notification_planed_<year>_<month>_<day>" in the
// settings store (true once that day's notifications were scheduled), and the scheduling call.
#include <string>

class NotificationsHelper {
public:
    static const char* const mNotificationClassName;

    static bool isNotificationPlanned(int year, int month, int day);
    static void setNotificationPlanned(int year, int month, int day, bool planned);
    // Shows a notification with that title and text after delay seconds.
    static void sheduleNotification(int delay, const std::string& title, const std::string& text);

    static std::string plannedKey(int year, int month, int day);
};
