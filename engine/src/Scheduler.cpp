#include "reef/Scheduler.h"

#include <algorithm>

#include "FrameTime.h"

namespace reef {

namespace {

template <class Entry, class Apply>
void forEach(std::vector<Entry>& list, std::vector<Entry>& pending, Apply apply) {
    for (auto& entry : list) apply(entry);
    for (auto& entry : pending) apply(entry);
}

// Marks the live entries that match, here and among the pending; true when there was one.
template <class Entry, class Match>
bool markRemoved(std::vector<Entry>& list, std::vector<Entry>& pending, Match match) {
    bool any = false;
    forEach(list, pending, [&](Entry& entry) {
        if (entry.removed || !match(entry)) return;
        entry.removed = true;
        any = true;
    });
    return any;
}

}  // namespace

void Scheduler::scheduleUpdate(const void* target, int priority, const SchedulerFunc& callback, bool paused) {
    auto sameTarget = [target](const Update& u) { return !u.removed && u.target == target; };
    if (std::any_of(m_updates.begin(), m_updates.end(), sameTarget) ||
        std::any_of(m_pendingUpdates.begin(), m_pendingUpdates.end(), sameTarget))
        return;
    Update update{target, priority, callback, paused || isTargetPaused(target), false};
    if (m_updating)
        m_pendingUpdates.push_back(std::move(update));
    else
        insertByPriority(std::move(update));
}

// After those of the same priority: equal priorities run in the order they were scheduled.
void Scheduler::insertByPriority(Update&& update) {
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), update.priority,
                               [](int p, const Update& u) { return p < u.priority; });
    m_updates.insert(at, std::move(update));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (markRemoved(m_updates, m_pendingUpdates, [target](const Update& u) { return u.target == target; }))
        sweepSoon();
}

void Scheduler::schedule(const SchedulerFunc& callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    bool found = false;
    // The running callback may be the one re-scheduled: keep it, change the interval only.
    forEach(m_timers, m_pendingTimers, [&](Timer& t) {
        if (t.removed || t.target != target || t.key != key) return;
        t.interval = interval;
        found = true;
    });
    if (found) return;
    Timer timer{target, key,   callback, interval, delay, 0.0f, repeat, 0, paused || isTargetPaused(target),
                false,  delay <= 0.0f};
    (m_updating ? m_pendingTimers : m_timers).push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (markRemoved(m_timers, m_pendingTimers, [&](const Timer& t) { return t.target == target && t.key == key; }))
        sweepSoon();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    bool any = markRemoved(m_updates, m_pendingUpdates, [target](const Update& u) { return u.target == target; });
    any |= markRemoved(m_timers, m_pendingTimers, [target](const Timer& t) { return t.target == target; });
    forgetPaused(target);
    if (any) sweepSoon();
}

void Scheduler::unscheduleAll() {
    bool any = markRemoved(m_updates, m_pendingUpdates, [](const Update&) { return true; });
    any |= markRemoved(m_timers, m_pendingTimers, [](const Timer&) { return true; });
    m_pausedTargets.clear();
    if (any) sweepSoon();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    auto match = [&](const Timer& t) { return !t.removed && t.target == target && t.key == key; };
    return std::any_of(m_timers.begin(), m_timers.end(), match) ||
           std::any_of(m_pendingTimers.begin(), m_pendingTimers.end(), match);
}

void Scheduler::setPaused(const void* target, bool paused) {
    auto apply = [target, paused](auto& entry) {
        if (entry.target == target) entry.paused = paused;
    };
    forEach(m_updates, m_pendingUpdates, apply);
    forEach(m_timers, m_pendingTimers, apply);
}

void Scheduler::pauseTarget(const void* target) {
    setPaused(target, true);
    if (!isTargetPaused(target)) m_pausedTargets.push_back(target);
}

void Scheduler::resumeTarget(const void* target) {
    setPaused(target, false);
    forgetPaused(target);
}

void Scheduler::forgetPaused(const void* target) {
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
}

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(m_pausedTargets.begin(), m_pausedTargets.end(), target) != m_pausedTargets.end();
}

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    m_updating = true;
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        Update& u = m_updates[i];
        if (!u.removed && !u.paused) u.callback(dt);
    }
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer& t = m_timers[i];
        if (!t.removed && !t.paused) runTimer(t, dt);
    }
    m_updating = false;
    joinPending();
    if (m_needsSweep) sweep();
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    for (;;) {
        float due = timer.delayDone ? timer.interval : timer.delay;
        if (timer.elapsed < due - FRAME_TIME_EPSILON) return;
        // An every-frame timer hears the frame's dt; a timer with a period hears the time
        // since its last call, and catches up when one frame spans several periods.
        float since = due > 0.0f ? std::min(timer.elapsed, due) : dt;
        timer.elapsed = due > 0.0f ? std::max(timer.elapsed - due, 0.0f) : 0.0f;
        timer.delayDone = true;
        ++timer.timesFired;
        if (timer.repeat != REPEAT_FOREVER && timer.timesFired > timer.repeat) {
            timer.removed = true;  // before the call, so that it may schedule the same key afresh
            m_needsSweep = true;
        }
        timer.callback(since);
        if (timer.removed || timer.paused || due <= 0.0f) return;
    }
}

void Scheduler::joinPending() {
    for (Update& u : m_pendingUpdates) insertByPriority(std::move(u));
    m_pendingUpdates.clear();
    for (Timer& t : m_pendingTimers) m_timers.push_back(std::move(t));
    m_pendingTimers.clear();
}

// Storage goes at once unless a pass runs; a removed entry never runs again either way.
void Scheduler::sweepSoon() {
    m_needsSweep = true;
    if (!m_updating) sweep();
}

void Scheduler::sweep() {
    // Destroying a callback may drop the last reference to a node whose destructor
    // unschedules (or schedules) again: that only marks or queues while the sweep runs.
    if (m_sweeping) return;
    m_sweeping = true;
    m_updating = true;
    auto removed = [](const auto& entry) { return entry.removed; };
    while (m_needsSweep) {
        m_needsSweep = false;
        m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), removed), m_updates.end());
        m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), removed), m_timers.end());
    }
    m_updating = false;
    m_sweeping = false;
    joinPending();
    if (m_needsSweep) sweep();
}

}  // namespace reef
