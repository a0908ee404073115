/*
 * Runs save jobs one at a time on a worker thread and remembers, per file, whether its last write
 * succeeded. While the thread exists submit only queues; otherwise the job runs on the caller. One
 * mutex guards the queue, flags and results, and one condition variable wakes both the worker and
 * whoever waits for idle.
 */
#include "reef/SaveWriter.h"

#include <algorithm>

namespace reef {

SaveWriter& SaveWriter::getInstance() {
    static SaveWriter instance;
    return instance;
}

SaveWriter::~SaveWriter() { stop(); }

void SaveWriter::start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable()) return;
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
}

void SaveWriter::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable()) return;
        m_stopping = true;
    }
    m_changed.notify_all();
    // Joined with the mutex released, because run needs it to finish the queue; holding it here
    // would deadlock.
    m_thread.join();
}

std::optional<bool> SaveWriter::submit(const std::string& file, Job job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_thread.joinable()) {
            auto waiting = std::find_if(m_queue.begin(), m_queue.end(), [&](const Pending& p) { return p.file == file; });
            // A newer job takes over the waiting one's place, so three quick submits for one file
            // may write only the last. A job already running has left the queue, so its successor
            // is queued behind it.
            if (waiting != m_queue.end()) waiting->job = std::move(job);
            else m_queue.push_back({file, std::move(job)});
            m_changed.notify_all();
            return std::nullopt;
        }
    }
    const bool written = job();
    record(file, written);
    return written;
}

void SaveWriter::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

bool SaveWriter::isPending(const std::string& file) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_busy && m_running == file) return true;
    return std::any_of(m_queue.begin(), m_queue.end(), [&](const Pending& p) { return p.file == file; });
}

std::vector<std::string> SaveWriter::failedFiles() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> failed;
    for (const auto& [file, written] : m_lastWritten) {
        if (!written) failed.push_back(file);
    }
    return failed;
}

void SaveWriter::resetForTests() {
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastWritten.clear();
}

// The queue is emptied before the thread ends: stopping never drops a save.
void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Waking with an empty queue means stopping was requested; entries still queued are run
        // first.
        if (m_queue.empty()) return;
        Pending next = std::move(m_queue.front());
        m_queue.pop_front();
        // Set under the same lock as the pop, so waitUntilIdle and isPending never miss a file
        // between queue and job.
        m_busy = true;
        m_running = next.file;
        lock.unlock();
        const bool written = next.job();
        lock.lock();
        m_lastWritten[next.file] = written;
        m_busy = false;
        m_changed.notify_all();
    }
}

void SaveWriter::record(const std::string& file, bool written) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastWritten[file] = written;
}

}  // namespace reef
