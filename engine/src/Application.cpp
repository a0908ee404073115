/*
 * Keeps a process-wide pointer to the most recently constructed application and, for each run,
 * builds an SDL loop that lasts until that run returns.
 */
#include "reef/Application.h"

#include "backend/SdlRunLoop.h"

namespace reef {

namespace {
Application* g_instance = nullptr;
}

Application::Application() { g_instance = this; }

Application::~Application() {
    // With two applications alive, destroying the older one must not clear the pointer to the
    // newer.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

int Application::run(const RunOptions& options) {
    SdlRunLoop loop(*this, options);
    return loop.run();
}

}  // namespace reef
