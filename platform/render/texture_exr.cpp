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

uint8_t ToByte(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// tinyexr hands out malloc'd buffers and error strings; these release them on every path.
struct ExrError {
    const char* Text = nullptr;
    ~ExrError() {
        if (Text != nullptr) FreeEXRErrorMessage(Text);
    }
};
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToEXR(EXRFlags flags) const {
    RequireReadable();
    int compression = TINYEXR_COMPRESSIONTYPE_NONE, compressionFlags = 0;
    if (HasFlag(flags, EXRFlags::CompressZIP)) compression = TINYEXR_COMPRESSIONTYPE_ZIP, ++compressionFlags;
    if (HasFlag(flags, EXRFlags::CompressRLE)) compression = TINYEXR_COMPRESSIONTYPE_RLE, ++compressionFlags;
    if (HasFlag(flags, EXRFlags::CompressPIZ)) compression = TINYEXR_COMPRESSIONTYPE_PIZ, ++compressionFlags;
    if (compressionFlags > 1) throw ArgumentException("An EXR file takes one compression at most.", "flags");
    if ((static_cast<int32_t>(flags) & ~15) != 0) throw ArgumentException("Unknown EXR flags.", "flags");

    // Planes in the order the channels are named (A, B, G, R), top row first as EXR stores them.
    const size_t count = pixels_.size();
    std::vector<float> planes[4];
    for (auto& plane : planes) plane.resize(count);
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            const Color32& c = pixels_[static_cast<size_t>((height_ - 1 - y) * width_ + x)];
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
            planes[0][i] = static_cast<float>(c.A) / 255.0f;
            planes[1][i] = static_cast<float>(c.B) / 255.0f;
            planes[2][i] = static_cast<float>(c.G) / 255.0f;
            planes[3][i] = static_cast<float>(c.R) / 255.0f;
        }
    }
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
    std::memset(channels, 0, sizeof(channels));
    const char* names[4] = {"A", "B", "G", "R"};
    int pixelTypes[4], requestedTypes[4];
    const int stored = HasFlag(flags, EXRFlags::OutputAsFloat) ? TINYEXR_PIXELTYPE_FLOAT : TINYEXR_PIXELTYPE_HALF;
    for (int i = 0; i < 4; ++i) {
        std::strcpy(channels[i].name, names[i]);
        channels[i].x_sampling = channels[i].y_sampling = 1;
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
    if (size == 0 || memory == nullptr) {
        std::free(memory);
        throw InvalidOperationException(String("EXR encoding failed: ") +
                                        String(error.Text != nullptr ? error.Text : "unknown error"));
    }
    std::vector<uint8_t> out(memory, memory + size);
    std::free(memory);
    return out;
}

int32_t Texture2D::LoadEXR(const std::vector<uint8_t>& data) {
    static constexpr uint8_t Magic[4] = {0x76, 0x2f, 0x31, 0x01};
    if (data.size() < 4 || !std::equal(Magic, Magic + 4, data.begin())) return 0;
    float* rgba = nullptr;
    int w = 0, h = 0;
    ExrError error;
    if (LoadEXRFromMemory(&rgba, &w, &h, data.data(), data.size(), &error.Text) != TINYEXR_SUCCESS || rgba == nullptr ||
        w < 1 || h < 1) {
        std::free(rgba);
        return -1;
    }
    width_ = w;
    height_ = h;
    format_ = TextureFormat::RGBA32;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float* p = rgba + (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            pixels_[static_cast<size_t>(y * w + x)] = Color32(ToByte(p[0]), ToByte(p[1]), ToByte(p[2]), ToByte(p[3]));
        }
    }
    std::free(rgba);
    return 1;
}

void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY, bool) {
    RequireReadable();
    const FrameBuffer& frame = RenderTexture::ActiveFrame();
    const auto x = static_cast<int64_t>(source.X()), y = static_cast<int64_t>(source.Y());
    const auto w = static_cast<int64_t>(source.Width()), h = static_cast<int64_t>(source.Height());
    if (!std::isfinite(source.X()) || !std::isfinite(source.Y()) || !std::isfinite(source.Width()) ||
        !std::isfinite(source.Height()) || x < 0 || y < 0 || w < 0 || h < 0 || x + w > frame.Width() ||
        y + h > frame.Height())
        throw ArgumentException("The source rectangle lies outside the active frame.", "source");
    if (destX < 0 || destY < 0 || destX + w > width_ || destY + h > height_)
        throw ArgumentException("The pixels read do not fit the texture at the destination.", "destX");
    const std::vector<Color32>& from = frame.Pixels();
    for (int64_t row = 0; row < h; ++row)
        for (int64_t col = 0; col < w; ++col)
            pixels_[static_cast<size_t>((destY + row) * width_ + destX + col)] =
                from[static_cast<size_t>((y + row) * frame.Width() + x + col)];
}

}  // namespace Engine
