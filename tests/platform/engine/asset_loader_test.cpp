// The asset loader's class walk and held data: fields registered on base classes, held objects
// (std::shared_ptr of registered classes, polymorphic lists naming "$type") and gradients.
#include "platform/engine/asset_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rttr/rttr_enable.h>

#include <memory>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/held_class.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/lang/log.h"
#include "platform/math/animation_curve.h"
#include "platform/math/gradient.h"

namespace LoaderTest {

// Three levels of components and of data assets, each level registering its own field.
class BaseLevel : public Engine::ScriptComponent {
public:
    // Each level registers only the field it declares, so filling A on a TopLevel works only if
    // the loader climbs from the object's class to its bases.
    int32_t A = 0;
};
class MidLevel : public BaseLevel {
public:
    int32_t B = 0;
};
class TopLevel : public MidLevel {
public:
    int32_t C = 0;
};

// The same three levels as data assets, which are registered through a different call and loaded
// through a different entry point than components.
class BaseData : public Engine::DataAsset {
public:
    int32_t A = 0;
};
class MidData : public BaseData {
public:
    int32_t B = 0;
};
class TopData : public MidData {
public:
    int32_t C = 0;
};

// Base of the items in a plan's list. The RTTR_ENABLE macro lets the reflection library see an
// object's real class through a pointer to Step, which loading and cloning a mixed list rely on.
struct Step {
    virtual ~Step() = default;
    float Duration = 0.0f;
    RTTR_ENABLE()
};
// Naming Step in RTTR_ENABLE links the two classes, so Duration, registered on Step, is found here
// as well. Target is a scene reference, which has to be redirected when the owner is cloned.
struct MoveStep : Step {
    Engine::Ref<Engine::Transform> Target;
    Engine::Vector3 To;
    RTTR_ENABLE(Step)
};
struct FadeStep : Step {
    Engine::Gradient Colors;
    RTTR_ENABLE(Step)
};
// A registered held class that does not derive from Step, used to show that a known but unsuitable
// "$type" is refused in a list of steps.
struct Other {
    int32_t X = 0;
};

// Covers the kinds of held data in one class: a plain field, a polymorphic list, a curve, and a
// pointer to its own class, which is null unless the text fills it.
struct Plan {
    // The default tells a newly made plan from the one the planner's constructor relabels.
    Engine::String Label = "made";
    std::vector<std::shared_ptr<Step>> Steps;
    Engine::AnimationCurve Curve;
    std::shared_ptr<Plan> Next;
};

// Current starts null, so the loader must make the plan; Preset already holds one, which the
// loader should fill in place.
class Planner : public Engine::ScriptComponent {
public:
    // Member initializers run before this body, so Preset is already set here. The label marks
    // that very object, and a replacement would read "made".
    Planner() { Preset->Label = "constructor"; }
    std::shared_ptr<Plan> Current;
    std::shared_ptr<Plan> Preset = std::make_shared<Plan>();
    Engine::Gradient Tint;
};

}  // namespace LoaderTest

// Runs during static initialization, before the tests start. The texts given here are the names
// that "$type" and the field keys in the templates must match.
RTTR_REGISTRATION {
    using namespace LoaderTest;
    Engine::RegisterComponent<BaseLevel>("LoaderBaseLevel").property("A", &BaseLevel::A);
    Engine::RegisterComponent<MidLevel>("LoaderMidLevel").property("B", &MidLevel::B);
    Engine::RegisterComponent<TopLevel>("LoaderTopLevel").property("C", &TopLevel::C);
    rttr::registration::class_<BaseData>("LoaderBaseData").property("A", &BaseData::A);
    rttr::registration::class_<MidData>("LoaderMidData").property("B", &MidData::B);
    rttr::registration::class_<TopData>("LoaderTopData").property("C", &TopData::C);
    Engine::RegisterDataAsset<BaseData>("LoaderBaseData");
    Engine::RegisterDataAsset<MidData>("LoaderMidData");
    Engine::RegisterDataAsset<TopData>("LoaderTopData");

    Engine::RegisterHeldClass<Step>("LoaderStep").property("Duration", &Step::Duration);
    Engine::RegisterHeldClass<MoveStep>("LoaderMoveStep").property("Target", &MoveStep::Target).property("To", &MoveStep::To);
    Engine::RegisterHeldClass<FadeStep>("LoaderFadeStep").property("Colors", &FadeStep::Colors);
    Engine::RegisterHeldClass<Other>("LoaderOther").property("X", &Other::X);
    Engine::RegisterHeldClass<Plan>("LoaderPlan")
        .property("Label", &Plan::Label)
        .property("Steps", &Plan::Steps)
        .property("Curve", &Plan::Curve)
        .property("Next", &Plan::Next);
    Engine::RegisterComponent<Planner>("LoaderPlanner")
        .property("Current", &Planner::Current)
        .property("Preset", &Planner::Preset)
        .property("Tint", &Planner::Tint);
}

