/*
 * Keeps a pointer to the latest constructed Application, cleared only when that same object is
 * destroyed.
 */
#include "reef/Application.h"

namespace reef {

namespace {
Application* g_instance = nullptr;
}

Application::Application() { g_instance = this; }

Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

}  // namespace reef
