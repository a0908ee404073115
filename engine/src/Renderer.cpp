/*
 * Tracks the current renderer and gives each new one the next serial, starting at 1.
 */
#include "reef/Renderer.h"

namespace reef {

namespace {
Renderer* g_current = nullptr;
std::uint64_t g_lastSerial = 0;
}  // namespace

Renderer::Renderer() : m_serial(++g_lastSerial) {}

Renderer::~Renderer() {
    // Avoids leaving a dangling current pointer.
    if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* renderer) { g_current = renderer; }

}  // namespace reef
