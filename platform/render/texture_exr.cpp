// OpenEXR encode/decode and frame reads for Texture2D (tinyexr is linked as a library).
#include <tinyexr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/lang/exceptions.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture2d.h"

namespace Engine {

namespace {
bool HasFlag(Texture2D::EXRFlags flags, Texture2D::EXRFlags flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

// NaN has to be caught first: clamp would hand it on and lround has no usable result for it.
// Infinities clamp to 0 or 1. Halves round away from zero, so 0.5 becomes 127.5 and then 128.
uint8_t ToByte(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// tinyexr hands out malloc'd buffers and error strings; these release them on every path.
struct ExrError {
    // Filled in by tinyexr when a call fails; null means there is no message and nothing to
    // release.
    const char* Text = nullptr;
    ~ExrError() {
        if (Text != nullptr) FreeEXRErrorMessage(Text);
    }
};
}  // namespace

// Spreads the pixels into four float planes, describes them to tinyexr and copies the finished
// file into a vector. The image and header only borrow the local arrays here, so they must not be
// passed to the FreeEXR functions, which would try to free that memory.
std::vector<uint8_t> Texture2D::EncodeToEXR(EXRFlags flags) const {
    RequireReadable();
    int compression = TINYEXR_COMPRESSIONTYPE_NONE, compressionFlags = 0;
    if (HasFlag(flags, EXRFlags::CompressZIP)) compression = TINYEXR_COMPRESSIONTYPE_ZIP, ++compressionFlags;
    if (HasFlag(flags, EXRFlags::CompressRLE)) compression = TINYEXR_COMPRESSIONTYPE_RLE, ++compressionFlags;
    if (HasFlag(flags, EXRFlags::CompressPIZ)) compression = TINYEXR_COMPRESSIONTYPE_PIZ, ++compressionFlags;
    if (compressionFlags > 1) throw ArgumentException("An EXR file takes one compression at most.", "flags");
    // 15 is 1 + 2 + 4 + 8, the bits of the defined flags, so a value such as 16 is refused here.
    if ((static_cast<int32_t>(flags) & ~15) != 0) throw ArgumentException("Unknown EXR flags.", "flags");

    // Planes in the order the channels are named (A, B, G, R), top row first as EXR stores them.
    const size_t count = pixels_.size();
    std::vector<float> planes[4];
    for (auto& plane : planes) plane.resize(count);
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            // Flips the rows: with a height of 3, y = 0 reads stored row 2, the top one, and y = 2
            // reads row 0.
            const Color32& c = pixels_[static_cast<size_t>((height_ - 1 - y) * width_ + x)];
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
            planes[0][i] = static_cast<float>(c.A) / 255.0f;
            planes[1][i] = static_cast<float>(c.B) / 255.0f;
            planes[2][i] = static_cast<float>(c.G) / 255.0f;
            planes[3][i] = static_cast<float>(c.R) / 255.0f;
        }
    }
    // These point into the planes, so the planes must not be resized or go out of scope before the
    // save.
    unsigned char* planePointers[4];
    for (int i = 0; i < 4; ++i) planePointers[i] = reinterpret_cast<unsigned char*>(planes[i].data());

    EXRImage image;
    InitEXRImage(&image);
    image.num_channels = 4;
    image.images = planePointers;
    image.width = width_;
    image.height = height_;

    EXRHeader header;
    InitEXRHeader(&header);
    EXRChannelInfo channels[4];
    // Zeroed so that the channel fields not set below hold 0 instead of whatever was on the stack.
    std::memset(channels, 0, sizeof(channels));
    // Entry i names plane i. Changing the order here without changing the plane indexes above
    // would swap colours in the file.
    const char* names[4] = {"A", "B", "G", "R"};
    int pixelTypes[4], requestedTypes[4];
    const int stored = HasFlag(flags, EXRFlags::OutputAsFloat) ? TINYEXR_PIXELTYPE_FLOAT : TINYEXR_PIXELTYPE_HALF;
    for (int i = 0; i < 4; ++i) {
        std::strcpy(channels[i].name, names[i]);
        channels[i].x_sampling = channels[i].y_sampling = 1;
        // The first type says what the planes in memory hold, the second what goes into the file;
        // tinyexr converts from float to half when they differ.
        pixelTypes[i] = TINYEXR_PIXELTYPE_FLOAT;
        requestedTypes[i] = stored;
    }
    header.num_channels = 4;
    header.channels = channels;
    header.pixel_types = pixelTypes;
    header.requested_pixel_types = requestedTypes;
    header.compression_type = compression;

