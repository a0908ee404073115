#include "reef/SdlDecoders.h"

#include <memory>

#include "SdlFontFaceLoader.h"
#include "SdlImageCodec.h"
#include "reef/FontCache.h"
#include "reef/ImageCodec.h"

namespace reef {

void installSdlDecoders() {
    ImageCodec::install(std::make_unique<SdlImageCodec>());
    FontCache::getInstance().setFaceLoader(std::make_unique<SdlFontFaceLoader>());
}

}  // namespace reef
