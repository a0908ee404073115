#include "reef/Scheduler.h"

#include <algorithm>

#include "FrameTime.h"

namespace reef {

namespace {

// Moves the removed entries out of list into released, keeping the order of the rest.
template <class Entry>
void takeRemoved(std::vector<std::unique_ptr<Entry>>& list, std::vector<std::unique_ptr<Entry>>& released) {
    std::size_t kept = 0;
    for (auto& entry : list) {
        if (entry->removed)
            released.push_back(std::move(entry));
        else
            list[kept++] = std::move(entry);
    }
    list.resize(kept);
}

}  // namespace

Scheduler::Target& Scheduler::targetOf(const void* target) {
    auto [it, added] = m_targets.try_emplace(target);
    if (added) it->second.address = target;
    return it->second;
}

Scheduler::Target* Scheduler::findTarget(const void* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : const_cast<Target*>(&it->second);
}

void Scheduler::forgetIfUnused(Target& target) {
    if (!target.paused && !target.update && target.timers.empty()) m_targets.erase(target.address);
}

Scheduler::Timer* Scheduler::findTimer(const Target& target, const std::string& key) const {
    for (Timer* timer : target.timers)
        if (timer->key == key) return timer;
    return nullptr;
}

// A removed entry leaves its target's index at once and never looks at its target again, so
// the target's record may go before the entry's storage is swept.
void Scheduler::markRemoved(Update& update) {
    update.removed = true;
    update.owner->update = nullptr;
    forgetIfUnused(*update.owner);
    m_needsSweep = true;
    ++m_removedWaiting;
}

void Scheduler::markRemoved(Timer& timer) {
    timer.removed = true;
    auto& timers = timer.owner->timers;
    timers.erase(std::find(timers.begin(), timers.end(), &timer));
    forgetIfUnused(*timer.owner);
    m_needsSweep = true;
    ++m_removedWaiting;
}

void Scheduler::scheduleUpdate(const void* target, int priority, const SchedulerFunc& callback, bool paused) {
    Target& owner = targetOf(target);
    if (owner.update) return;
    owner.paused = owner.paused || paused;
    auto update = std::make_unique<Update>(Update{&owner, priority, callback, false});
    owner.update = update.get();
    if (m_updating)
        m_pendingUpdates.push_back(std::move(update));
    else
        insertByPriority(std::move(update));
}

// After those of the same priority: equal priorities run in the order they were scheduled.
void Scheduler::insertByPriority(std::unique_ptr<Update> update) {
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), update->priority,
                               [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    m_updates.insert(at, std::move(update));
}

void Scheduler::unscheduleUpdate(const void* target) {
    Target* owner = findTarget(target);
    if (!owner || !owner->update) return;
    markRemoved(*owner->update);
    sweepSoon();
}

void Scheduler::schedule(const SchedulerFunc& callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    Target& owner = targetOf(target);
    // The running callback may be the one re-scheduled: keep it, change the interval only.
    if (Timer* existing = findTimer(owner, key)) {
        existing->interval = interval;
        return;
    }
    owner.paused = owner.paused || paused;
    auto timer = std::make_unique<Timer>(Timer{&owner, key, callback, interval, delay, 0.0f, repeat, 0, false,
                                               delay <= 0.0f});
    owner.timers.push_back(timer.get());
    (m_updating ? m_pendingTimers : m_timers).push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    Target* owner = findTarget(target);
    Timer* timer = owner ? findTimer(*owner, key) : nullptr;
    if (!timer) return;
    markRemoved(*timer);
    sweepSoon();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    Target* owner = findTarget(target);
    if (!owner) return;
    bool any = owner->update || !owner->timers.empty();
    owner->paused = false;
    // Each removal may forget the record, so the last one is made through a copy of the index.
    std::vector<Timer*> timers = owner->timers;
    Update* update = owner->update;
    if (!any) {
        forgetIfUnused(*owner);
        return;
    }
    for (Timer* timer : timers) markRemoved(*timer);
    if (update) markRemoved(*update);
    sweepSoon();
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (auto& update : *list) update->removed = true;
    for (auto* list : {&m_timers, &m_pendingTimers})
        for (auto& timer : *list) timer->removed = true;
    m_targets.clear();
    m_needsSweep = true;
    if (!m_updating) sweep();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const Target* owner = findTarget(target);
    return owner && findTimer(*owner, key);
}

void Scheduler::pauseTarget(const void* target) {
    if (Target* owner = findTarget(target)) owner->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (Target* owner = findTarget(target)) {
        owner->paused = false;
        forgetIfUnused(*owner);
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    const Target* owner = findTarget(target);
    return owner && owner->paused;
}

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    m_updating = true;
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        Update& u = *m_updates[i];
        if (!u.removed && !u.owner->paused) u.callback(dt);
    }
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer& t = *m_timers[i];
        if (!t.removed && !t.owner->paused) runTimer(t, dt);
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
        // Removed before the call, so that it may schedule the same key afresh.
        if (timer.repeat != REPEAT_FOREVER && timer.timesFired > timer.repeat) markRemoved(timer);
        timer.callback(since);
        if (timer.removed || timer.owner->paused || due <= 0.0f) return;
    }
}

void Scheduler::joinPending() {
    for (auto& u : m_pendingUpdates) insertByPriority(std::move(u));
    m_pendingUpdates.clear();
    for (auto& t : m_pendingTimers) m_timers.push_back(std::move(t));
    m_pendingTimers.clear();
}

// A removed entry never runs again; its storage goes at the end of the next pass, or at once
// when removed entries outnumber the live ones, so removing many targets one by one costs
// each of them nothing like a whole compaction.
void Scheduler::sweepSoon() {
    m_needsSweep = true;
    std::size_t entries = m_updates.size() + m_timers.size();
    if (!m_updating && m_removedWaiting * 2 >= entries) sweep();
}

void Scheduler::sweep() {
    // Destroying a callback may drop the last reference to a node whose destructor
    // unschedules (or schedules) again: that only marks or queues while the sweep runs, and
    // the lists are whole again before any callback is destroyed.
    if (m_sweeping) return;
    m_sweeping = true;
    m_updating = true;
    while (m_needsSweep) {
        m_needsSweep = false;
        m_removedWaiting = 0;
        std::vector<std::unique_ptr<Update>> releasedUpdates;
        std::vector<std::unique_ptr<Timer>> releasedTimers;
        takeRemoved(m_updates, releasedUpdates);
        takeRemoved(m_timers, releasedTimers);
        takeRemoved(m_pendingUpdates, releasedUpdates);
        takeRemoved(m_pendingTimers, releasedTimers);
    }
    m_updating = false;
    m_sweeping = false;
    joinPending();
    if (m_needsSweep) sweep();
}

}  // namespace reef
