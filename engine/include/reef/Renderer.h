#pragma once
// What drawing needs from a backend: a handful of calls. Nodes emit textured triangles in
// design coordinates; the backend maps them to pixels with the view and submits them in
// batches. Backends: SdlRenderer (window or offscreen) and HeadlessRenderer (counts only).
#include <cstdint>
#include <vector>

#include "reef/Texture.h"
#include "reef/Types.h"

namespace reef {

class GLView;

struct Vertex {
    Vec2 position;  // design coordinates
    float u = 0, v = 0;
    Color4B color;
};

struct RenderStats {
    long frames = 0;
    long drawCalls = 0;      // batches submitted
    long triangles = 0;
    long texturesCreated = 0;
    long long textureBytes = 0;  // held by the backend's textures now, pre-scaled versions included
    long long prescaledBytes = 0;  // of those, the pre-scaled versions
    long long pixelsDrawn = 0;  // of the frames, summed: a backend that draws only what changed draws fewer
};

class Renderer {
public:
    Renderer();
    // A renderer that is current stops being current when it goes away.
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual void beginFrame(const Color4B& clearColor) = 0;
    // texture 0 = untextured (vertex colour only). indices index into vertices.
    virtual void drawTriangles(std::uint32_t texture, const Vertex* vertices, int vertexCount,
                               const std::uint16_t* indices, int indexCount) = 0;
    // Clip to a rectangle in design coordinates; nullptr removes the clip. Nested clips are
    // the caller's business (the table view saves and restores).
    virtual void setClipRect(const Rect* designRect) = 0;
    virtual void endFrame() = 0;
    // A frame went by with nothing to draw (the picture on screen is still right): time passes
    // for what the backend keeps by age.
    virtual void frameSkipped() {}
    // Asks the backend to keep the pixels of the next finished frame for readPixels.
    virtual void setCaptureNextFrame(bool capture) { m_captureNextFrame = capture; }
    // A frame to capture is drawn even when the picture is not stale.
    bool isCaptureRequested() const { return m_captureNextFrame; }
    // Draws every frame whole, even the parts that are as they were on the last frame (a
    // benchmark's baseline: what each frame cost before a backend drew only what changed).
    void setRedrawWholeFrames(bool whole) { m_redrawWholeFrames = whole; }
    // RGBA8 pixels of the last captured frame, rows from the top; false when there is none.
    virtual bool readPixels(Image& out) = 0;

    virtual std::uint32_t createTexture(const Image& image) = 0;
    virtual void destroyTexture(std::uint32_t texture) = 0;

    void setView(const GLView* view) { m_view = view; }
    const GLView* getView() const { return m_view; }
    const RenderStats& getStats() const { return m_stats; }

    // The renderer that textures are created on; set by the application runner and tests.
    static Renderer* current();
    static void setCurrent(Renderer* renderer);
    // Unique per renderer in the process (never 0): tells whose handle a texture holds.
    std::uint64_t getSerial() const { return m_serial; }

protected:
    const GLView* m_view = nullptr;
    RenderStats m_stats;
    bool m_captureNextFrame = false;
    bool m_redrawWholeFrames = false;

private:
    std::uint64_t m_serial;
};

// Draws nothing; counts batches and triangles. Textures get handles and sizes only.
class HeadlessRenderer : public Renderer {
public:
    void beginFrame(const Color4B& clearColor) override;
    void drawTriangles(std::uint32_t texture, const Vertex* vertices, int vertexCount,
                       const std::uint16_t* indices, int indexCount) override;
    void setClipRect(const Rect* designRect) override;
    void endFrame() override;
    bool readPixels(Image& out) override;
    std::uint32_t createTexture(const Image& image) override;
    void destroyTexture(std::uint32_t texture) override;

private:
    std::uint32_t m_lastTexture = 0xffffffff;
    std::uint32_t m_nextHandle = 1;
};

}  // namespace reef
