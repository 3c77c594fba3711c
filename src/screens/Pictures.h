#pragma once
// Players' pictures as the screens keep them: scaled to what they are shown at, and decoded away from the frame.

#include "engine/Texture.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace Vantoro::Carrom {

// The picture scaled down, each new pixel the average of the block it covers, so that neither side exceeds maxSide.
// A picture that already fits is copied as it is.
void ScaleDown(const Texture& source, int maxSide, Texture& into);

// A downloaded picture decoded, scaled to at most maxSide and encoded again as PNG in base 64, on a thread of its
// own: a small PNG may say 4096 by 4096, whose decoding alone would hold up a frame for a second. The game reads
// `picture` once `done` is set; nothing when the bytes are no picture.
struct PictureDecoding {
    std::atomic<bool> done{false};
    std::optional<std::string> picture;
};
std::shared_ptr<PictureDecoding> DecodeAside(std::string bytes, int maxSide);

} // namespace Vantoro::Carrom
