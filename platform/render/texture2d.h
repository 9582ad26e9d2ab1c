#pragma once
// A 2D texture kept as RGBA32 pixels in memory, rows from the bottom row up, each row left to
// right. Pixels are read and written while the texture is readable; Apply marks the pixels as
// uploaded (the software renderer reads them from here). PNG, JPEG and TGA are decoded and
// encoded here (also BMP, GIF and PSD on load), and OpenEXR (RGBA, half or float).
//
// As an asset: { "$type": "Texture2D", "Image": "Textures/coin.png", "FilterMode": 1, ... } loads
// the image file (a path under the asset folder, extension included) when the asset loads.
#include <cstdint>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/math/rect.h"

namespace Engine {

enum class TextureFormat : int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, DXT1 = 10, DXT5 = 12 };
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture2D : public DataAsset {
public:
    // Flags combine; at most one compression flag.
    enum class EXRFlags : int32_t { None = 0, OutputAsFloat = 1, CompressZIP = 2, CompressRLE = 4, CompressPIZ = 8 };

    Texture2D();
    // ArgumentException unless both sides are at least 1. New pixels are transparent black.
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    int32_t Width() const noexcept { return width_; }
    int32_t Height() const noexcept { return height_; }
    TextureFormat Format() const noexcept { return format_; }
    int32_t MipmapCount() const noexcept { return mipChain_ ? MipLevels(width_, height_) : 1; }
    Engine::FilterMode FilterMode() const noexcept { return filterMode_; }
    void FilterMode(Engine::FilterMode value) noexcept { filterMode_ = value; }
    TextureWrapMode WrapMode() const noexcept { return wrapMode_; }
    void WrapMode(TextureWrapMode value) noexcept { wrapMode_ = value; }
    bool IsReadable() const noexcept { return readable_; }
    // The image file the asset loads (set in the asset; empty for textures made in code).
    String Image() const { return image_; }
    void Image(String value) { image_ = value; }

    // Pixel reads outside the texture follow the wrap mode. Reading or writing a texture that
    // is no longer readable is an InvalidOperationException.
    Color GetPixel(int32_t x, int32_t y) const;
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    // A block inside the texture; ArgumentException when it leaves the texture.
    std::vector<Color> GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const;
    std::vector<Color32> GetPixels32() const;
    void SetPixel(int32_t x, int32_t y, Color color);
    // Width x height colours; ArgumentException for another count.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    // Block compression: DXT1 for a texture without alpha (RGB24), DXT5 otherwise. Pixels stay
    // readable; the low-quality form keeps 5:6:5 colour bits, as the blocks' end points do.
    // InvalidOperationException for a texture that is already compressed or not readable.
    void Compress(bool highQuality);
    // Marks the pixels as uploaded; makeNoLongerReadable drops the readable copy's access.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // How many times Apply ran (a renderer re-reads the pixels when it changes).
    int32_t UpdateCount() const noexcept { return updateCount_; }
    // New size; the pixels become transparent black. False for sides below 1.
    bool Reinitialize(int32_t width, int32_t height);
    bool Reinitialize(int32_t width, int32_t height, TextureFormat format, bool mipChain);
    // The engine's older names for Reinitialize.
    bool Resize(int32_t width, int32_t height) { return Reinitialize(width, height); }
    bool Resize(int32_t width, int32_t height, TextureFormat format, bool mipChain) {
        return Reinitialize(width, height, format, mipChain);
    }
    // Copies the source block of the active frame (RenderTexture::ActiveFrame; whole pixels,
    // coordinates truncated) to destX, destY here; Apply makes them visible. ArgumentException
    // when the source leaves the frame or the block does not fit here at the destination.
    void ReadPixels(Rect source, int32_t destX, int32_t destY, bool recalculateMipMaps = true);

    // Replaces size and pixels with a decoded image; false (texture unchanged) when the bytes
    // are no image this can read.
    bool LoadImage(const std::vector<uint8_t>& data, bool markNonReadable = false);
    std::vector<uint8_t> EncodeToPNG() const;
    // quality 1..100 (clamped).
    std::vector<uint8_t> EncodeToJPG(int32_t quality = 75) const;
    std::vector<uint8_t> EncodeToTGA() const;
    // Channels are the 8-bit values / 255, as half floats unless OutputAsFloat. Loading an EXR
    // clamps each channel to 0..1 and rounds it to 8 bits. ArgumentException for two compressions.
    std::vector<uint8_t> EncodeToEXR(EXRFlags flags = EXRFlags::None) const;

    // Direct access for renderers: width x height pixels, bottom row first.
    const std::vector<Color32>& RawPixels() const noexcept { return pixels_; }

    // Shared 4 x 4 textures.
    static Ref<Texture2D> WhiteTexture();
    static Ref<Texture2D> BlackTexture();

    void Awake() override;

private:
    static int32_t MipLevels(int32_t w, int32_t h);
    void RequireReadable() const;
    int32_t WrapCoord(int32_t value, int32_t size) const;
    // 1: decoded, 0: not EXR bytes, -1: EXR bytes that do not decode.
    int32_t LoadEXR(const std::vector<uint8_t>& data);

    int32_t width_ = 0;
    int32_t height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = true;
    Engine::FilterMode filterMode_ = Engine::FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    bool readable_ = true;
    int32_t updateCount_ = 0;
    String image_;
    std::vector<Color32> pixels_;
};

constexpr Texture2D::EXRFlags operator|(Texture2D::EXRFlags a, Texture2D::EXRFlags b) noexcept {
    return static_cast<Texture2D::EXRFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Engine
