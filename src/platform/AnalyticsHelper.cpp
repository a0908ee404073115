#include "platform/AnalyticsHelper.h"

#include "reef/Bridge.h"

const char* const AnalyticsHelper::mAnalyticsClassName = "com/quorvexlabs/analytics/AnalyticsHelper";

void AnalyticsHelper::logEvent(const std::string& category, const std::string& action, const std::string& label) {
    reef::Bridge::getInstance().call(mAnalyticsClassName, "logEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                     {category, action, label});
}

void AnalyticsHelper::logEvent(const std::string& category, const std::string& action, const std::string& label,
                               std::int64_t value) {
    reef::Bridge::getInstance().call(mAnalyticsClassName, "logEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
                                     {category, action, label, value});
}
