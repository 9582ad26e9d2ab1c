/*
 * Checks how project settings are read from JSON, replaced and used by the layer masks. FromJson
 * turns text into a settings value and logs each problem with the source name and the field,
 * keeping defaults for what it cannot use. Current holds the process-wide settings, from which
 * LayerMask takes its names, so a test that replaces them has to put the old ones back. The
 * collision matrix and the asset root are also tested on their own.
 */
#include "platform/engine/project_settings.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/math/layer_mask.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

TEST(ProjectSettingsTest, TheProjectFileIsReadWhole) {
    {
        // The parse in this block is done for its log: the real file must give no errors. The
        // values further down are read through Current.
        std::ifstream in(ProjectSettings::AssetRoot().ToUtf8() + "/" + ProjectSettings::FileName);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // A file that could not be opened reads as empty text, so the test stops here and does not
        // go on with defaults.
        ASSERT_FALSE(text.empty());
        Log::Capture log;
        ProjectSettings::FromJson(text, "ProjectSettings.json");
        EXPECT_THAT(log.Messages(LogType::Error), ::testing::IsEmpty());
    }
    const auto& s = ProjectSettings::Current();
    EXPECT_EQ(s.ProductName, String("Veko"));
    EXPECT_EQ(s.LayerNames[0], String("Default"));
    EXPECT_EQ(s.LayerNames[8], String("Player"));
    EXPECT_EQ(s.LayerNames[12], String("RubbishRecycle"));
    EXPECT_THAT(s.Tags, ::testing::Contains(String("MainCamera")));
    EXPECT_EQ(s.Screen.Width, 1080);
    EXPECT_EQ(s.Screen.Height, 1920);
    std::vector<std::string> axes;
    for (const auto& a : s.InputAxes) axes.push_back(a.Name.ToUtf8());
    // A superset check, so the project may define more axes without breaking the test.
    EXPECT_THAT(axes, ::testing::IsSupersetOf({"Horizontal", "Vertical", "Fire1", "Jump", "Cancel", "Submit", "Mouse X"}));
    // The layer masks name their layers from the same table.
    EXPECT_EQ(LayerMask::NameToLayer("Rubbish"), 11);
    EXPECT_EQ(LayerMask::LayerToName(9), String("Item"));
}

TEST(ProjectSettingsTest, ReplacedSettingsRenameTheLayers) {
    // A full copy, put back at the end because the current settings are shared by the whole
    // process.
    const ProjectSettings saved = ProjectSettings::Current();
    ProjectSettings changed = saved;
    changed.LayerNames[20] = "Clouds";
    const uint64_t generation = ProjectSettings::Generation();
    ProjectSettings::Current(changed);
    // Each replacement raises the number by one, so code that caches settings can tell that they
    // changed.
    EXPECT_EQ(ProjectSettings::Generation(), generation + 1);
    EXPECT_EQ(LayerMask::NameToLayer("Clouds"), 20);
    ProjectSettings::Current(saved);
    // An unknown name gives -1. It also shows that the lookup follows the restored table and does
    // not keep the replaced one.
    EXPECT_EQ(LayerMask::NameToLayer("Clouds"), -1);
}

