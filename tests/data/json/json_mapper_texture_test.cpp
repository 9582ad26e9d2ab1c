// The texture exporter and importer, and the runtime's non-serialised marker.
#include <gtest/gtest.h>
#include <rttr/rttr_enable.h>

#include "framework/data/json/json_attributes.h"
#include "framework/data/json/json_mapper.h"
#include "platform/lang/convert.h"
#include "platform/engine/host.h"
#include "platform/lang/reflection_registration.h"
#include "platform/lang/serializable.h"
#include "platform/render/texture2d.h"

namespace MapperTextureFixture {

// Carries one texture and two members that stay out of the JSON through different markers.
class Badge {
    RTTR_ENABLE()

public:
    virtual ~Badge() = default;
    Engine::String Name = "gold";
    Engine::Ref<Engine::Texture2D> Icon;
    int32_t Cache = 0;  // not serialised
    int32_t Hidden = 0;  // ignored by the JSON mapper
};

}  // namespace MapperTextureFixture

// Runs during static initialisation, before the tests. Cache and Hidden are registered as ordinary
// properties, so their attributes alone keep them out of the text.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using MapperTextureFixture::Badge;
    registration::class_<Badge>("MapperTextureFixture.Badge")
        .constructor<>()
        .property("Name", &Badge::Name)(AsField())
        .property("Icon", &Badge::Icon)(AsField())
        .property("Cache", &Badge::Cache)(AsField(), Attributes(Engine::NonSerializedAttribute{}))
        .property("Hidden", &Badge::Hidden)(AsField(), Attributes(Veko::Data::Json::JsonIgnoreAttribute{}));
    Engine::Boxed::RegisterSharedOwner<Badge>();
}

namespace {

using namespace Veko::Data::Json;
using Engine::String;
using MapperTextureFixture::Badge;

// Resetting the host on both sides keeps the tests independent of the order they run in.
class JsonMapperTextureTest : public testing::Test {
protected:
    void SetUp() override { Engine::Host::Reset(); }
    void TearDown() override { Engine::Host::Reset(); }
};

TEST_F(JsonMapperTextureTest, ATextureRoundTripsAsBase64Png) {
    auto badge = std::make_shared<Badge>();
    badge->Icon = Engine::Object::Create<Engine::Texture2D>(3, 2);
    // Width and height differ and two opposite corners are coloured, one half transparent, so
    // swapped axes, a flip or lost alpha would show in the pixel comparison.
    badge->Icon->SetPixel(0, 0, Engine::Color(1, 0, 0, 1));
    badge->Icon->SetPixel(2, 1, Engine::Color(0, 0, 1, 0.5f));
    const String json = JsonMapper::ToJson(badge);
    const auto png = badge->Icon->EncodeToPNG();
    // The text must contain the very bytes EncodeToPNG gives, in base64; IndexOf returns -1 when
    // they are not found.
    EXPECT_NE(json.IndexOf(Engine::Convert::ToBase64String(png), Engine::StringComparison::Ordinal), -1) << json.ToUtf8();
    const auto back = JsonMapper::ToObject<std::shared_ptr<Badge>>(json);
    ASSERT_TRUE(back && back->Icon);
    // The importer has to build a new texture and not hand back the one that was written.
    EXPECT_NE(back->Icon, badge->Icon);
    EXPECT_EQ(back->Icon->Width(), 3);
    EXPECT_EQ(back->Icon->Height(), 2);
    EXPECT_EQ(back->Icon->GetPixels32(), badge->Icon->GetPixels32());
    // No texture: null, read back as none.
    badge->Icon = nullptr;
    EXPECT_NE(JsonMapper::ToJson(badge).IndexOf(String("\"Icon\":null"), Engine::StringComparison::Ordinal), -1);
}

// CheckIgnore judges by attribute type. The serializable attribute gives false, so carrying an
// attribute is not enough to be skipped.
TEST_F(JsonMapperTextureTest, TheNonSerialisedMarkerIsHonouredLikeJsonIgnore) {
    EXPECT_TRUE(JsonMapper::CheckIgnore(rttr::type::get<Engine::NonSerializedAttribute>()));
    EXPECT_TRUE(JsonMapper::CheckIgnore(rttr::type::get<JsonIgnoreAttribute>()));
    EXPECT_FALSE(JsonMapper::CheckIgnore(rttr::type::get<Engine::SerializableAttribute>()));
    auto badge = std::make_shared<Badge>();
    badge->Cache = 5;
    badge->Hidden = 6;
    // Cache and Hidden hold 5 and 6 here, so their absence is due to the markers and not to zero
    // values.
    EXPECT_EQ(JsonMapper::ToJson(badge), String("{\"Name\":\"gold\",\"Icon\":null}"));
    // Skipping applies to reading too: both nines are passed over and the fields keep their
    // initial zeros.
    const auto back = JsonMapper::ToObject<std::shared_ptr<Badge>>(String("{\"Cache\":9,\"Hidden\":9}"));
    EXPECT_EQ(back->Cache, 0);
    EXPECT_EQ(back->Hidden, 0);
}

}  // namespace
