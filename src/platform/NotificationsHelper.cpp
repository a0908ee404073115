/*
 * Keeps one flag per calendar day in the settings store and passes notifications through the
 * bridge to Java. Scheduling does not touch the flag; the caller sets it.
 */
#include "platform/NotificationsHelper.h"

#include "data/CloudSaveManager.h"
#include "reef/Bridge.h"

#include <cstdint>

const char* const NotificationsHelper::mNotificationClassName = "com/quorvexlabs/notification/NotificationHelper";

std::string NotificationsHelper::plannedKey(int year, int month, int day) {
    // Numbers are not padded: month 3, day 5 ends in 3_5. Reading and writing both build the key
    // here.
    return keys::notificationPlanned.key(std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day));
}

bool NotificationsHelper::isNotificationPlanned(int year, int month, int day) {
    return CloudSaveManager::getInstance()->get(keys::notificationPlanned, plannedKey(year, month, day));
}

void NotificationsHelper::setNotificationPlanned(int year, int month, int day, bool planned) {
    CloudSaveManager::getInstance()->setBoolForKey(plannedKey(year, month, day), planned);
}

void NotificationsHelper::sheduleNotification(int delay, const std::string& title, const std::string& text) {
    reef::Bridge::getInstance().call(mNotificationClassName, "scheduleNotification",
                                     "(ILjava/lang/String;Ljava/lang/String;)V",
                                     {static_cast<std::int32_t>(delay), title, text});
}
