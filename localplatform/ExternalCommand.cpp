/*
 * Looks programs up on PATH and starts them without waiting; the process ids stay in g_children
 * until a later start collects those that have ended.
 */
#include "localplatform/ExternalCommand.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace localplatform {

namespace {
std::vector<pid_t> g_children;
}

bool ExternalCommand::isAvailable(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path || program.empty() || program.find('/') != std::string::npos) return false;
    std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + program;
        // An empty PATH entry is skipped; it would otherwise turn into "/" + program.
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool ExternalCommand::start(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    reapFinished();
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the spawn call.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // True means the program was launched, not that it succeeded.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    g_children.push_back(pid);
    return true;
}

// Children are collected at the next start, so none lingers as a zombie for long and the
// game never waits for one.
void ExternalCommand::reapFinished() {
    std::vector<pid_t> running;
    for (pid_t pid : g_children) {
        // With WNOHANG, 0 means still running; a collected child returns its id and an error -1,
        // and both leave the list.
        if (::waitpid(pid, nullptr, WNOHANG) == 0) running.push_back(pid);
    }
    g_children.swap(running);
}

}  // namespace localplatform
