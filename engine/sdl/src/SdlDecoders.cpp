/*
 * Installs the picture codec picked at compile time, SDL_image's under Emscripten and libpng's
 * elsewhere, then the SDL_ttf font loader, passing each on as a unique_ptr.
 */
#include "reef/SdlDecoders.h"

#include <memory>

#include "SdlFontFaceLoader.h"

#ifdef __EMSCRIPTEN__
#include "SdlImageCodec.h"
#else
#include "PngImageCodec.h"
#endif
#include "reef/FontCache.h"
#include "reef/ImageCodec.h"

namespace reef {

void installSdlDecoders() {
#ifdef __EMSCRIPTEN__
    ImageCodec::install(std::make_unique<SdlImageCodec>());
#else
    ImageCodec::install(std::make_unique<PngImageCodec>());
#endif
    FontCache::getInstance().setFaceLoader(std::make_unique<SdlFontFaceLoader>());
}

}  // namespace reef
