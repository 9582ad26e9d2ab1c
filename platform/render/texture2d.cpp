/*
 * Holds a texture as 8-bit RGBA pixels, bottom row first, with reads, writes, image decoding and
 * encoding on top. Pixel access and encoding require the readable flag, which Apply can switch off
 * and which Reinitialize or a successful LoadImage switches on again. Single-pixel and bilinear
 * reads wrap their coordinates, while block access throws outside the texture. Rows are flipped on
 * the way into and out of stb. Apply and successful loads raise updateCount_, and Awake loads the
 * image named by image_ through LoadImage.
 */
#include "platform/render/texture2d.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/atomic_file.h"
#include "platform/engine/project_settings.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/math/mathf.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_NO_LINEAR
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine {

namespace {
// Output callback for the stb writers: context is the caller's byte vector. It appends, because an
// encoder may deliver its output in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// stb works top row first; the texture keeps the bottom row first.
std::vector<uint8_t> TopDownBytes(const std::vector<Color32>& pixels, int32_t w, int32_t h, int channels) {
    std::vector<uint8_t> bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(channels));
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Output row y reads stored row h - 1 - y: with h = 4, row 0 comes from row 3, the top
            // of the image.
            const Color32& c = pixels[static_cast<size_t>((h - 1 - y) * w + x)];
            uint8_t* p = &bytes[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * static_cast<size_t>(channels)];
            p[0] = c.R;
            p[1] = c.G;
            p[2] = c.B;
            // With three channels the alpha is dropped, not blended.
            if (channels == 4) p[3] = c.A;
        }
    }
    return bytes;
}

// Makes a 4 by 4 texture of one colour; the vector's 16 entries must match that size or
// SetPixels32 throws.
Ref<Texture2D> MakeShared(Color32 color) {
    Ref<Texture2D> t = Object::Create<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>(16, color));
    t->Apply();
    // Keeps the shared texture out of the clean-up of unused assets, since callers expect it to
    // stay available.
    t->Flags(HideFlags::DontUnloadUnusedAsset);
    return t;
}
}  // namespace

Texture2D::Texture2D() : Texture2D(1, 1) {}

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    // Checked before the product below, so a negative side can't turn into a huge unsigned size.
    if (width < 1 || height < 1) throw ArgumentException("A texture needs a width and a height of at least 1.", "width");
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
}

// Counts halvings of the longer side down to 1, plus the full-size level: 256 by 64 gives 9, and 5
// by 3 gives 3 (5, 2, 1).
int32_t Texture2D::MipLevels(int32_t w, int32_t h) {
    int32_t levels = 1;
    for (int32_t size = std::max(w, h); size > 1; size /= 2) ++levels;
    return levels;
}

// Guards pixel access. Methods call it first, so an unreadable texture throws before anything
// changes.
void Texture2D::RequireReadable() const {
    if (!readable_)
        throw InvalidOperationException(String("Texture '") + Name() +
                                        String("' is not readable: its pixels were released by Apply."));
}

