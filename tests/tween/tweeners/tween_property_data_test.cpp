/*
 * Reads and writes component members by their registered name through TweenPropertyData, then
 * drives the same route with tweens made by the Swoop facade. Two small components supply the
 * cases: plain fields, an accessor property, a non-public field, an integer, and a derived
 * property sharing its name with a base field. Registration at static initialisation makes the
 * names known before a test runs. The data object keeps its last target, name and lookup result,
 * so several tests depend on the order in which these change.
 */
#include <gtest/gtest.h>

#include <rttr/registration_friend.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/lang/reflection_registration.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/tweeners/value/tween_property_data.h"

namespace PropertyTests {

// Each member has a different start value, so a read that resolves to the wrong member shows up as
// a wrong number.
class Lamp : public Engine::ScriptComponent {
public:
    float Alpha = 0.5f;
    float Level = 1.0f;
    float Glow() const { return glow_; }
    void Glow(float value) { glow_ = value; }
    int32_t Count = 3;

private:
    float hidden_ = 0.25f;
    float glow_ = 0.75f;
    // Lets the registration block below take the address of hidden_, which is private.
    RTTR_REGISTRATION_FRIEND
};

// A property in the derived class over a field of the same name in the base.
class BrightLamp : public Lamp {
public:
    // Backed by its own storage, separate from the inherited Level, so a test can tell which of
    // the two was read or written.
    float LevelProperty() const { return shown_; }
    void LevelProperty(float value) { shown_ = value; }
    float shown_ = 2.0f;
};

}  // namespace PropertyTests

// AsField marks a member as a field; entries without it, such as Glow, count as properties.
// BrightLamp registers Level again as a property, which gives one name two candidates on that
// type.
RTTR_REGISTRATION {
    using namespace PropertyTests;
    using Engine::Reflection::AsField;
    Engine::RegisterComponent<Lamp>("Tests.Lamp")
        .property("Alpha", &Lamp::Alpha)(AsField())
        .property("Level", &Lamp::Level)(AsField())
        .property("Glow", static_cast<float (Lamp::*)() const>(&Lamp::Glow), static_cast<void (Lamp::*)(float)>(&Lamp::Glow))
        .property("Count", &Lamp::Count)(AsField())
        .property("hidden", &Lamp::hidden_, rttr::registration::private_access)(AsField());
    Engine::RegisterComponent<BrightLamp>("Tests.BrightLamp")
        .property("Level", static_cast<float (BrightLamp::*)() const>(&BrightLamp::LevelProperty),
                  static_cast<void (BrightLamp::*)(float)>(&BrightLamp::LevelProperty));
}

