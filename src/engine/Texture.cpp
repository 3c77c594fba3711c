/*
 * Gives each Texture a private pixel buffer to edit and keeps published snapshots of those buffers
 * in one shared registry, keyed by id and guarded by a mutex. LoadImage, Resize, SetPixel and
 * CopyBlock change only the private buffer. Apply copies it into the registry and raises the
 * revision, which changes Address; Published hands the snapshot to readers, and the destructor
 * withdraws it.
 */
#include "engine/Texture.h"

#include "engine/Text.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace Vantoro {

namespace {

// The size travels with the pixels because the live texture may be resized after Apply, and a
// reader needs the pair that match.
struct Published {
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
    int width = 0;
    int height = 0;
};

// The platform's picture provider may read from its own thread. Textures that the game keeps in statics (the
// player's picture) are destroyed at exit, after this file's statics would be: the registry is never destroyed,
// so their destructors still find it.
struct Registry {
    // Guards both the map and nextId. Shared() does not take it, so callers lock it before
    // touching either.
    std::mutex mutex;
    std::map<std::uint64_t, Published> published;
    std::uint64_t nextId = 1;
};

Registry& Shared() {
    static auto* registry = new Registry;
    return *registry;
}

// The PNG writer's callback; context is the vector that EncodeToPng passes in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

Texture::Texture() {
    std::lock_guard lock(Shared().mutex);
    // Ids count up and are not given out again, so an old address cannot come to mean another
    // texture.
    id = Shared().nextId++;
}

Texture::Texture(int w, int h) : Texture() {
    Resize(w, h);
}

Texture::~Texture() {
    std::lock_guard lock(Shared().mutex);
    // Drops only the registry's share: a reader already holding the pixels keeps them alive
    // through its own pointer.
    Shared().published.erase(id);
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    auto texture = std::make_shared<Texture>();
    if (!texture->LoadImage(bytes))
        return nullptr;
    texture->Apply();
    return texture;
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    // The limit, 67,108,864 bytes, also keeps the size within the int that stb takes.
    if (bytes.empty() || bytes.size() > (64u << 20))
        return false;
    int w = 0, h = 0, channels = 0;
    auto length = static_cast<int>(bytes.size());
    // The header first: refuse a picture too large before decoding spends memory on it.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels) || w <= 0 || h <= 0 || w > MAX_SIDE ||
        h > MAX_SIDE)
        return false;
    // The final 4 asks for RGBA whatever the picture itself holds. The members are set only after
    // this succeeds, which leaves the texture as it was on failure.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!decoded)
        return false;
    width = w;
    height = h;
    pixels.assign(decoded, decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(decoded);
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToPng() const {
    std::vector<std::uint8_t> out;
    if (Empty())
        return out;
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

void Texture::Resize(int newWidth, int newHeight) {
    width = std::clamp(newWidth, 0, MAX_SIDE);
    height = std::clamp(newHeight, 0, MAX_SIDE);
    // The old picture is not kept: every pixel becomes transparent black. A negative side was
    // clamped to 0, which makes the texture empty.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    // Red is in the top byte and alpha in the lowest: 255, 128, 0, 255 gives 0xFF8000FF. SetPixel
    // unpacks the same order.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture::SetPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

void Texture::CopyBlock(const Texture& source, int sourceX, int sourceY, int blockWidth, int blockHeight, int x,
                        int y) {
    // The bounds tests in GetPixel and SetPixel do the clipping: what falls outside this texture
    // is dropped, while what lies outside the source is written as 0 over the old pixels.
    for (int row = 0; row < blockHeight; ++row)
        for (int column = 0; column < blockWidth; ++column)
            SetPixel(x + column, y + row, source.GetPixel(sourceX + column, sourceY + row));
}

void Texture::Apply() {
    // A fresh vector for each publish, so a reader still using the previous snapshot sees no
    // change. It is copied before the lock to keep other threads waiting less.
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(pixels);
    std::lock_guard lock(Shared().mutex);
    ++revision;
    Shared().published[id] = {std::move(copy), width, height};
}

std::string Texture::Address() const {
    return Format("image://texture/{0}/{1}", id, revision);
}

std::shared_ptr<const std::vector<std::uint8_t>> Texture::Published(std::uint64_t textureId, int& w, int& h) {
    std::lock_guard lock(Shared().mutex);
    auto found = Shared().published.find(textureId);
    // w and h are left untouched when nothing is published under the id, as before the first
    // Apply.
    if (found == Shared().published.end())
        return nullptr;
    w = found->second.width;
    h = found->second.height;
    return found->second.pixels;
}

} // namespace Vantoro
