#include "reef/Scheduler.h"

#include <algorithm>

#include "FrameTime.h"

namespace reef {

namespace {

template <class List, class Match, class Apply>
void forEachMatch(List& list, Match match, Apply apply) {
    for (auto& entry : list)
        if (!entry.removed && match(entry)) apply(entry);
}

}  // namespace

void Scheduler::scheduleUpdate(const void* target, int priority, const SchedulerFunc& callback, bool paused) {
    auto sameTarget = [target](const Update& u) { return !u.removed && u.target == target; };
    if (std::any_of(m_updates.begin(), m_updates.end(), sameTarget) ||
        std::any_of(m_pendingUpdates.begin(), m_pendingUpdates.end(), sameTarget))
        return;
    Update update{target, priority, callback, paused || isTargetPaused(target), false};
    if (m_updating) {
        m_pendingUpdates.push_back(std::move(update));
        return;
    }
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const Update& u) { return p < u.priority; });
    m_updates.insert(at, std::move(update));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto match = [target](const Update& u) { return u.target == target; };
    auto remove = [this](Update& u) {
        u.removed = true;
        m_needsSweep = true;
    };
    forEachMatch(m_updates, match, remove);
    forEachMatch(m_pendingUpdates, match, remove);
    if (!m_updating) sweep();
}

void Scheduler::schedule(const SchedulerFunc& callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    bool found = false;
    auto match = [&](const Timer& t) { return t.target == target && t.key == key; };
    // The running callback may be the one re-scheduled: keep it, change the interval only.
    auto retime = [&](Timer& t) {
        t.interval = interval;
        found = true;
    };
    forEachMatch(m_timers, match, retime);
    forEachMatch(m_pendingTimers, match, retime);
    if (found) return;
    Timer timer{target,   key,    callback, interval, delay, 0.0f, repeat, 0, paused || isTargetPaused(target),
                false, delay <= 0.0f};
    (m_updating ? m_pendingTimers : m_timers).push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto match = [&](const Timer& t) { return t.target == target && t.key == key; };
    auto remove = [this](Timer& t) {
        t.removed = true;
        m_needsSweep = true;
    };
    forEachMatch(m_timers, match, remove);
    forEachMatch(m_pendingTimers, match, remove);
    if (!m_updating) sweep();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    auto match = [target](const Timer& t) { return t.target == target; };
    auto remove = [this](Timer& t) {
        t.removed = true;
        m_needsSweep = true;
    };
    forEachMatch(m_timers, match, remove);
    forEachMatch(m_pendingTimers, match, remove);
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
    if (!m_updating) sweep();
}

void Scheduler::unscheduleAll() {
    for (auto& u : m_updates) u.removed = true;
    for (auto& u : m_pendingUpdates) u.removed = true;
    for (auto& t : m_timers) t.removed = true;
    for (auto& t : m_pendingTimers) t.removed = true;
    m_pausedTargets.clear();
    m_needsSweep = true;
    if (!m_updating) sweep();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    auto match = [&](const Timer& t) { return !t.removed && t.target == target && t.key == key; };
    return std::any_of(m_timers.begin(), m_timers.end(), match) ||
           std::any_of(m_pendingTimers.begin(), m_pendingTimers.end(), match);
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& u : m_updates) if (u.target == target) u.paused = true;
    for (auto& u : m_pendingUpdates) if (u.target == target) u.paused = true;
    for (auto& t : m_timers) if (t.target == target) t.paused = true;
    for (auto& t : m_pendingTimers) if (t.target == target) t.paused = true;
    if (!isTargetPaused(target)) m_pausedTargets.push_back(target);
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& u : m_updates) if (u.target == target) u.paused = false;
    for (auto& u : m_pendingUpdates) if (u.target == target) u.paused = false;
    for (auto& t : m_timers) if (t.target == target) t.paused = false;
    for (auto& t : m_pendingTimers) if (t.target == target) t.paused = false;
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
    for (Update& u : m_pendingUpdates) {
        auto at = std::upper_bound(m_updates.begin(), m_updates.end(), u.priority,
                                   [](int p, const Update& e) { return p < e.priority; });
        m_updates.insert(at, std::move(u));
    }
    m_pendingUpdates.clear();
    for (Timer& t : m_pendingTimers) m_timers.push_back(std::move(t));
    m_pendingTimers.clear();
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
