/*
 * Sends each analytics event down two paths: first to the in-process SDK client, then over the
 * bridge to the Java helper. The two paths are independent, so an event the SDK skips still
 * reaches the bridge. The two overloads differ in the value they carry and therefore in the Java
 * signature.
 */
#include "platform/AnalyticsHelper.h"

#include "platform/AnalyticsSdk.h"
#include "reef/Bridge.h"

const char* const AnalyticsHelper::mAnalyticsClassName = "com/quorvexlabs/analytics/AnalyticsHelper";

namespace {

// The service's client gets the event as one custom event "category:action:label".
void sendToSdk(const std::string& category, const std::string& action, const std::string& label, float value) {
    AnalyticsSdk& sdk = AnalyticsSdk::getInstance();
    // Without a started session the event is skipped here, before its text is joined.
    if (sdk.isSessionStarted()) sdk.addDesignEvent(category + ":" + action + ":" + label, value);
}

}  // namespace

void AnalyticsHelper::logEvent(const std::string& category, const std::string& action, const std::string& label) {
    sendToSdk(category, action, label, 0.0f);
    reef::Bridge::getInstance().call(mAnalyticsClassName, "logEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                     {category, action, label});
}

void AnalyticsHelper::logEvent(const std::string& category, const std::string& action, const std::string& label,
                               std::int64_t value) {
    // The SDK takes a float, so large values may be rounded there; the bridge call below passes
    // the full 64-bit value.
    sendToSdk(category, action, label, static_cast<float>(value));
    reef::Bridge::getInstance().call(mAnalyticsClassName, "logEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
                                     {category, action, label, value});
}
