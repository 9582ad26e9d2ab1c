/*
 * Adding a component to an object fills its registered sub-component properties from the siblings
 * already there, and these tests check which sibling lands where and in what order the parts are
 * initialised. The RTTR block supplies the property list that the search walks, so its order
 * decides the order of both ComponentDic and the init calls. SetUp builds one "Car" with the parts
 * first and the vehicle last. Parts report their initialisation by appending to one shared log,
 * which SetUp empties before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/component_base.h"
#include "game_fixture.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"

namespace {

using Engine::Ref;

std::vector<std::string> calls;

class Vehicle;
class VehiclePart : public ComponentBase<VehiclePart> {
public:
    // Tag is virtual, so a TurboEngine held through a Ref<Engine_> still logs its own tag: on the
    // object "Car" the entry is "Car:turbo".
    void InitComponent() override { calls.push_back(SceneObject()->Name().ToUtf8() + ":" + Tag()); }
    virtual std::string Tag() const { return "part"; }
};
class Engine_ : public VehiclePart {
public:
    std::string Tag() const override { return "engine"; }
};
class TurboEngine : public Engine_ {
public:
    std::string Tag() const override { return "turbo"; }
};
class Wheels : public VehiclePart {
public:
    std::string Tag() const override { return "wheels"; }
};
class Horn : public Engine::ScriptComponent {};

class Vehicle : public VehiclePart {
public:
    Ref<Wheels> WheelsPart;
    Ref<Engine_> EnginePart;
    Ref<Horn> HornPart;  // not a VehiclePart: stored as null
    Ref<Wheels> GetWheels() const { return WheelsPart; }
    void SetWheels(Ref<Wheels> v) { WheelsPart = v; }
    Ref<Engine_> GetEngine() const { return EnginePart; }
    void SetEngine(Ref<Engine_> v) { EnginePart = v; }
    Ref<Horn> GetHorn() const { return HornPart; }
    void SetHorn(Ref<Horn> v) { HornPart = v; }
};

}  // namespace

RTTR_REGISTRATION {
    using Engine::Reflection::Attributes;
    Engine::RegisterComponent<Wheels>("GameTest.Wheels");
    Engine::RegisterComponent<Engine_>("GameTest.Engine");
    Engine::RegisterComponent<TurboEngine>("GameTest.TurboEngine");
    Engine::RegisterComponent<Horn>("GameTest.Horn");
    // Declared wheels first: the walk keeps that order.
    Engine::RegisterComponent<Vehicle>("GameTest.Vehicle")
        .property("WheelsPart", &Vehicle::GetWheels, &Vehicle::SetWheels)(Attributes(SubComponentAttribute{}))
        .property("EnginePart", &Vehicle::GetEngine, &Vehicle::SetEngine)(Attributes(SubComponentAttribute{}))
        .property("HornPart", &Vehicle::GetHorn, &Vehicle::SetHorn)(Attributes(SubComponentAttribute{}));
}

namespace {

class ComponentBaseTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        calls.clear();
        auto car = Make("Car");
        turbo = car->AddComponent<TurboEngine>();
        wheels = car->AddComponent<Wheels>();
        horn = car->AddComponent<Horn>();
        // The vehicle must come last: the tests read its filled properties without a Step in
        // between, so the search happens while it is being added and needs the other parts in
        // place.
        vehicle = car->AddComponent<Vehicle>();
    }
    Ref<TurboEngine> turbo;
    Ref<Wheels> wheels;
    Ref<Horn> horn;
    Ref<Vehicle> vehicle;
};

TEST_F(ComponentBaseTest, SubComponentsAreFoundPolymorphicallyAndKeptInDeclaredOrder) {
    EXPECT_EQ(vehicle->WheelsPart, wheels);
    EXPECT_EQ(vehicle->EnginePart, turbo.As<Engine_>()) << "a derived component serves";
    EXPECT_EQ(vehicle->HornPart, horn);
    ASSERT_EQ(vehicle->ComponentDic.Count(), 3);
    auto it = vehicle->ComponentDic.begin();
    EXPECT_EQ(it->first, std::type_index(typeid(Wheels)));
    EXPECT_EQ((++it)->first, std::type_index(typeid(Engine_)));
    // Find must return an entry here, since its result is dereferenced: the horn keeps its key and
    // counts towards the 3, but its value is null.
    EXPECT_FALSE(vehicle->ComponentDic.Find(std::type_index(typeid(Horn)))->Get()) << "not a part: null";

    EXPECT_EQ(vehicle->Get<Wheels>(), wheels);
    EXPECT_EQ(vehicle->Get<Engine_>(), turbo.As<Engine_>());
    // The lookup is by exact type. The stored engine is a TurboEngine, yet its key is Engine_, the
    // type of the property, so asking for the derived type misses.
    EXPECT_FALSE(vehicle->Get<TurboEngine>()) << "stored under the property's type only";
    EXPECT_EQ(vehicle->ComponentDic.Count(), 3) << "a miss adds nothing";
}

TEST_F(ComponentBaseTest, InitAllComponentRunsInDeclaredOrderThenClearsTheAnimator) {
    auto controller = Engine::Object::Create<Engine::AnimatorController>("Car");
    controller->Parameters = {{"Go", Engine::AnimatorControllerParameterType::Bool}};
    vehicle->Animator = vehicle->SceneObject()->AddComponent<Engine::Animator>();
    vehicle->Animator->RuntimeAnimatorController(controller);
    // Play sets the bool "Go" and remembers the name. Both have to be set beforehand, or the two
    // checks after InitAllComponent would prove nothing.
    vehicle->Play("Go");
    ASSERT_TRUE(vehicle->Animator->GetBool("Go"));
    vehicle->InitAllComponent();
    // The turbo was added to the car before the wheels, so this order can only come from the
    // registration. The null horn entry is skipped, and the vehicle does not initialise itself
    // although it is a VehiclePart too.
    EXPECT_EQ(calls, (std::vector<std::string>{"Car:wheels", "Car:turbo"}));
    EXPECT_FALSE(vehicle->Animator->GetBool("Go"));
    EXPECT_EQ(vehicle->LastPlayedName(), Engine::String(""));
}

}  // namespace