namespace {

using namespace Veko::Mirel;
using PropertyTests::BrightLamp;
using PropertyTests::Lamp;

class PropertyData : public ::testing::Test {
protected:
    void SetUp() override { Engine::Host::Reset(); }
    void TearDown() override { Engine::Host::Reset(); }
    // Passes the lamp as its base type, so members must be found from the object's runtime type
    // and not from the static one.
    Engine::Ref<Engine::Component> AsComponent(const Engine::Ref<Lamp>& lamp) { return lamp; }
};

TEST_F(PropertyData, FieldsAndPropertiesByName) {
    auto lamp = Engine::SceneObject::Create("Lamp")->AddComponent<Lamp>();
    TweenPropertyData data;
    data.Property = "Alpha";
    EXPECT_EQ(data.GetValue<float>(AsComponent(lamp)), 0.5f);  // field only
    data.SetValue(AsComponent(lamp), 0.8f);
    EXPECT_EQ(lamp->Alpha, 0.8f);
    data.Property = "Glow";  // a new name looks up again
    EXPECT_EQ(data.GetValue<float>(AsComponent(lamp)), 0.75f);  // property only
    data.SetValue(AsComponent(lamp), 0.1f);
    EXPECT_EQ(lamp->Glow(), 0.1f);
    data.Property = "hidden";  // registered non-public field
    EXPECT_EQ(data.GetValue<float>(AsComponent(lamp)), 0.25f);
}

TEST_F(PropertyData, DerivedPropertyOverBaseField) {
    // Level starts at 1 in the base field and at 2 in the derived property, so the first read
    // shows which one is preferred.
    auto lamp = Engine::SceneObject::Create("Lamp")->AddComponent<BrightLamp>();
    TweenPropertyData data;
    data.Property = "Level";
    EXPECT_EQ(data.GetValue<float>(Engine::Ref<Engine::Component>(lamp)), 2.0f);  // the property wins
    data.SetValue(Engine::Ref<Engine::Component>(lamp), 5.0f);
    EXPECT_EQ(lamp->LevelProperty(), 5.0f);
    EXPECT_EQ(lamp->Level, 5.0f);  // both written
}

TEST_F(PropertyData, LooksUpOncePerTargetAndName) {
    auto lamp = Engine::SceneObject::Create("Lamp")->AddComponent<Lamp>();
    TweenPropertyData data;
    data.Property = "Alpha";
    EXPECT_EQ(data.GetValue<float>(AsComponent(lamp)), 0.5f);
    // Forget what was found: a second read of the same target and name does not look again.
    data.FieldInfo.reset();
    // Target and name are unchanged, so the emptied lookup result is reused and the read falls
    // back to 0 although Alpha is still 0.5. Changing the name to Level is what triggers a fresh
    // lookup.
    EXPECT_EQ(data.GetValue<float>(AsComponent(lamp)), 0.0f);
    data.Property = "Level";
    EXPECT_EQ(data.GetValue<float>(AsComponent(lamp)), 1.0f);
    // Another target looks again.
    auto other = Engine::SceneObject::Create("Other")->AddComponent<Lamp>();
    other->Level = 4.0f;
    EXPECT_EQ(data.GetValue<float>(AsComponent(other)), 4.0f);
    EXPECT_EQ(data.CacheTarget, AsComponent(other));
}

TEST_F(PropertyData, MissingTargetNameAndWrongType) {
    auto lamp = Engine::SceneObject::Create("Lamp")->AddComponent<Lamp>();
    TweenPropertyData data;
    data.Property = "Alpha";
    // Fills the cache with the lamp, so the null read that follows can be shown to leave it alone.
    data.GetValue<float>(AsComponent(lamp));
    EXPECT_EQ(data.GetValue<float>(nullptr), 0.0f);  // no lookup: the cache keeps its target
    EXPECT_EQ(data.CacheTarget, AsComponent(lamp));
    // Writing to a null target has to pass quietly, without an exception.
    data.SetValue<float>(nullptr, 3.0f);
    data.Property = "Nothing";
    EXPECT_EQ(data.GetValue<float>(AsComponent(lamp)), 0.0f);
    data.SetValue(AsComponent(lamp), 3.0f);  // writes nothing
    data.Property = "Count";
    // Count is an int32_t. A member that exists with another type throws on read and on write,
    // unlike an unknown name, which reads as 0; asking for the exact type succeeds.
    EXPECT_THROW(data.GetValue<float>(AsComponent(lamp)), Engine::InvalidCastException);
    EXPECT_THROW(data.SetValue(AsComponent(lamp), 1.0f), Engine::InvalidCastException);
    EXPECT_EQ(data.GetValue<int32_t>(AsComponent(lamp)), 3);
    data.Reset();
    EXPECT_EQ(data.Property, Engine::String(""));
}

class PropertyGroup : public TweenTests::TweenEngineFixture {};

TEST_F(PropertyGroup, NamesTheMemberBeforeReadingTheStart) {
    auto lamp = Engine::SceneObject::Create("Lamp")->AddComponent<Lamp>();
    const Engine::Ref<Engine::Component> target = lamp;
    // With no start value given, From comes from the lamp's current Glow of 0.75. That works only
    // if the member name is set before the start is read.
    auto glow = Swoop::Property(target, "Glow", 1.0f, 0.5f);
    static_assert(std::is_same_v<decltype(glow), std::shared_ptr<TweenPropertyFloat>>);
    EXPECT_EQ(glow->From, 0.75f);
    auto alpha = Swoop::Property(target, "Alpha", 0.0f, 0.25f, 0.5f);
    EXPECT_EQ(alpha->PropertyData->Property, Engine::String("Alpha"));
    // decltype does not evaluate the call, so no tween is created; only the overload chosen for a
    // string literal is checked.
    static_assert(std::is_same_v<decltype(Swoop::Property(target, "Name", "text", 1.0f)),
                                 std::shared_ptr<TweenPropertyString>>);
    // 0.8 seconds of frames outlast both 0.5 second tweens, so each member must hold its end
    // value.
    for (int i = 0; i < 40; ++i) Engine::Host::Step(0.02f);
    EXPECT_FLOAT_EQ(lamp->Glow(), 1.0f);
    EXPECT_FLOAT_EQ(lamp->Alpha, 0.25f);
}

}  // namespace
