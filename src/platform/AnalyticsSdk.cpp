/*
 * Keeps the analytics client's state in one lazily created instance and gates it in two steps:
 * initialize() must accept both keys before startSession() succeeds, and only then are events
 * counted. The logging switches affect only the output, not the counting.
 */
#include "platform/AnalyticsSdk.h"

#include "data/SingletonRegistry.h"

#include <algorithm>
#include <iostream>

namespace {

AnalyticsSdk* g_instance = nullptr;
// Registers the reset during static initialization; the constant exists only for that side effect.
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&AnalyticsSdk::resetForTests);

}  // namespace

AnalyticsSdk& AnalyticsSdk::getInstance() {
    if (!g_instance) g_instance = new AnalyticsSdk();
    return *g_instance;
}

void AnalyticsSdk::resetForTests() {
    // References obtained from getInstance() dangle after this; the next call builds a fresh
    // instance with default state.
    delete g_instance;
    g_instance = nullptr;
}

void AnalyticsSdk::configureBuild(const std::string& build) { m_build = build; }

void AnalyticsSdk::configureAutoDetectAppVersion(bool enabled) { m_autoDetectAppVersion = enabled; }

void AnalyticsSdk::setEnabledInfoLog(bool enabled) { m_infoLog = enabled; }

void AnalyticsSdk::setEnabledVerboseLog(bool enabled) { m_verboseLog = enabled; }

bool AnalyticsSdk::isWellFormedKey(const std::string& key, std::size_t length) {
    // The length is compared first, and uppercase hexadecimal digits are refused.
    return key.size() == length && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool AnalyticsSdk::initialize(const std::string& gameKey, const std::string& secretKey) {
    m_initialized = isWellFormedKey(gameKey, 32) && isWellFormedKey(secretKey, 40);
    log(m_infoLog, m_initialized ? "initialized for build " + m_build : "not initialized: the keys are not well-formed");
    return m_initialized;
}

bool AnalyticsSdk::startSession() {
    if (!m_initialized) return false;
    m_sessionStarted = true;
    log(m_infoLog, "session started");
    return true;
}

void AnalyticsSdk::addDesignEvent(const std::string& eventId, float value) {
    if (!m_sessionStarted) return;
    ++m_designEvents;
    log(m_verboseLog, "event " + eventId + " " + std::to_string(value));
}

void AnalyticsSdk::log(bool enabled, const std::string& line) const {
    if (!enabled) return;
    // A caller's sink receives the bare line; the prefix is added only on standard error.
    if (m_sink) m_sink(line);
    else std::cerr << "analytics: " << line << '\n';
}
