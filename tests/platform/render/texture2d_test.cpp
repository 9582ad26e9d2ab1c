/*
 * Checks texture pixels on their way through image files, render targets, resizing, block
 * compression and sprites. Pixels are kept bottom row first, while the EXR helper writes its
 * samples top row first, so the expectations flip the rows. Failures follow a pattern: image data
 * that cannot be read and sizes that cannot be resized to return false and keep the texture, while
 * bad arguments and wrong states throw. The helper ExrWithChannels builds files with channel sets
 * that EncodeToEXR is not used for here.
 */
#include "platform/render/texture2d.h"

#include <gtest/gtest.h>
#include <tinyexr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/engine/host.h"
#include "platform/lang/exceptions.h"
#include "platform/render/render_texture.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_atlas.h"

namespace Engine {
namespace {

class Texture2DTest : public ::testing::Test {
protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override { Host::Reset(); }
    // 3 x 2 pixels, each distinct, bottom row first.
    static Ref<Texture2D> Sample() {
        // Width and height differ so that a swap shows, and two of the pixels are not opaque so
        // that a lost alpha shows.
        Ref<Texture2D> t = Object::Create<Texture2D>(3, 2);
        const std::vector<Color32> pixels = {{255, 0, 0, 255}, {0, 255, 0, 255},   {0, 0, 255, 255},
                                             {10, 20, 30, 255}, {40, 50, 60, 128}, {255, 255, 255, 0}};
        t->SetPixels32(pixels);
        t->Apply();
        return t;
    }
};

TEST_F(Texture2DTest, PixelsRoundTripThroughPngAndTga) {
    Ref<Texture2D> source = Sample();
    // Both formats are lossless, so the pixels can be compared exactly. The list keeps the two
    // encoded vectors alive for the whole loop.
    for (const auto& encoded : {source->EncodeToPNG(), source->EncodeToTGA()}) {
        Ref<Texture2D> back = Object::Create<Texture2D>();
        ASSERT_TRUE(back->LoadImage(encoded));
        EXPECT_EQ(back->Width(), 3);
        EXPECT_EQ(back->Height(), 2);
        EXPECT_EQ(back->GetPixels32(), source->GetPixels32());
    }
    // JPEG keeps the size and roughly the colours (no alpha).
    Ref<Texture2D> jpeg = Object::Create<Texture2D>();
    ASSERT_TRUE(jpeg->LoadImage(source->EncodeToJPG(100)));
    EXPECT_EQ(jpeg->Width(), 3);
    // Three bytes match no image format; the answer is false and not an exception.
    EXPECT_FALSE(Object::Create<Texture2D>()->LoadImage({1, 2, 3}));
}

TEST_F(Texture2DTest, PixelsRoundTripThroughExr) {
    Ref<Texture2D> source = Sample();
    using F = Texture2D::EXRFlags;
    const F cases[] = {F::None, F::OutputAsFloat, F::CompressZIP, F::OutputAsFloat | F::CompressRLE, F::CompressPIZ};
    for (F flags : cases) {
        SCOPED_TRACE(static_cast<int>(flags));
        const std::vector<uint8_t> encoded = source->EncodeToEXR(flags);
        ASSERT_GE(encoded.size(), 4u);
        // The first byte of the EXR magic number.
        EXPECT_EQ(encoded[0], 0x76);
        // Starts at a size unlike the file's, so the checks below prove that loading replaced it.
        Ref<Texture2D> back = Object::Create<Texture2D>(7, 7);
        ASSERT_TRUE(back->LoadImage(encoded));
        EXPECT_EQ(back->Width(), 3);
        EXPECT_EQ(back->Height(), 2);
        // Even the half float files match exactly: a half has 11 significant bits, so a value v /
        // 255 is off by at most 1 / 4096 and rounds back to the same byte.
        EXPECT_EQ(back->GetPixels32(), source->GetPixels32());
    }
    // Half floats are 2 bytes a channel, floats 4: the uncompressed float file is larger.
    EXPECT_GT(source->EncodeToEXR(F::OutputAsFloat).size(), source->EncodeToEXR(F::None).size());
    // The compression flags exclude one another, whereas OutputAsFloat may be combined with one of
    // them.
    EXPECT_THROW(source->EncodeToEXR(F::CompressZIP | F::CompressRLE), ArgumentException);
    // EXR magic with a broken body: rejected, texture unchanged.
    Ref<Texture2D> keep = Object::Create<Texture2D>(5, 1);
    // The magic passes, so the refusal comes from parsing what follows it. The width of 5 shows
    // that nothing was replaced before the failure.
    EXPECT_FALSE(keep->LoadImage({0x76, 0x2f, 0x31, 0x01, 2, 0, 0, 0, 9}));
    EXPECT_EQ(keep->Width(), 5);
}

// An EXR file of float channels with these names; `value(channel, x, y)` gives each sample, top
// row first. A tile size above 0 writes it in tiles of that size.
std::vector<uint8_t> ExrWithChannels(const std::vector<std::string>& names, int width, int height,
                                     const std::function<float(int, int, int)>& value, int tile = 0) {
    const int count = static_cast<int>(names.size());
    std::vector<EXRChannelInfo> infos(names.size());
    // The first list gives the type of the samples in memory, the second the type stored in the
    // file; both are float, so nothing is converted.
    std::vector<int> types(names.size(), TINYEXR_PIXELTYPE_FLOAT), requested = types;
    for (int c = 0; c < count; ++c) {
        // The name is copied into a fixed array inside the struct, so the caller's names have to
        // be short enough to fit.
        std::memset(&infos[static_cast<size_t>(c)], 0, sizeof(EXRChannelInfo));
        std::strcpy(infos[static_cast<size_t>(c)].name, names[static_cast<size_t>(c)].c_str());
    }
    // One block of planes per tile (the whole image when untiled), each plane tile x tile samples.
    const int bw = tile > 0 ? tile : width, bh = tile > 0 ? tile : height;
    // Division rounded up: a width of 3 with tiles of 2 gives (3 + 1) / 2 = 2 across, and likewise
    // 2 down, so 4 tiles.
    const int across = (width + bw - 1) / bw, down = (height + bh - 1) / bh;
    // Indexed by block, then channel, then sample. It owns the samples that the raw pointers below
    // refer to, so it must outlive the save.
    std::vector<std::vector<std::vector<float>>> planes(static_cast<size_t>(across * down));
    std::vector<std::vector<unsigned char*>> pointers(planes.size());
    std::vector<EXRTile> tiles(planes.size());
    for (int t = 0; t < across * down; ++t) {
        auto& block = planes[static_cast<size_t>(t)];
        const int tx = t % across, ty = t / across;
        for (int c = 0; c < count; ++c) {
            // Adding a plane may move the earlier ones, but moving a vector keeps its buffer, so
            // pointers already taken from them stay valid.
            block.emplace_back(static_cast<size_t>(bw * bh), 0.0f);
            // Copying stops at the image edge and leaves the rest of the plane at 0, yet rows stay
            // bw samples apart. For a 3 x 3 image with tiles of 2, the last tile receives just the
            // sample (2, 2).
            for (int j = 0; j < bh && ty * bh + j < height; ++j)
                for (int i = 0; i < bw && tx * bw + i < width; ++i)
                    block.back()[static_cast<size_t>(j * bw + i)] = value(c, tx * bw + i, ty * bh + j);
            pointers[static_cast<size_t>(t)].push_back(reinterpret_cast<unsigned char*>(block.back().data()));
        }
        EXRTile& out = tiles[static_cast<size_t>(t)];
        std::memset(&out, 0, sizeof(EXRTile));
        // Offsets count tiles, not pixels.
        out.offset_x = tx;
        out.offset_y = ty;
        // An edge tile reports its cut size: min(2, 3 - 2) = 1.
        out.width = std::min(bw, width - tx * bw);
        out.height = std::min(bh, height - ty * bh);
        // Taken after the channel loop, because adding pointers to this list can move its storage.
        out.images = pointers[static_cast<size_t>(t)].data();
    }
    EXRImage image;
    // Sets the fields to empty defaults, so it has to run before they are filled in.
    InitEXRImage(&image);
    image.num_channels = count;
    image.width = width;
    image.height = height;
    EXRHeader header;
    InitEXRHeader(&header);
    header.num_channels = count;
    header.channels = infos.data();
    header.pixel_types = types.data();
    header.requested_pixel_types = requested.data();
    if (tile > 0) {
        image.tiles = tiles.data();
        image.num_tiles = across * down;
        header.tiled = 1;
        header.tile_size_x = header.tile_size_y = tile;
        header.tile_level_mode = TINYEXR_TILE_ONE_LEVEL;
        header.data_window.max_x = width - 1;  // the tile count is taken from it
        header.data_window.max_y = height - 1;
    } else {
        // Untiled, the single block spans the whole image, so its planes serve directly as the
        // image.
        image.images = pointers[0].data();
    }
    unsigned char* memory = nullptr;
    const char* error = nullptr;
    // The library allocates the output and hands it over; the bytes are copied into a vector and
    // the buffer is then freed here.
    const size_t size = SaveEXRImageToMemory(&image, &header, &memory, &error);
    if (error != nullptr) FreeEXRErrorMessage(error);
    std::vector<uint8_t> out(memory, memory + size);
    // The library's own free functions for header and image are not called, since their arrays
    // belong to the vectors above.
    std::free(memory);
    return out;
}

TEST_F(Texture2DTest, ExrChannelSetsOtherThanRgbaAndTiledFilesLoad) {
    // Sample (x, y) of a 3 x 3 grey image, top row first; the texture keeps the bottom row first.
    auto grey = [](int, int x, int y) { return static_cast<float>(x + 3 * y) / 8.0f; };
    // Bottom row 0 is file row 2: at x = 0 the sample is (0 + 6) / 8 = 0.75, which becomes 191.25
    // and rounds to 191. The largest sample is 8 / 8 = 1, or 255.
    auto expected = [](int x, int row) {
        const auto v = static_cast<uint8_t>(std::lround(static_cast<float>(x + 3 * (2 - row)) / 8.0f * 255.0f));
        return Color32(v, v, v, v);
    };
    // 0 writes the image whole; 2 splits it into four tiles, three of them cut at an edge. Both
    // must load to the same pixels.
    for (int tile : {0, 2}) {
        SCOPED_TRACE(tile);
        // One channel is grey, alpha included; tiles at the edges are cut to the image.
        Ref<Texture2D> t = Object::Create<Texture2D>();
        ASSERT_TRUE(t->LoadImage(ExrWithChannels({"Y"}, 3, 3, grey, tile)));
        ASSERT_EQ(t->Width(), 3);
        ASSERT_EQ(t->Height(), 3);
        for (int row = 0; row < 3; ++row)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(t->GetPixels32()[static_cast<size_t>(row * 3 + x)], expected(x, row));
    }
    // Colour without alpha is opaque.
    const float bgr[] = {1.0f, 0.0f, 0.6f};
    Ref<Texture2D> opaque = Object::Create<Texture2D>();
    ASSERT_TRUE(opaque->LoadImage(ExrWithChannels({"B", "G", "R"}, 1, 1, [&](int c, int, int) { return bgr[c]; })));
    EXPECT_EQ(opaque->GetPixels32()[0], Color32(153, 0, 255, 255));
    // Channels that name no colour: the file is rejected after it was read, the texture kept.
    Ref<Texture2D> keep = Object::Create<Texture2D>(4, 1);
    EXPECT_FALSE(keep->LoadImage(ExrWithChannels({"U", "V"}, 2, 2, grey)));
    EXPECT_EQ(keep->Width(), 4);
    // A header cut short.
    const std::vector<uint8_t> whole = ExrWithChannels({"Y"}, 2, 2, grey);
    EXPECT_FALSE(keep->LoadImage(std::vector<uint8_t>(whole.begin(), whole.begin() + 40)));
    EXPECT_EQ(keep->Width(), 4);
}

TEST_F(Texture2DTest, ReadPixelsCopiesFromTheActiveFrame) {
    // Each pixel stores its own position times ten in red and green, so a copied pixel tells where
    // it came from.
    Ref<RenderTexture> target = Object::Create<RenderTexture>(4, 3, 0);
    target->Create();
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            target->Frame().SetPixel(x, y, Color32(static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 7, 255));
    RenderTexture::Active(target);
    Ref<Texture2D> t = Object::Create<Texture2D>(3, 3);
    const int before = t->UpdateCount();
    // Takes the 2 x 2 area at (1, 1) and puts it at (1, 0): target (2, 1) receives source (2, 2),
    // which is (20, 20, 7). Column 0 and row 2 of the target stay clear.
    t->ReadPixels(Rect(1, 1, 2, 2), 1, 0);
    t->Apply();
    // Reading pixels does not count as an update by itself; the single step comes from Apply.
    EXPECT_EQ(t->UpdateCount(), before + 1);
    struct Case { int32_t X, Y; Color32 Expected; };
    const Case cases[] = {{0, 0, {0, 0, 0, 0}},      {1, 0, {10, 10, 7, 255}}, {2, 0, {20, 10, 7, 255}},
                          {1, 1, {10, 20, 7, 255}}, {2, 1, {20, 20, 7, 255}}, {1, 2, {0, 0, 0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(Color32(t->GetPixel(c.X, c.Y)), c.Expected) << c.X << "," << c.Y;
    // In order: too wide (3 + 2 > 4), a negative start, too high (2 + 2 > 3) and a negative width.
    const Rect outside[] = {Rect(3, 0, 2, 1), Rect(-1, 0, 1, 1), Rect(0, 2, 1, 2), Rect(0, 0, -1, 1)};
    for (const Rect& r : outside) EXPECT_THROW(t->ReadPixels(r, 0, 0), ArgumentException) << r.X() << "," << r.Y();
    // The area lies inside the source, but 2 + 2 exceeds the target's width of 3.
    EXPECT_THROW(t->ReadPixels(Rect(0, 0, 2, 2), 2, 0), ArgumentException);  // does not fit here
    // No active texture: the screen's frame.
    RenderTexture::Active(Ref<RenderTexture>());
    FrameBuffer& screen = FrameBuffer::ScreenFrame();
    screen.Resize(2, 2);
    screen.Clear(Color32(1, 2, 3, 4));
    t->ReadPixels(Rect(0, 0, 1, 1), 0, 2);
    EXPECT_EQ(Color32(t->GetPixel(0, 2)), Color32(1, 2, 3, 4));
    // Now measured against the 2 x 2 screen frame, though a width of 3 fitted the render texture.
    EXPECT_THROW(t->ReadPixels(Rect(0, 0, 3, 1), 0, 0), ArgumentException);
}

TEST_F(Texture2DTest, ResizeReplacesSizeAndPixels) {
    Ref<Texture2D> t = Sample();
    ASSERT_TRUE(t->Resize(5, 4));
    EXPECT_EQ(t->Width(), 5);
    EXPECT_EQ(t->Height(), 4);
    // The old pixels are not scaled or kept: all 5 * 4 = 20 start out transparent black.
    EXPECT_EQ(t->GetPixels32(), std::vector<Color32>(20, Color32(0, 0, 0, 0)));
    // The longer side halves from 5 to 2 to 1, which makes three levels.
    EXPECT_EQ(t->MipmapCount(), 3);
    ASSERT_TRUE(t->Resize(2, 2, TextureFormat::RGB24, false));
    EXPECT_EQ(t->Format(), TextureFormat::RGB24);
    EXPECT_EQ(t->MipmapCount(), 1);
    // Sizes below 1 are answered with false, and the 2 x 2 texture stays as it was.
    EXPECT_FALSE(t->Resize(0, 3));
    EXPECT_FALSE(t->Resize(3, -1));
    EXPECT_EQ(t->Width(), 2);
}

TEST_F(Texture2DTest, ReadsFollowTheWrapModeAndReadability) {
    Ref<Texture2D> t = Sample();
    EXPECT_EQ(Color32(t->GetPixel(0, 0)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(t->GetPixel(1, 1)), Color32(40, 50, 60, 128));
    EXPECT_EQ(Color32(t->GetPixel(3, 0)), Color32(255, 0, 0, 255));  // repeat
    t->WrapMode(TextureWrapMode::Clamp);
    // Each coordinate is held to the nearest edge: x 5 becomes 2 and y -4 becomes 0, the blue
    // pixel.
    EXPECT_EQ(Color32(t->GetPixel(5, -4)), Color32(0, 0, 255, 255));
    EXPECT_EQ(t->GetPixels(1, 0, 2, 1).size(), 2u);
    // Block reads do not wrap or clamp: 2 + 2 passes the width of 3.
    EXPECT_THROW(t->GetPixels(2, 0, 2, 1), ArgumentException);
    // A full write needs exactly one colour per pixel, here 6.
    EXPECT_THROW(t->SetPixels(std::vector<Color>(5)), ArgumentException);
    // The second argument gives up read access, so this has to come after the reads above.
    t->Apply(false, true);
    EXPECT_FALSE(t->IsReadable());
    EXPECT_THROW(t->GetPixel(0, 0), InvalidOperationException);
    // The constructor throws on a zero size, where Resize returns false.
    EXPECT_THROW(Texture2D(0, 4), ArgumentException);
}

TEST_F(Texture2DTest, SpritesAndAtlases) {
    Ref<Texture2D> t = Object::Create<Texture2D>(200, 100);
    Ref<Sprite> s = Sprite::Create(t, Rect(100, 0, 100, 50), Vector2(0.25f, 0.5f), 50, Vector4(10, 0, 10, 0));
    // The pivot is given as a fraction and kept in pixels of the rect: 0.25 * 100 and 0.5 * 50.
    EXPECT_EQ(s->Pivot(), Vector2(25, 25));
    EXPECT_EQ(s->OuterUV(), Vector4(0.5f, 0, 1, 0.5f));
    // The 10 pixel borders move the sides inward: 110 / 200 = 0.55 and 190 / 200 = 0.95.
    EXPECT_EQ(s->InnerUV(), Vector4(0.55f, 0, 0.95f, 0.5f));
    // 100 x 50 pixels at 50 per unit.
    EXPECT_EQ(s->Bounds().Size(), Vector3(2, 1, 0));
    EXPECT_THROW(Sprite::Create(t, Rect(150, 0, 100, 50), Vector2()), ArgumentException);
    EXPECT_THROW(Sprite::Create(Ref<Texture2D>(), Rect(), Vector2()), ArgumentNullException);
    // The atlas finds sprites by name, and a name it does not hold gives an empty Ref.
    s->Name("coin");
    Ref<SpriteAtlas> atlas = Object::Create<SpriteAtlas>();
    atlas->Add(s);
    EXPECT_EQ(atlas->SpriteCount(), 1);
    EXPECT_EQ(atlas->GetSprite("coin"), s);
    EXPECT_FALSE(atlas->GetSprite("gem"));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {
// This test has no fixture, so it resets the host itself at both ends.
TEST(Texture2DCompressTest, BlockFormatsAndQuality) {
    Host::Reset();
    Ref<Texture2D> rgb = Object::Create<Texture2D>(2, 1, TextureFormat::RGB24, false);
    rgb->SetPixels32({Color32(3, 130, 9, 255), Color32(255, 0, 128, 255)});
    Ref<Texture2D> copy = Object::Create<Texture2D>(2, 1, TextureFormat::RGBA32, false);
    // Copied before compressing, so the original values remain for comparison; the copy is then
    // compressed in its turn.
    copy->SetPixels32(rgb->GetPixels32());
    rgb->Compress(true);
    EXPECT_EQ(rgb->Format(), TextureFormat::DXT1);
    // High quality leaves these pixels as they were, while the low quality below rounds them. The
    // format follows from alpha: without it DXT1, with it DXT5.
    EXPECT_EQ(rgb->GetPixels32(), copy->GetPixels32());
    copy->Compress(false);
    EXPECT_EQ(copy->Format(), TextureFormat::DXT5);
    // 5:6:5 levels: red 3 rounds to 0, green 130 to 130, blue 9 to 8; the extremes stay.
    EXPECT_EQ(copy->GetPixels32()[0], Color32(0, 130, 8, 255));
    // Blue 128 is nearest to level 16 of 31, which expands to 132.
    EXPECT_EQ(copy->GetPixels32()[1], Color32(255, 0, 132, 255));
    // A compressed texture cannot be compressed again, whatever the quality asked for.
    EXPECT_THROW(copy->Compress(true), InvalidOperationException);
    Host::Reset();
}
}  // namespace
}  // namespace Engine
