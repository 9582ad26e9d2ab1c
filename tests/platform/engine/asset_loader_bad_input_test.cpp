// Damaged and hostile template texts: each problem is logged as Asset "<path>", field "<where>":
// <what>, the value is left out, and the rest of the object still loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/asset_loader.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/log.h"
#include "platform/physics/rigidbody.h"

namespace Engine::Detail {
namespace {

// Builds the oversized and deeply nested texts below from a short piece; a count of 0 gives an
// empty string.
std::string Repeat(const std::string& part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += part;
    return out;
}

class AssetLoaderBadInputTest : public ::testing::Test {
protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override { Host::Reset(); }
};

// Runs one table of damaged fields through the loader. Each row is a complete object except for
// one fault, and the test expects an object back, an error naming the field, and an untouched
// position.
TEST_F(AssetLoaderBadInputTest, EachBadFieldIsNamedAndLeftOut) {
    struct Case {
        const char* name;
        // Pasted after a comma and before the closing brace, so it must hold one or more complete
        // members without a trailing comma.
        std::string fields;  // inside the template object, after its "$type"
        // Paths start at the object's name. Its own fields follow a dot, as in "Truck.Layer",
        // while a component's type stands in brackets, as in "Truck[Rigidbody].Mass".
        const char* where;   // the field the error names
        const char* says;
    };
    // Some rows are well-formed JSON that strains a limit: 10001 numbers where 3 belong, 1e300,
    // which a double holds but a float cannot, and 100000 nested levels, which must be refused at
    // 64 or 128 and not exhaust the stack.
    const std::vector<Case> cases{
        {"position of another type", R"("Position": "1,2,3")", "Truck.Position", "expected a list of 3 numbers"},
        {"position with too many numbers", R"("Position": [)" + Repeat("1,", 10000) + "1]", "Truck.Position",
         "expected a list of 3 numbers"},
        {"position beyond float", R"("Position": [1e300, 0, 0])", "Truck.Position[0]", "out of range"},
        {"rotation of texts", R"("Rotation": ["a", 0, 0, 1])", "Truck.Rotation[0]", "expected a number"},
        {"active as number", R"("Active": 1)", "Truck.Active", "expected true or false"},
        {"negative layer", R"("Layer": -1)", "Truck.Layer", "layer numbers are 0 to 31"},
        {"huge layer", R"("Layer": 99999999999999999999)", "Truck.Layer", "expected a layer number or name"},
        {"unknown field", R"("Speed": 3)", "Truck.Speed", "unknown field"},
        {"components not a list", R"("Components": {"$type": "Rigidbody"})", "Truck.Components", "expected a list"},
        {"unknown component", R"("Components": [{"$type": "NoSuchThing"}])", "Truck.Components[0]",
         "unknown component type \"NoSuchThing\""},
        {"component field of another type", R"("Components": [{"$type": "Rigidbody", "Mass": "heavy"}])",
         "Truck[Rigidbody].Mass", "expected a number"},
        {"component field beyond float", R"("Components": [{"$type": "Rigidbody", "Mass": -1e300}])",
         "Truck[Rigidbody].Mass", "out of range"},
        {"component field unknown", R"("Components": [{"$type": "Rigidbody", "Weight": 1}])",
         "Truck[Rigidbody].Weight", "unknown field"},
        // LoaderPlanner (asset_loader_test.cpp) holds a plan whose "Next" is another plan.
        {"held values nested too deep",
         R"("Components": [{"$type": "LoaderPlanner", "Current": )" + Repeat(R"({"Next": )", 100000) + "null" +
             std::string(100000, '}') + "}]",
         "Truck[LoaderPlanner].Current.Next", "values nest deeper than 64 levels"},
        {"child of another type", R"("Children": [7])", "Truck.Children[0]", "expected an object"},
        {"children nested too deep", R"("Children": [)" + Repeat(R"({"Children": [)", 100000) + Repeat("]}", 100000) + "]",
         "Children[0]", "objects nest deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = R"({"$type": "SceneObject", "Name": "Truck", "Tag": "Untagged", )" + c.fields + "}";
        Log::Capture log;
        Ref<SceneObject> o = AssetLoader::LoadTemplate("Tests/Truck", text);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Name(), String("Truck"));
        const auto errors = log.Messages(LogType::Error);
        ASSERT_FALSE(errors.empty());
        // Only the first error is matched, so further messages about the same text do not fail the
        // row.
        EXPECT_THAT(errors[0].ToUtf8(), ::testing::AllOf(::testing::StartsWith("Asset \"Tests/Truck\", field \""),
                                                        ::testing::HasSubstr(c.where), ::testing::HasSubstr(c.says)));
        // The bad value is left out.
        EXPECT_EQ(o->TransformRef().LocalPosition(), Vector3(0, 0, 0));
        // Destroying the object and resetting the host lets each row start from the same empty
        // state.
        Object::DestroyImmediate(o);
        Host::Reset();
    }
}

// Here the fault concerns the whole text, so no object comes back: a text cut off inside a string,
// a list at the root, another "$type", bytes that are not UTF-8, and 100000 unclosed brackets.
TEST_F(AssetLoaderBadInputTest, TextsThatAreNoTemplateLoadNothing) {
    for (const std::string& text : {std::string(R"({"$type": "SceneObject", "Name": "Tr)"), std::string("[1, 2]"),
                                    std::string(R"({"$type": "Scene", "Objects": []})"), std::string("\xff\xfe"),
                                    std::string(100000, '[')}) {
        // Shortened so that the 100000-bracket text does not flood a failure message.
        SCOPED_TRACE(text.substr(0, 40));
        Log::Capture log;
        EXPECT_FALSE(AssetLoader::LoadTemplate("Tests/Truck", text));
    }
}

}  // namespace
}  // namespace Engine::Detail
