#pragma once
// What the sprite, label and rendering tests share: the game font (or the fallback when the
// art has not landed), pictures written to a temporary folder, and a fixture that draws with
// SDL's software renderer on a hidden offscreen window instead of the headless renderer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/SdlRenderer.h"
#include "reef/Texture.h"
#include "support/EngineFixture.h"

namespace rendertest {

inline const char* const kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline std::string gameFont() {
    std::string font = std::string(GILLCREST_TEST_RESOURCES) + "/fonts/cherrybombone.ttf";
    return std::filesystem::exists(font) ? font : kFallbackFont;
}

// A folder of its own per process, emptied when the process ends.
inline const std::filesystem::path& pictureFolder() {
    static struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("reef_render_test_" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

inline reef::Image filledImage(int width, int height, reef::Color4B color) {
    reef::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
}

// Writes a one-colour PNG and returns its full path.
inline std::string writePicture(const std::string& name, int width, int height, reef::Color4B color) {
    std::string path = (pictureFolder() / name).string();
    EXPECT_TRUE(filledImage(width, height, color).saveToPng(path));
    return path;
}

inline reef::Color4B pixelAt(const reef::Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The engine fixture drawing through the SDL backend (software) into a hidden window.
class SoftwareRenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        openWindow(1366, 768);
        runScene();
    }

    void TearDown() override {
        EngineFixture::TearDown();  // the textures go while their renderer is still there
        m_renderer.reset();
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A window of this many pixels, the view following it (fixed height: scale = height / 768).
    void openWindow(int width, int height) {
        m_renderer.reset();
        if (m_window) SDL_DestroyWindow(m_window);
        m_window = SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_renderer = reef::SdlRenderer::create(m_window, true);
        ASSERT_NE(m_renderer, nullptr);
        setFrameSize(reef::Size(float(width), float(height)));
        reef::Director* director = reef::Director::getInstance();
        m_renderer->setView(director->getOpenGLView());
        reef::Renderer::setCurrent(m_renderer.get());
        director->setRenderer(m_renderer.get());
    }

    // Runs one frame and returns its pixels (rows from the top).
    reef::Image captureFrame() {
        m_renderer->setCaptureNextFrame(true);
        stepFrames(1);
        reef::Image image;
        EXPECT_TRUE(m_renderer->readPixels(image));
        return image;
    }

    SDL_Window* m_window = nullptr;
    std::unique_ptr<reef::SdlRenderer> m_renderer;
};

}  // namespace rendertest
