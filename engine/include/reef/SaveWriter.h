#pragma once
// Writes the save files, off the main thread once started, so that a slow disk (an SD card, a
// network home folder) never stalls a frame. A job replaces one file; jobs run one at a time
// in the order given, so the latest save of a file always wins; a job not begun yet gives way
// to a newer one of the same file, in its place. Each job works on bytes of its own, never on
// the caller's data. Until start() (tests, the browser) a job runs at once on the caller's
// thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace reef {

class SaveWriter {
public:
    // Writes one file; true when it was written.
    using Job = std::function<bool()>;

    static SaveWriter& getInstance();
    ~SaveWriter();

    // Jobs run on a thread of their own from now on.
    void start();
    // Runs every job given so far, then stops the thread; later jobs run on the caller's thread.
    void stop();
    // The job's result when it ran at once; nothing when it waits for the thread.
    std::optional<bool> submit(const std::string& file, Job job);
    // Whether a job for the file waits or runs.
    bool isPending(const std::string& file) const;
    // Returns once every job given so far has run.
    void waitUntilIdle();
    // The files whose latest job failed, in name order (once their jobs have run).
    std::vector<std::string> failedFiles() const;
    void resetForTests();

private:
    SaveWriter() = default;
    void run();
    void record(const std::string& file, bool written);

    struct Pending {
        std::string file;
        Job job;
    };
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Pending> m_queue;
    std::string m_running;  // the file of the job taken from the queue, "" when none runs
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
    std::map<std::string, bool> m_lastWritten;
};

}  // namespace reef
