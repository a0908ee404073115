#pragma once
// Frame updates and timers, in a fixed order: per-frame updates by priority then by
// registration, then interval timers by registration. Timers of a paused target wait.
// Entries may be added or removed from inside a callback; removals take effect at once
// (a removed timer never fires again) and storage is swept after a pass.
// Pausing, resuming and looking up a target's entries cost what that target has, not what
// the whole scheduler holds: each target keeps an index of its own entries.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace reef {

using SchedulerFunc = std::function<void(float)>;

class Scheduler {
public:
    // Calls callback(dt) every frame. Lower priority runs first; the action manager runs at
    // the lowest priority so that game code sees this frame's action results.
    void scheduleUpdate(const void* target, int priority, const SchedulerFunc& callback, bool paused);
    void unscheduleUpdate(const void* target);

    // Calls callback(elapsed) every interval seconds of accumulated frame time, repeat + 1
    // times (REPEAT_FOREVER for ever), starting after delay seconds. Re-scheduling an
    // existing key replaces its interval.
    static constexpr unsigned int REPEAT_FOREVER = 0xfffffffe;
    void schedule(const SchedulerFunc& callback, const void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, const void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // Pausing is per target: an entry scheduled paused pauses its whole target, as a node's
    // entries all follow whether the node is on the running scene. A target with nothing
    // scheduled keeps no record of a pause (nodes come and go every frame in a scrolling list):
    // what is scheduled for it later says itself whether it starts paused.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Scales every dt handed to callbacks (1 = real time).
    void setTimeScale(float scale) { m_timeScale = scale; }
    void update(float dt);

private:
    struct Target;
    struct Update {
        Target* owner;
        int priority;
        SchedulerFunc callback;
        bool removed;
    };
    struct Timer {
        Target* owner;
        std::string key;
        SchedulerFunc callback;
        float interval;
        float delay;
        float elapsed;
        unsigned int repeat;
        unsigned int timesFired;
        bool removed;
        bool delayDone;
    };
    // What one target has scheduled, live or waiting to be swept; kept while it has entries or
    // is paused.
    struct Target {
        const void* address;
        bool paused = false;
        Update* update = nullptr;
        std::vector<Timer*> timers;
    };
    Target& targetOf(const void* target);
    Target* findTarget(const void* target) const;
    void forgetIfUnused(Target& target);
    Timer* findTimer(const Target& target, const std::string& key) const;
    void markRemoved(Update& update);
    void markRemoved(Timer& timer);
    void insertByPriority(std::unique_ptr<Update> update);
    void runTimer(Timer& timer, float dt);
    void sweepSoon();
    void joinPending();
    void sweep();

    // Entries never move while a pass runs (a running callback lives in them): what is
    // scheduled during a pass waits in the pending lists and joins after it.
    std::vector<std::unique_ptr<Update>> m_updates;  // sorted by priority, then registration
    std::vector<std::unique_ptr<Timer>> m_timers;    // in registration order
    std::vector<std::unique_ptr<Update>> m_pendingUpdates;
    std::vector<std::unique_ptr<Timer>> m_pendingTimers;
    std::unordered_map<const void*, Target> m_targets;  // nodes of a map: entries point into it
    std::size_t m_removedWaiting = 0;  // removed entries not swept yet
    float m_timeScale = 1.0f;
    bool m_updating = false;
    bool m_needsSweep = false;
    bool m_sweeping = false;
};

}  // namespace reef
