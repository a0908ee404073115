#pragma once
// The analytics service's client, as far as the game uses it: configured at launch, started
// with the build's game key and secret key, then given one custom event per analytics event.
// This stand-in sends nothing anywhere: it keeps its state and, with its logs on, writes one
// line per step to its log sink. It never keeps or logs the keys. Without a well-formed key
// pair it stays off and drops every event.
#include <functional>
#include <string>

class AnalyticsSdk {
public:
    using LogSink = std::function<void(const std::string& line)>;

    static AnalyticsSdk& getInstance();
    static void resetForTests();

    void configureBuild(const std::string& build);
    void configureAutoDetectAppVersion(bool enabled);
    void setEnabledInfoLog(bool enabled);
    void setEnabledVerboseLog(bool enabled);
    // A game key of 32 and a secret key of 40 lowercase hexadecimal characters; false (and
    // still off) for anything else.
    bool initialize(const std::string& gameKey, const std::string& secretKey);
    // Needs initialize() first; false otherwise.
    bool startSession();
    // Dropped unless a session was started.
    void addDesignEvent(const std::string& eventId, float value);

    bool isInitialized() const { return m_initialized; }
    bool isSessionStarted() const { return m_sessionStarted; }
    const std::string& build() const { return m_build; }
    bool autoDetectsAppVersion() const { return m_autoDetectAppVersion; }
    bool infoLogEnabled() const { return m_infoLog; }
    bool verboseLogEnabled() const { return m_verboseLog; }
    int designEventCount() const { return m_designEvents; }

    // Where the log lines go; standard error by default.
    void setLogSink(LogSink sink) { m_sink = std::move(sink); }
    static bool isWellFormedKey(const std::string& key, std::size_t length);

private:
    void log(bool enabled, const std::string& line) const;

    std::string m_build;
    bool m_autoDetectAppVersion = false;
    bool m_infoLog = false;
    bool m_verboseLog = false;
    bool m_initialized = false;
    bool m_sessionStarted = false;
    int m_designEvents = 0;
    LogSink m_sink;
};