    unsigned char* memory = nullptr;
    ExrError error;
    const size_t size = SaveEXRImageToMemory(&image, &header, &memory, &error.Text);
    // A size of 0 is how the library reports failure. free accepts null, so both failing cases can
    // share this path.
    if (size == 0 || memory == nullptr) {
        std::free(memory);
        throw InvalidOperationException(String("EXR encoding failed: ") +
                                        String(error.Text != nullptr ? error.Text : "unknown error"));
    }
    std::vector<uint8_t> out(memory, memory + size);
    std::free(memory);
    return out;
}

namespace {
// The library's one-call reader leaves its header behind when a file fails to parse, so the
// steps are taken one by one here and each part is released on every path.
template <typename T, void (*Init)(T*), int (*Free)(T*)>
struct ExrOwned {
    T Value;
    // Init runs before anything can fail, so the destructor can call Free even when parsing never
    // filled the value.
    ExrOwned() { Init(&Value); }
    ~ExrOwned() { Free(&Value); }
    // A copy would hold the same pointers, and both destructors would free them.
    ExrOwned(const ExrOwned&) = delete;
    ExrOwned& operator=(const ExrOwned&) = delete;
};
using ExrHeader = ExrOwned<EXRHeader, InitEXRHeader, FreeEXRHeader>;
using ExrImage = ExrOwned<EXRImage, InitEXRImage, FreeEXRImage>;

// Finds a channel by its exact, case-sensitive name. A name with a layer prefix, such as
// "diffuse.R", does not match "R".
int ChannelNamed(const EXRHeader& header, const char* name) {
    for (int c = 0; c < header.num_channels; ++c)
        if (std::strcmp(header.channels[c].name, name) == 0) return c;
    return -1;
}

// The planes of a scanline image or of its tiles as RGBA floats, top row first. One channel is
// grey (alpha too); otherwise R, G and B must be there, and a missing A is opaque.
bool ToRgba(const EXRHeader& header, const EXRImage& image, std::vector<float>& rgba) {
    // source[k] is the plane that feeds output channel k in the order R, G, B, A; -1 means there
    // is none, which only A may be by the time copying starts.
    int source[4];
    if (header.num_channels == 1) {
        source[0] = source[1] = source[2] = source[3] = 0;
    } else {
        source[0] = ChannelNamed(header, "R");
        source[1] = ChannelNamed(header, "G");
        source[2] = ChannelNamed(header, "B");
        source[3] = ChannelNamed(header, "A");
        if (source[0] < 0 || source[1] < 0 || source[2] < 0) return false;
    }
    const auto w = static_cast<size_t>(image.width), h = static_cast<size_t>(image.height);
    // Starting from 1 is what makes a missing alpha opaque, since copy skips that channel. A pixel
    // that no tile covers would stay opaque white.
    rgba.assign(w * h * 4, 1.0f);
    // Half planes were asked for as float; unsigned planes stay unsigned and give their values.
    auto copy = [&](unsigned char* const* planes, size_t from, size_t to) {
        for (int k = 0; k < 4; ++k) {
            if (source[k] < 0) continue;
            const unsigned char* plane = planes[source[k]];
            // Unsigned values are not scaled to 0..1: a stored 1 gives 1.0 and a stored 200 gives
            // 200.0, and ToByte later turns both into 255.
            rgba[to * 4 + static_cast<size_t>(k)] =
                header.requested_pixel_types[source[k]] == TINYEXR_PIXELTYPE_UINT
                    ? static_cast<float>(reinterpret_cast<const uint32_t*>(plane)[from])
                    : reinterpret_cast<const float*>(plane)[from];
        }
    };
    if (!header.tiled) {
        if (image.images == nullptr) return false;
        for (size_t i = 0; i < w * h; ++i) copy(image.images, i, i);
        return true;
    }
    if (image.tiles == nullptr || header.tile_size_x < 1 || header.tile_size_y < 1) return false;
    for (int t = 0; t < image.num_tiles; ++t) {
        const EXRTile& tile = image.tiles[t];
        if (tile.images == nullptr) return false;
        for (int j = 0; j < tile.height; ++j) {
            for (int i = 0; i < tile.width; ++i) {
                // Tile offsets count tiles, not pixels: offset 2 with a tile size of 64 and i = 5
                // gives x = 133. The sum is made in 64 bits so that large offsets do not wrap.
                const int64_t x = static_cast<int64_t>(tile.offset_x) * header.tile_size_x + i;
                const int64_t y = static_cast<int64_t>(tile.offset_y) * header.tile_size_y + j;
                // Samples that fall beyond the image, as at the right or top and bottom edges, are
                // dropped rather than written outside rgba.
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                // Rows inside a tile are a full tile_size_x apart even when the tile is narrower,
                // so tile.width must not be used as the stride.
                copy(tile.images, static_cast<size_t>(j) * static_cast<size_t>(header.tile_size_x) + static_cast<size_t>(i),
                     static_cast<size_t>(y) * w + static_cast<size_t>(x));
            }
        }
    }
    return true;
}
}  // namespace

// Checks the signature, parses version and header, decodes to floats and only then changes the
// texture, so a result of 0 or -1 leaves size and pixels as they were.
int32_t Texture2D::LoadEXR(const std::vector<uint8_t>& data) {
    static constexpr uint8_t Magic[4] = {0x76, 0x2f, 0x31, 0x01};
    if (data.size() < 4 || !std::equal(Magic, Magic + 4, data.begin())) return 0;
    EXRVersion version;
    ExrHeader header;
    ExrImage image;
    ExrError error;
    // The calls below read single-part files, so multipart ones count as EXR bytes that do not
    // decode.
    if (ParseEXRVersionFromMemory(&version, data.data(), data.size()) != TINYEXR_SUCCESS || version.multipart ||
        ParseEXRHeaderFromMemory(&header.Value, &version, data.data(), data.size(), &error.Text) != TINYEXR_SUCCESS)
        return -1;
    // This has to sit between parsing the header and loading the image, because the load converts
    // to the types requested here. ToRgba reads each plane as float or uint32 and would misread
    // 16-bit halves.
    for (int c = 0; c < header.Value.num_channels; ++c)
        if (header.Value.pixel_types[c] == TINYEXR_PIXELTYPE_HALF) header.Value.requested_pixel_types[c] = TINYEXR_PIXELTYPE_FLOAT;
    std::vector<float> rgba;
    if (LoadEXRImageFromMemory(&image.Value, &header.Value, data.data(), data.size(), &error.Text) != TINYEXR_SUCCESS ||
        image.Value.width < 1 || image.Value.height < 1 || !ToRgba(header.Value, image.Value, rgba))
        return -1;
    const int w = image.Value.width, h = image.Value.height;
    // Everything that can reject the file has passed by now.
    width_ = w;
    height_ = h;
    format_ = TextureFormat::RGBA32;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Flips back to bottom row first: for h = 3, y = 0 takes decoded row 2. The factor 4
            // steps over whole RGBA pixels.
            const float* p = rgba.data() + (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            pixels_[static_cast<size_t>(y * w + x)] = Color32(ToByte(p[0]), ToByte(p[1]), ToByte(p[2]), ToByte(p[3]));
        }
    }
    return 1;
}

