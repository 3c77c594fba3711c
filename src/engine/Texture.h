#pragma once
// Pictures in memory: RGBA, 8 bits a channel, rows from the top. PNG and JPEG come in, PNG goes out. A texture is
// shown by its address; changing its pixels and calling Apply reloads it in place wherever it is shown.
//
// Decoding refuses what is not a picture, and pictures larger than MAX_SIDE on a side, before it spends memory on
// them: a hostile avatar is a failure value, never a crash or a gigabyte.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantoro {

class Texture {
public:
    static constexpr int MAX_SIDE = 4096;

    Texture();
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Replaces size and pixels with the decoded picture; false (and unchanged) when the bytes are not one.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // A new texture of the picture the bytes hold, applied so that it can be shown at once; nothing when they
    // hold none.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodeToPng() const;

    void Resize(int newWidth, int newHeight);
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t rgba);
    // Copies a block of another texture, rows from the top, into this one at (x, y).
    void CopyBlock(const Texture& source, int sourceX, int sourceY, int blockWidth, int blockHeight, int x, int y);
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    // Publishes the current pixels; shown copies reload.
    void Apply();

    // "image://texture/<id>/<revision>": what an Image's source takes.
    std::string Address() const;
    std::uint64_t Id() const { return id; }

    // The platform's picture provider reads published textures by id.
    static std::shared_ptr<const std::vector<std::uint8_t>> Published(std::uint64_t id, int& width, int& height);

private:
    std::uint64_t id;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace Vantoro