namespace Engine {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using Detail::AssetLoader;

class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override { Host::Reset(); }
    // Turns the captured errors into std::string so that the substring matchers can be applied to
    // them.
    static std::vector<std::string> Errors(const Log::Capture& log) {
        std::vector<std::string> out;
        for (const auto& m : log.Messages(LogType::Error)) out.push_back(m.ToUtf8());
        return out;
    }
};

TEST_F(AssetLoaderTest, FieldsRegisteredOnBaseClassesAreFoundForEveryDerivedClass) {
    Log::Capture log;
    Ref<SceneObject> o = AssetLoader::LoadTemplate("Levels", R"({"$type": "SceneObject", "Components": [
        {"$type": "LoaderTopLevel", "A": 1, "B": 2, "C": 3},
        {"$type": "LoaderMidLevel", "A": 4, "B": 5, "C": 6}]})");
    ASSERT_TRUE(o);
    auto top = o->GetComponent<LoaderTest::TopLevel>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->A, 1);
    EXPECT_EQ(top->B, 2);
    EXPECT_EQ(top->C, 3);
    // A TopLevel is also a MidLevel, so both components are returned in template order and index 1
    // is the one loaded as "LoaderMidLevel".
    std::vector<Ref<LoaderTest::MidLevel>> mids = o->GetComponents<LoaderTest::MidLevel>();
    ASSERT_EQ(mids.size(), 2u);
    EXPECT_EQ(mids[1]->A, 4);
    EXPECT_EQ(mids[1]->B, 5);
    EXPECT_THAT(Errors(log), ::testing::ElementsAre(HasSubstr("field \"Levels[LoaderMidLevel].C\": unknown field")))
        << "a derived class's field is not the base's";

    // Repeats the climb for data assets. The cast also checks that the object made is of the class
    // named in "$type", not of a base.
    Ref<DataAsset> asset = AssetLoader::LoadDataAsset("TopData", R"({"$type": "LoaderTopData", "A": 7, "B": 8, "C": 9})");
    auto* data = dynamic_cast<LoaderTest::TopData*>(asset.Get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->A, 7);
    EXPECT_EQ(data->B, 8);
    EXPECT_EQ(data->C, 9);
}

// Gradient keys come in both accepted forms, as objects and as lists: [0, 0, 1, 1] is blue at time
// 1, and [1, 0] is alpha 1 at time 0. The steps also include one without "$type" and one null, and
// "Preset" leaves out its label on purpose.
constexpr const char* kPlanner = R"({"$type": "SceneObject", "Name": "Truck",
  "Children": [{"Name": "Bed"}],
  "Components": [{"$type": "LoaderPlanner",
    "Current": {"Label": "tip", "Curve": [[0, 0], [1, 2]], "Next": null, "Steps": [
      {"$type": "LoaderMoveStep", "Duration": 0.5, "Target": {"$ref": "Bed"}, "To": [0, 1, 0]},
      {"$type": "LoaderFadeStep", "Duration": 1.5, "Colors": {"Mode": "Fixed",
         "ColorKeys": [{"Color": [1, 0, 0], "Time": 0}, [0, 0, 1, 1]], "AlphaKeys": [[1, 0], {"Alpha": 0.5, "Time": 1}]}},
      {"Duration": 2.5},
      null]},
    "Preset": {"Steps": []},
    "Tint": {"ColorKeys": [[0, 1, 0, 0]], "AlphaKeys": [[1, 0]]}}]})";