// Copies a block row by row without flipping, so frame and texture rows run in the same direction.
// The last parameter is not used, and the update count is left to Apply.
void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY, bool) {
    RequireReadable();
    const FrameBuffer& frame = RenderTexture::ActiveFrame();
    // The casts cut toward zero, so 10.9 starts at pixel 10.
    const auto x = static_cast<int64_t>(source.X()), y = static_cast<int64_t>(source.Y());
    const auto w = static_cast<int64_t>(source.Width()), h = static_cast<int64_t>(source.Height());
    if (!std::isfinite(source.X()) || !std::isfinite(source.Y()) || !std::isfinite(source.Width()) ||
        !std::isfinite(source.Height()) || x < 0 || y < 0 || w < 0 || h < 0 || x + w > frame.Width() ||
        y + h > frame.Height())
        throw ArgumentException("The source rectangle lies outside the active frame.", "source");
    // w and h are 64-bit, so these sums cannot wrap at the int limit.
    if (destX < 0 || destY < 0 || destX + w > width_ || destY + h > height_)
        throw ArgumentException("The pixels read do not fit the texture at the destination.", "destX");
    const std::vector<Color32>& from = frame.Pixels();
    // An empty block passes the checks and copies nothing. In a texture 8 wide with destX 3 and
    // destY 2, row 0 starts at index 19 and row 1 at 27.
    for (int64_t row = 0; row < h; ++row)
        for (int64_t col = 0; col < w; ++col)
            pixels_[static_cast<size_t>((destY + row) * width_ + destX + col)] =
                from[static_cast<size_t>((y + row) * frame.Width() + x + col)];
}

}  // namespace Engine
