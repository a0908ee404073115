#pragma once
// Installs the SDL backend's picture codec (libpng; SDL_image in the browser) and font loader
// (SDL_ttf) into the core. The run loop does it as it starts; tests and benchmarks that read
// pictures or lay out text without a run loop call it themselves.
namespace reef {

void installSdlDecoders();

}  // namespace reef