TEST_F(AssetLoaderTest, HeldObjectsPolymorphicListsAndGradientsLoadAndCloneApart) {
    Log::Capture log;
    Ref<SceneObject> truck = AssetLoader::LoadTemplate("Truck", kPlanner);
    ASSERT_TRUE(truck);
    EXPECT_THAT(Errors(log), ::testing::IsEmpty());
    auto planner = truck->GetComponent<LoaderTest::Planner>();
    ASSERT_TRUE(planner);
    const auto& plan = planner->Current;
    ASSERT_TRUE(plan) << "a held object is made";
    EXPECT_EQ(plan->Label, String("tip"));
    EXPECT_FLOAT_EQ(plan->Curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(plan->Next, nullptr);
    // The null entry keeps its place in the list, so four entries are expected, not three.
    ASSERT_EQ(plan->Steps.size(), 4u);
    auto move = std::dynamic_pointer_cast<LoaderTest::MoveStep>(plan->Steps[0]);
    ASSERT_TRUE(move) << "\"$type\" names the item's class";
    EXPECT_FLOAT_EQ(move->Duration, 0.5f) << "an inherited field";
    // The reference is written as a name and resolves to the transform of the child "Bed" inside
    // the same template.
    EXPECT_EQ(move->Target, truck->TransformRef().Find("Bed"));
    EXPECT_EQ(move->To, Vector3(0, 1, 0));
    auto fade = std::dynamic_pointer_cast<LoaderTest::FadeStep>(plan->Steps[1]);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->Colors.Mode(), GradientMode::Fixed);
    ASSERT_EQ(fade->Colors.ColorKeys().size(), 2u);
    EXPECT_EQ(fade->Colors.ColorKeys()[1].Color, Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(fade->Colors.ColorKeys()[1].Time, 1.0f);
    ASSERT_EQ(fade->Colors.AlphaKeys().size(), 2u);
    EXPECT_FLOAT_EQ(fade->Colors.AlphaKeys()[1].Alpha, 0.5f);
    ASSERT_TRUE(plan->Steps[2]);
    EXPECT_FALSE(std::dynamic_pointer_cast<LoaderTest::MoveStep>(plan->Steps[2])) << "without \"$type\": the list's class";
    EXPECT_FLOAT_EQ(plan->Steps[2]->Duration, 2.5f);
    EXPECT_EQ(plan->Steps[3], nullptr);
    EXPECT_EQ(planner->Preset->Label, String("constructor")) << "an object already held is filled in place";
    // One colour key and one alpha key make the gradient constant, so any time gives green with
    // full alpha.
    EXPECT_EQ(planner->Tint.Evaluate(0.5f), Color(0, 1, 0, 1));

    // Each clone owns its data, whose references follow the clone.
    Ref<SceneObject> a = Object::Instantiate(truck);
    // Two clones are needed: comparing them with each other shows that they do not share one plan.
    Ref<SceneObject> b = Object::Instantiate(truck);
    // Fetches the first step of an object's plan as a MoveStep; the result is null if cloning lost
    // the step's real class.
    auto stepOf = [](const Ref<SceneObject>& o) {
        return std::dynamic_pointer_cast<LoaderTest::MoveStep>(o->GetComponent<LoaderTest::Planner>()->Current->Steps[0]);
    };
    ASSERT_TRUE(stepOf(a));
    ASSERT_TRUE(stepOf(b));
    EXPECT_NE(stepOf(a), stepOf(b));
    // The target must be the clone's own "Bed", not the one in the template it was copied from.
    EXPECT_EQ(stepOf(a)->Target, a->TransformRef().Find("Bed"));
    EXPECT_EQ(stepOf(b)->Target, b->TransformRef().Find("Bed"));
    EXPECT_EQ(std::dynamic_pointer_cast<LoaderTest::FadeStep>(a->GetComponent<LoaderTest::Planner>()->Current->Steps[1])
                  ->Colors.Mode(),
              GradientMode::Fixed);
}

TEST_F(AssetLoaderTest, BadHeldDataIsReportedAndTheRestLoads) {
    Log::Capture log;
    Ref<SceneObject> o = AssetLoader::LoadTemplate("Bad", R"({"$type": "SceneObject", "Components": [{"$type": "LoaderPlanner",
      "Current": {"Steps": [{"$type": "LoaderOther"}, {"$type": "NoSuchStep"}, {"Duration": 1}, 5, {"Speed": 1}]},
      "Preset": 3,
      "Tint": {"ColorKeys": [], "AlphaKeys": [[1, 0]]}}]})");
    ASSERT_TRUE(o);
    auto planner = o->GetComponent<LoaderTest::Planner>();
    ASSERT_TRUE(planner->Current);
    // Refused items do not shift the others: five entries in the text give five in the list, so
    // the good one is still found at index 2.
    ASSERT_EQ(planner->Current->Steps.size(), 5u);
    EXPECT_EQ(planner->Current->Steps[0], nullptr);
    EXPECT_FLOAT_EQ(planner->Current->Steps[2]->Duration, 1.0f);
    // The number 3 cannot fill a plan, and the object made by the constructor stays instead of
    // being set to null.
    EXPECT_EQ(planner->Preset->Label, String("constructor"));
    // The order of the messages is left open, but their number is not: a seventh error would fail
    // the test. The quote after each path pins its end, so an error on a deeper field does not
    // match.
    EXPECT_THAT(Errors(log), UnorderedElementsAre(
                                 HasSubstr("Current.Steps[0]\": the class \"LoaderOther\" is not a LoaderStep"),
                                 HasSubstr("Current.Steps[1]\": unknown held class \"NoSuchStep\""),
                                 HasSubstr("Current.Steps[3]\": expected null or an object of LoaderStep fields"),
                                 HasSubstr("Current.Steps[4].Speed\": unknown field"),
                                 HasSubstr("Preset\": expected null or an object"),
                                 HasSubstr("Tint\": a gradient needs at least one colour key")));
}

}  // namespace
}  // namespace Engine
