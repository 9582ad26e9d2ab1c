#include "platform/render/texture2d.h"

#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/lang/exceptions.h"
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
    EXPECT_FALSE(Object::Create<Texture2D>()->LoadImage({1, 2, 3}));
}

TEST_F(Texture2DTest, ReadsFollowTheWrapModeAndReadability) {
    Ref<Texture2D> t = Sample();
    EXPECT_EQ(Color32(t->GetPixel(0, 0)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(t->GetPixel(1, 1)), Color32(40, 50, 60, 128));
    EXPECT_EQ(Color32(t->GetPixel(3, 0)), Color32(255, 0, 0, 255));  // repeat
    t->WrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(Color32(t->GetPixel(5, -4)), Color32(0, 0, 255, 255));
    EXPECT_EQ(t->GetPixels(1, 0, 2, 1).size(), 2u);
    EXPECT_THROW(t->GetPixels(2, 0, 2, 1), ArgumentException);
    EXPECT_THROW(t->SetPixels(std::vector<Color>(5)), ArgumentException);
    t->Apply(false, true);
    EXPECT_FALSE(t->IsReadable());
    EXPECT_THROW(t->GetPixel(0, 0), InvalidOperationException);
    EXPECT_THROW(Texture2D(0, 4), ArgumentException);
}

TEST_F(Texture2DTest, SpritesAndAtlases) {
    Ref<Texture2D> t = Object::Create<Texture2D>(200, 100);
    Ref<Sprite> s = Sprite::Create(t, Rect(100, 0, 100, 50), Vector2(0.25f, 0.5f), 50, Vector4(10, 0, 10, 0));
    EXPECT_EQ(s->Pivot(), Vector2(25, 25));
    EXPECT_EQ(s->OuterUV(), Vector4(0.5f, 0, 1, 0.5f));
    EXPECT_EQ(s->InnerUV(), Vector4(0.55f, 0, 0.95f, 0.5f));
    EXPECT_EQ(s->Bounds().Size(), Vector3(2, 1, 0));
    EXPECT_THROW(Sprite::Create(t, Rect(150, 0, 100, 50), Vector2()), ArgumentException);
    EXPECT_THROW(Sprite::Create(Ref<Texture2D>(), Rect(), Vector2()), ArgumentNullException);
    s->Name("coin");
    Ref<SpriteAtlas> atlas = Object::Create<SpriteAtlas>();
    atlas->Add(s);
    EXPECT_EQ(atlas->SpriteCount(), 1);
    EXPECT_EQ(atlas->GetSprite("coin"), s);
    EXPECT_FALSE(atlas->GetSprite("gem"));
}

}  // namespace
}  // namespace Engine
