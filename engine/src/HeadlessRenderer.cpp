#include "reef/Renderer.h"

namespace reef {

void HeadlessRenderer::beginFrame(const Color4B&) { m_lastTexture = 0xffffffff; }

// Counts what an SDL backend would submit: one batch per run of the same texture.
void HeadlessRenderer::drawTriangles(std::uint32_t texture, const Vertex*, int, const std::uint16_t*,
                                     int indexCount) {
    if (texture != m_lastTexture) {
        ++m_stats.drawCalls;
        m_lastTexture = texture;
    }
    m_stats.triangles += indexCount / 3;
}

void HeadlessRenderer::setClipRect(const Rect*) { m_lastTexture = 0xffffffff; }

void HeadlessRenderer::endFrame() { ++m_stats.frames; }

bool HeadlessRenderer::readPixels(Image&) { return false; }

std::uint32_t HeadlessRenderer::createTexture(const Image&) {
    ++m_stats.texturesCreated;
    return m_nextHandle++;
}

void HeadlessRenderer::destroyTexture(std::uint32_t) {}

}  // namespace reef