// Maps any coordinate into 0 to size - 1 by the wrap mode; size must be at least 1, which the
// constructor and Reinitialize ensure.
int32_t Texture2D::WrapCoord(int32_t value, int32_t size) const {
    switch (wrapMode_) {
        case TextureWrapMode::Clamp: return std::clamp(value, 0, size - 1);
        case TextureWrapMode::Mirror: {
            const int32_t period = 2 * size;
            // Adding the period corrects C++'s negative remainder. With size 4 the period is 8: -1
            // becomes 7 and folds to 0, and 4 folds to 3.
            int32_t m = ((value % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce: {
            // Mirrors once about the lower edge, then clamps: with size 4, -1 gives 0, -3 gives 2
            // and -9 gives 3.
            const int32_t m = value < 0 ? -value - 1 : value;
            return std::clamp(m, 0, size - 1);
        }
        case TextureWrapMode::Repeat:
        // With size 4, -1 gives 3 and 4 gives 0. Unknown modes also repeat.
        default: return ((value % size) + size) % size;
    }
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    RequireReadable();
    return pixels_[static_cast<size_t>(WrapCoord(y, height_) * width_ + WrapCoord(x, width_))];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable();
    // The half-pixel shift puts samples at pixel centres: at width 4, u = 0.125 gives 0, exactly
    // pixel 0, while u = 0 gives -0.5, halfway between pixel -1 and pixel 0.
    const float fx = u * static_cast<float>(width_) - 0.5f, fy = v * static_cast<float>(height_) - 0.5f;
    // Needs floor, not a cast: -0.5 must become -1 so that tx stays between 0 and 1. GetPixel then
    // wraps the -1.
    const int32_t x0 = static_cast<int32_t>(std::floor(fx)), y0 = static_cast<int32_t>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

// Returns the block row by row, starting at row y. A block with a zero side inside the texture
// gives an empty list.
std::vector<Color> Texture2D::GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const {
    RequireReadable();
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ || y + blockHeight > height_)
        throw ArgumentException("The block of pixels lies outside the texture.", "x");
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int32_t row = y; row < y + blockHeight; ++row)
        for (int32_t col = x; col < x + blockWidth; ++col) out.push_back(pixels_[static_cast<size_t>(row * width_ + col)]);
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    RequireReadable();
    return pixels_;
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
    RequireReadable();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;  // writes outside are dropped, as the engine does
    pixels_[static_cast<size_t>(y * width_ + x)] = Color32(color);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, const std::vector<Color>& colors) {
    RequireReadable();
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ || y + blockHeight > height_)
        throw ArgumentException("The block of pixels lies outside the texture.", "x");
    // Both checks run before the first write, so a rejected call leaves the pixels as they were.
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight))
        throw ArgumentException("The colour count does not match the block of pixels.", "colors");
    size_t i = 0;
    for (int32_t row = y; row < y + blockHeight; ++row)
        for (int32_t col = x; col < x + blockWidth; ++col) pixels_[static_cast<size_t>(row * width_ + col)] = Color32(colors[i++]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    RequireReadable();
    // The sizes must match exactly, because the rest of the class indexes pixels_ by width_ and
    // height_.
    if (colors.size() != pixels_.size()) throw ArgumentException("The colour count does not match the texture.", "colors");
    pixels_ = colors;
}

// Storage stays 8-bit RGBA; what changes is the format and, without highQuality, the colour
// precision. Alpha is not rounded.
void Texture2D::Compress(bool highQuality) {
    RequireReadable();
    if (format_ == TextureFormat::DXT1 || format_ == TextureFormat::DXT5)
        throw InvalidOperationException("The texture is already compressed.");
    if (!highQuality) {
        for (Color32& p : pixels_) {
            // Round each channel to its 5 or 6 bits, then spread it back over 8.
            const auto q = [](uint8_t v, int bits) {
                // For v = 100 and 5 bits: levels is 31, k is 3227 / 255 = 12, and the result is
                // 3075 / 31 = 99. 0 and 255 come back unchanged.
                const int levels = (1 << bits) - 1;
                const int k = (v * levels + 127) / 255;
                return static_cast<uint8_t>((k * 255 + levels / 2) / levels);
            };
            p.R = q(p.R, 5);
            p.G = q(p.G, 6);
            p.B = q(p.B, 5);
        }
    }
    // RGB24 becomes DXT1; every other format that gets here becomes DXT5.
    format_ = format_ == TextureFormat::RGB24 ? TextureFormat::DXT1 : TextureFormat::DXT5;
}

// The unnamed first argument has no effect. Giving up readability only clears the flag, after
// which another Apply throws too.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    RequireReadable();
    ++updateCount_;
    if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::Reinitialize(int32_t width, int32_t height) { return Reinitialize(width, height, format_, mipChain_); }

bool Texture2D::Reinitialize(int32_t width, int32_t height, TextureFormat format, bool mipChain) {
    // Returns before touching any field, so a refused size leaves the old texture intact.
    if (width < 1 || height < 1) return false;
    width_ = width;
    height_ = height;
    format_ = format;
    mipChain_ = mipChain;
    // Restores access even after Apply gave it up, since the old pixels are replaced by
    // transparent black.
    readable_ = true;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
    return true;
}