// Mixes good and bad fields in one text: a bad field keeps its default or is left out, and the
// rest is still read.
TEST(ProjectSettingsTest, FieldsAreReadAndProblemsNamedWithSourceAndField) {
    Log::Capture log;
    // The second "Ground", at index 10, repeats the name at index 8, so it is reported and left
    // empty; the repeated empty names are no problem. "Sky" is not a layer, so only the second
    // pair is refused.
    const auto s = ProjectSettings::FromJson(R"({
        "ProductName": "Game", "Version": 3, "RunInBackground": true,
        "Screen": {"Width": 720, "Height": "tall"}, "Colour": "red",
        "Layers": ["Default", "", "", "", "", "", "", "", "Ground", "Water", "Ground"],
        "Tags": ["Enemy"],
        "IgnoredLayerCollisions": [["Ground", "Water"], ["Ground", "Sky"]],
        "InputAxes": [{"Name": "Fire", "PositiveButton": "space", "Gravity": 5, "Sensitivity": "high", "Type": 1, "Axis": 2},
                      {"PositiveButton": "a"}]
    })", "Tests/Settings.json");
    EXPECT_EQ(s.ProductName, String("Game"));
    EXPECT_EQ(s.Version, String("1.0"));  // wrong kind: default kept
    EXPECT_TRUE(s.RunInBackground);
    EXPECT_EQ(s.Screen.Width, 720);
    EXPECT_EQ(s.Screen.Height, 1920);
    EXPECT_EQ(s.LayerNames[9], String("Water"));
    EXPECT_EQ(s.LayerNames[10], String(""));
    // "Untagged" comes first although the text lists only "Enemy".
    EXPECT_THAT(s.Tags, ::testing::ElementsAre(String("Untagged"), String("Enemy")));
    // Ground is 8 and Water is 9. One listed pair switches off both directions, while a layer
    // still collides with itself.
    EXPECT_FALSE(s.LayerCollisions.Collides(8, 9));
    EXPECT_FALSE(s.LayerCollisions.Collides(9, 8));
    EXPECT_TRUE(s.LayerCollisions.Collides(8, 8));
    // The second axis has no name and is dropped, while the first keeps its place with a default
    // Sensitivity.
    ASSERT_EQ(s.InputAxes.size(), 1u);
    EXPECT_EQ(s.InputAxes[0].Gravity, 5.0f);
    EXPECT_EQ(s.InputAxes[0].Sensitivity, 1.0f);
    EXPECT_EQ(s.InputAxes[0].Type, InputAxisType::MouseMovement);

    std::vector<std::string> errors;
    for (const auto& m : log.Messages(LogType::Error)) errors.push_back(m.ToUtf8());
    // Order is free but the count is not: these seven problems and no others may be reported.
    EXPECT_THAT(errors, ::testing::UnorderedElementsAre(
                            HasSubstr("\"Version\""), HasSubstr("\"Screen.Height\""), HasSubstr("\"Layers[10]\""), HasSubstr("\"Colour\": unknown field"),
                            HasSubstr("\"IgnoredLayerCollisions[1]\""), HasSubstr("\"InputAxes[0].Sensitivity\""),
                            HasSubstr("\"InputAxes[1].Name\"")));
    for (const auto& e : errors) EXPECT_THAT(e, HasSubstr("Tests/Settings.json"));
}

// The text ends before the value, so nothing can be read from it and the defaults stand, with a
// single error.
TEST(ProjectSettingsTest, DamagedTextGivesDefaultsAndAnError) {
    Log::Capture log;
    const auto s = ProjectSettings::FromJson("{\"ProductName\": ", "broken.json");
    EXPECT_EQ(s.ProductName, String("Veko"));
    EXPECT_EQ(s.LayerNames[0], String("Default"));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST(ProjectSettingsTest, CollisionMatrixIsSymmetricAndChecked) {
    LayerCollisionMatrix m;
    // A new matrix lets all 32 layers collide, so each bit of the mask is set.
    EXPECT_EQ(m.CollisionMask(5), ~0u);
    // With a third argument Collides sets the pair. Clearing (3, 31) clears bit 31 in the mask of
    // 3 and bit 3 in the mask of 31.
    m.Collides(3, 31, false);
    EXPECT_FALSE(m.Collides(31, 3));
    EXPECT_EQ(m.CollisionMask(3), ~(1u << 31));
    EXPECT_EQ(m.CollisionMask(31), ~(1u << 3));
    m.Collides(31, 3, true);
    EXPECT_TRUE(m.Collides(3, 31));
    // 32 and -1 lie just outside the valid range of 0 to 31.
    EXPECT_THROW(m.Collides(32, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(m.CollisionMask(-1), ArgumentOutOfRangeException);
}

TEST(ProjectSettingsTest, AssetRootOverrideComesFirst) {
    ProjectSettings::AssetRoot("/somewhere/assets");
    EXPECT_EQ(ProjectSettings::AssetRoot(), String("/somewhere/assets"));
    // A null string removes the override. The root is process-wide, and reading the real project
    // file depends on it.
    ProjectSettings::AssetRoot(String());
    EXPECT_NE(ProjectSettings::AssetRoot(), String("/somewhere/assets"));
}

}  // namespace
}  // namespace Engine
