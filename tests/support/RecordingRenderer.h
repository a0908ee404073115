#pragma once
// A renderer that keeps every triangle batch of the frames it sees, so a test can check
// what was drawn, in which order, where, in which colour and under which clip. Install it with
// Director::setRenderer for the frames that matter.
#include <cstdint>
#include <optional>
#include <vector>

#include "reef/Renderer.h"

namespace test {

class RecordingRenderer : public reef::Renderer {
public:
    struct DrawCall {
        std::uint32_t texture = 0;
        std::vector<reef::Vertex> vertices;
        std::vector<std::uint16_t> indices;
        std::optional<reef::Rect> clip;  // the clip in force when it was drawn
    };

    // Each frame starts a fresh record.
    void beginFrame(const reef::Color4B&) override {
        m_calls.clear();
        m_clipChanges.clear();
        m_clip.reset();
    }
    void drawTriangles(std::uint32_t texture, const reef::Vertex* vertices, int vertexCount,
                       const std::uint16_t* indices, int indexCount) override {
        m_calls.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, m_clip});
    }
    void setClipRect(const reef::Rect* rect) override {
        m_clip = rect ? std::optional<reef::Rect>(*rect) : std::nullopt;
        m_clipChanges.push_back(m_clip);
    }
    void endFrame() override { ++m_stats.frames; }
    bool readPixels(reef::Image&) override { return false; }
    std::uint32_t createTexture(const reef::Image&) override { return m_nextTexture++; }
    void destroyTexture(std::uint32_t) override {}

    const std::vector<DrawCall>& calls() const { return m_calls; }
    // Every setClipRect of the frame, in order (nullopt = clip removed).
    const std::vector<std::optional<reef::Rect>>& clipChanges() const { return m_clipChanges; }

private:
    std::vector<DrawCall> m_calls;
    std::optional<reef::Rect> m_clip;
    std::vector<std::optional<reef::Rect>> m_clipChanges;
    std::uint32_t m_nextTexture = 1;
};

}  // namespace test