// Doesn't require a readable texture, because it replaces the content. On success the texture
// takes the image's size.
bool Texture2D::LoadImage(const std::vector<uint8_t>& data, bool markNonReadable) {
    // The upper limit is there because stb takes the length as an int.
    if (data.empty() || data.size() > static_cast<size_t>(INT32_MAX)) return false;
    // Zero passes the data on to stb, a negative result fails the load and a positive one counts
    // as loaded.
    if (const int32_t exr = LoadEXR(data); exr != 0) {
        if (exr < 0) return false;
        readable_ = true;
        ++updateCount_;
        if (markNonReadable) readable_ = false;
        return true;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb return four bytes per pixel whatever the source has; channels still
    // reports the source's own count.
    stbi_uc* decoded = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4);
    // No field has been set from the stb result yet, so undecodable data leaves the size and
    // format alone.
    if (decoded == nullptr) return false;
    width_ = w;
    height_ = h;
    // Only a three-channel source counts as RGB24; grey images also become RGBA32.
    format_ = channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Reads stb's rows from the last upwards, so y = 0 receives the bottom row.
            const stbi_uc* p = decoded + (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            pixels_[static_cast<size_t>(y * w + x)] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    // stb allocated this buffer, so it goes back through stb's own release function after the
    // copy.
    stbi_image_free(decoded);
    readable_ = true;
    ++updateCount_;
    // Cleared last, so the flag set just above doesn't undo the caller's request.
    if (markNonReadable) readable_ = false;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    RequireReadable();
    std::vector<uint8_t> out;
    const std::vector<uint8_t> bytes = TopDownBytes(pixels_, width_, height_, 4);
    // The last argument is the row stride: four bytes per pixel and no padding.
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, bytes.data(), width_ * 4);
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int32_t quality) const {
    RequireReadable();
    std::vector<uint8_t> out;
    const std::vector<uint8_t> bytes = TopDownBytes(pixels_, width_, height_, 3);
    // Quality is clamped, not rejected: 0 encodes as 1 and 150 as 100.
    stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 3, bytes.data(), std::clamp(quality, 1, 100));
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToTGA() const {
    RequireReadable();
    std::vector<uint8_t> out;
    const std::vector<uint8_t> bytes = TopDownBytes(pixels_, width_, height_, 4);
    stbi_write_tga_to_func(AppendBytes, &out, width_, height_, 4, bytes.data());
    return out;
}

Ref<Texture2D> Texture2D::WhiteTexture() {
    static Ref<Texture2D> white;
    // Made on first use, and again if the held reference has become empty.
    if (!white) white = MakeShared(Color32(255, 255, 255, 255));
    return white;
}

Ref<Texture2D> Texture2D::BlackTexture() {
    static Ref<Texture2D> black;
    if (!black) black = MakeShared(Color32(0, 0, 0, 255));
    return black;
}

void Texture2D::Awake() {
    // A texture without an image path keeps the pixels it was constructed with.
    if (String::IsNullOrEmpty(image_)) return;
    namespace fs = std::filesystem;
    // Normalising first folds inner steps: "a/../b.png" becomes "b.png" and passes, while
    // "a/../../b.png" becomes "../b.png" and is refused below. The check is on the text of the
    // path only.
    const fs::path relative = fs::path(image_.ToUtf8()).lexically_normal();
    // The image must lie inside the asset folder.
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        Log::Error(String("Texture '") + Name() + String("': the image path \"") + image_ +
                   String("\" leaves the asset folder; nothing is loaded."));
        return;
    }
    std::string bytes, error;
    // A failed read is logged, not thrown, and leaves the texture as it was.
    if (!Detail::ReadWholeFile(fs::path(ProjectSettings::AssetRoot().ToUtf8()) / relative, bytes, error)) {
        Log::Error(String("Texture '") + Name() + String("': ") + String(error));
        return;
    }
    // markNonReadable isn't passed here, so the call relies on its default.
    if (!LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end())))
        Log::Error(String("Texture '") + Name() + String("': \"") + image_ + String("\" is not an image that can be read."));
}

}  // namespace Engine
