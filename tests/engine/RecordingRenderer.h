#pragma once
// A headless renderer that also keeps what was drawn in the last frame, for tests that look
// at vertices and clip rectangles.
#include <cstdint>
#include <optional>
#include <vector>

#include "reef/Renderer.h"

struct RecordedDraw {
    std::uint32_t texture = 0;
    std::vector<reef::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::optional<reef::Rect> clip;  // the clip in force
};

class RecordingRenderer : public reef::HeadlessRenderer {
public:
    void beginFrame(const reef::Color4B& clearColor) override {
        HeadlessRenderer::beginFrame(clearColor);
        draws.clear();
        clipCalls.clear();
        m_clip.reset();
    }
    void drawTriangles(std::uint32_t texture, const reef::Vertex* vertices, int vertexCount,
                       const std::uint16_t* indices, int indexCount) override {
        HeadlessRenderer::drawTriangles(texture, vertices, vertexCount, indices, indexCount);
        draws.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, m_clip});
    }
    void setClipRect(const reef::Rect* rect) override {
        HeadlessRenderer::setClipRect(rect);
        m_clip = rect ? std::optional<reef::Rect>(*rect) : std::nullopt;
        clipCalls.push_back(m_clip);
    }

    std::vector<RecordedDraw> draws;
    std::vector<std::optional<reef::Rect>> clipCalls;

private:
    std::optional<reef::Rect> m_clip;
};
