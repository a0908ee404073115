/*
 * Owns the program's one picture codec: install() replaces the previous one, installed() lends a
 * pointer, null when none is set.
 */
#include "reef/ImageCodec.h"

#include <utility>

namespace reef {

namespace {

std::unique_ptr<ImageCodec>& codecSlot() {
    static std::unique_ptr<ImageCodec> codec;
    return codec;
}

}  // namespace

void ImageCodec::install(std::unique_ptr<ImageCodec> codec) { codecSlot() = std::move(codec); }

const ImageCodec* ImageCodec::installed() { return codecSlot().get(); }

}  // namespace reef
