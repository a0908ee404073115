#pragma once
// The SDL2 backend: batches consecutive triangles of one texture and submits each batch with
// one SDL_RenderGeometry call. Accelerated when the machine has it, software otherwise. In
// software it draws on the window's own surface, and whole pictures on upright or turned
// rectangles are copied onto it from versions made at the size and way round they are shown;
// a software frame's calls are kept until it ends, and only what changed since the last frame
// is drawn and shown again.
#include <memory>
#include <vector>

#include <SDL.h>

#include "reef/Renderer.h"

namespace reef {

class ScaledTextureCache;
class WindowCanvas;
struct PictureCopy;
struct RecordedCall;
struct RecordedFrame;
struct UprightQuad;

class SdlRenderer : public Renderer {
public:
    // nullptr when SDL cannot make a renderer for the window. forceSoftware skips the GPU.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, bool forceSoftware);
    // Once video has started: whether to draw with SDL's software renderer (true on a machine
    // without a GPU), with SDL set up to show its pictures without OpenGL where it can.
    static bool chooseSoftwareRenderer();
    // The software renderer, set up as chooseSoftwareRenderer would.
    static bool forceSoftwareRenderer();
    ~SdlRenderer() override;

    void beginFrame(const Color4B& clearColor) override;
    void drawTriangles(std::uint32_t texture, const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                       int indexCount) override;
    void setClipRect(const Rect* designRect) override;
    void endFrame() override;
    void frameSkipped() override;
    bool readPixels(Image& out) override;
    std::uint32_t createTexture(const Image& image) override;
    void destroyTexture(std::uint32_t texture) override;

    SDL_Renderer* getSdlRenderer() const { return m_renderer; }
    bool isSoftware() const { return m_canvas != nullptr; }

private:
    // canvas: the window's surface the software renderer draws on; nullptr when accelerated.
    SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<WindowCanvas> canvas);
    struct TextureSlot {
        SDL_Texture* texture = nullptr;  // nullptr = free slot
        bool opaque = false;             // every pixel has alpha 255
        std::size_t bytes = 0;
        std::uint64_t serial = 0;  // unique for the renderer's life, unlike handles and pointers
    };
    enum class Plan { Triangles, Copy, Nothing };

    bool followWindowSurface();
    // Design -> pixel mapping of the current view, fixed for one frame.
    void updateMapping();
    Vec2 toPixel(Vec2 design) const { return {m_originX + design.x * m_scaleX, m_originY + design.y * m_scaleY}; }
    const std::uint16_t* rectangleFriendlyFan(const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                                              int indexCount) const;
    void drawBatched(const TextureSlot* slot, const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                     int indexCount);
    void record(std::uint32_t texture, const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                int indexCount);
    void markRecorded(const RecordedCall& call, const TextureSlot* slot);
    void drawRecorded();
    void drawRecordedIn(const SDL_Rect& rect);
    void forgetWhatIsShown();
    Plan planCopy(const TextureSlot& slot, const Vertex* vertices, const std::uint16_t* indices, int indexCount,
                  PictureCopy& copy);
    Plan planUpright(const TextureSlot& slot, const UprightQuad& quad, PictureCopy& copy);
    void drawCopy(const TextureSlot& slot, const PictureCopy& copy, const Color4B& colour);
    void stretchShownPart(const TextureSlot& slot, const SDL_Rect& whole, const SDL_Rect& shown, const Color4B& colour);
    SDL_Surface* frameForOwnCopy(const SDL_Rect& drawn, bool opaque);
    void clipToViewport(const SDL_Rect* clip);
    void useBatch(SDL_Texture* texture, bool opaque);
    void flush();
    void clearUnlessCovered(const SDL_Rect& firstDrawn, bool opaque);
    bool redrawsWholeOutput() const;
    SDL_Rect batchBounds() const;
    void setBlending(SDL_Texture* texture, bool blend);
    void capture();
    void countTextureBytes();
    void destroyNow(std::uint32_t texture);
    static void upload(SDL_Texture* texture, const Image& image, Uint32 format);

    SDL_Renderer* m_renderer;
    std::unique_ptr<WindowCanvas> m_canvas;
    unsigned m_canvasGeneration = 0;       // of the surface m_renderer draws on
    bool m_frameSkipped = false;           // no surface to draw this frame on
    Uint32 m_opaqueFormat = SDL_PIXELFORMAT_ARGB8888;  // of opaque textures, in software
    bool m_turnedCopies = false;  // the engine copies turned pictures onto the frame itself
    std::vector<TextureSlot> m_textures;  // by handle - 1
    std::vector<std::uint32_t> m_freeHandles;
    std::uint64_t m_nextTextureSerial = 1;
    std::unique_ptr<RecordedFrame> m_recorded;  // software only
    bool m_recording = false;                   // between a software frame's begin and end
    bool m_clipped = false;                     // the clip asked for, in pixels
    SDL_Rect m_askedClip{0, 0, 0, 0};
    SDL_Rect m_redrawn{0, 0, 0, 0};  // the part of the frame being drawn now
    Color4B m_clearColor;
    float m_shownMapping[6] = {};  // origin, scale and output size of the frame on the window
    Color4B m_shownClearColor;
    std::vector<SDL_Vertex> m_batchVertices;  // reused from batch to batch
    std::vector<int> m_batchIndices;
    SDL_Texture* m_batchTexture = nullptr;  // nullptr = untextured
    bool m_batchOpaqueTexture = true;
    bool m_batchOpaqueColours = true;  // every vertex of the batch has alpha 255
    bool m_clearPending = false;       // the frame's clear waits for its first batch
    std::unique_ptr<ScaledTextureCache> m_prescaled;
    std::size_t m_sourceBytes = 0;
    float m_originX = 0, m_originY = 0, m_scaleX = 1, m_scaleY = -1;
    bool m_letterboxed = false;
    SDL_Rect m_viewport{0, 0, 0, 0};  // pixels drawn into when letterboxed
    SDL_Rect m_pixelClip{0, 0, 0, 0};  // pixels drawn into now: clip and viewport together
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    Image m_captured;
};

}  // namespace reef
