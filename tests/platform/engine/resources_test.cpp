/*
 * Loads real files from the asset folder and checks what comes back: texts, object templates, data
 * assets and scenes. The tests lean on identity as much as on values, since equal references show
 * that a second load was answered from the cache. Error cases capture the log and compare its
 * messages, because a failed load returns an empty reference and does not throw. The cache, the
 * registered assets and the host are shared by the whole process, so the fixture resets them
 * around each test.
 */
#include "platform/engine/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/platform/engine/resources_fixture.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;
using Testing::AssetTestMover;
using Testing::AssetTestSettings;
using Testing::AssetTestSpinner;

// Gives each test an empty resource cache and a fresh host, with a helper that turns captured
// errors into comparable strings.
class ResourcesTest : public ::testing::Test {
protected:
    // Resetting here as well as in TearDown keeps out state left by tests that do not use this
    // fixture.
    void SetUp() override {
        Host::Reset();
        Resources::Clear();
    }
    void TearDown() override {
        Resources::Clear();
        Host::Reset();
    }
    // Takes error messages alone, so other log types do not affect the comparisons, and converts
    // them to UTF-8 std::string for HasSubstr to search.
    static std::vector<std::string> Errors(const Log::Capture& log) {
        std::vector<std::string> out;
        for (const auto& m : log.Messages(LogType::Error)) out.push_back(m.ToUtf8());
        return out;
    }
};

TEST_F(ResourcesTest, TextAssetsByPathWithoutExtension) {
    auto table = Resources::Load<TextAsset>("Tests/Resources/Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Text(), String("Id,Price\n1,100\n2,250\n"));
    // The three lines take 9 + 6 + 6 bytes, newlines included, which makes 21.
    EXPECT_EQ(table->Bytes().size(), 21u);
    EXPECT_EQ(table->Name(), String("Table"));
    // Backslashes must lead to the same cache entry as slashes, or this would be a second object
    // with equal text.
    EXPECT_EQ(Resources::Load<TextAsset>("Tests\\Resources\\Table"), table);  // cached: the same object
    EXPECT_EQ(Resources::Load<TextAsset>("Tests/Resources/Folder/Bom")->Text(), String("with mark"));
    // A JSON file also reads as text.
    EXPECT_THAT(Resources::Load<TextAsset>("Tests/Resources/Settings")->Text().ToUtf8(), HasSubstr("AssetTestSettings"));

    EXPECT_FALSE(Resources::Load<TextAsset>("Tests/Resources/Missing"));
    // The capture starts after the load of the missing path, so the list below covers just the
    // next two loads, in call order.
    Log::Capture log;
    EXPECT_FALSE(Resources::Load<TextAsset>(String()));
    EXPECT_FALSE(Resources::Load<TextAsset>("../ProjectSettings"));
    EXPECT_THAT(Errors(log), ::testing::ElementsAre(HasSubstr("no resource path"), HasSubstr("leaves the asset folder")));
}

// Walks one template file from its root values down to its references. The error check comes
// early, so a field that failed to load shows its message near the top of the output.
TEST_F(ResourcesTest, TemplateWithNestedChildrenComponentsFieldsAndReferences) {
    Log::Capture log;
    auto truck = Resources::Load<SceneObject>("Tests/Resources/Template");
    ASSERT_TRUE(truck);
    EXPECT_THAT(Errors(log), ::testing::IsEmpty());
    EXPECT_TRUE(truck->IsTemplate());
    EXPECT_FALSE(truck->ActiveInHierarchy());
    EXPECT_EQ(truck->Name(), String("Truck"));
    EXPECT_EQ(truck->Layer(), 8);
    EXPECT_TRUE(truck->CompareTag("Player"));
    EXPECT_EQ(truck->TransformRef().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(truck->TransformRef().LocalEulerAngles(), Vector3(0, 90, 0));
    EXPECT_EQ(truck->TransformRef().LocalScale(), Vector3(2, 2, 2));

    auto wheel = truck->TransformRef().Find("Body/Wheel");
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(wheel->SceneObject()->ActiveSelf());
    auto mover = truck->GetComponent<AssetTestMover>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->Awakened, 0);  // a template never wakes
    EXPECT_FALSE(mover->Enabled());
    EXPECT_EQ(mover->Speed, 2.5f);
    EXPECT_EQ(mover->Lives, 7);
    EXPECT_EQ(mover->Label, String("big truck"));
    EXPECT_EQ(mover->Offset, Vector3(0, 1, 0.5f));
    EXPECT_EQ(mover->Tint, Color(1, 0.5f, 0.25f, 1));
    // The mask holds one bit for each layer: bits 8 and 11 give 256 + 2048 = 2304.
    EXPECT_EQ(static_cast<int32_t>(mover->Mask), (1 << 8) | (1 << 11));
    ASSERT_EQ(mover->Curve.Length(), 2);
    EXPECT_FLOAT_EQ(mover->Curve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(mover->Key, KeyCode::Space);
    EXPECT_THAT(mover->Steps, ::testing::ElementsAre(3, 1, 2));
    EXPECT_EQ(mover->Row.Point, 4);
    EXPECT_EQ(mover->Row.Name, String("first"));

    // References inside the file.
    EXPECT_EQ(mover->Target, wheel);
    auto spinner = wheel->GetComponent<AssetTestSpinner>();
    EXPECT_EQ(mover->Spinner, spinner);
    // A component may refer to itself, and Spinner and Owner form a cycle, so references have to
    // be resolved to objects that already exist and not by building the target anew.
    EXPECT_EQ(mover->Self, mover);
    EXPECT_EQ(spinner->Owner, mover);
    EXPECT_EQ(spinner->Rate, 90.0f);
    ASSERT_EQ(mover->Waypoints.size(), 3u);
    EXPECT_EQ(mover->Waypoints[0], truck->TransformRef().Find("Body")->SceneObject());
    EXPECT_EQ(mover->Waypoints[1], wheel->SceneObject());
    // The empty entry still takes its slot, which is why the size above is 3 and not 2.
    EXPECT_FALSE(mover->Waypoints[2]);
    // References to other assets.
    EXPECT_EQ(mover->Table, Resources::Load<TextAsset>("Tests/Resources/Table"));
    ASSERT_TRUE(mover->Settings);
    EXPECT_EQ(mover->Settings->Title, String("Easy"));

    // Loading a component class gives the component on the template's root.
    EXPECT_EQ(Resources::Load<AssetTestMover>("Tests/Resources/Template"), mover);
    // The spinner sits on Body/Wheel, not on the root, and children are not searched.
    EXPECT_FALSE(Resources::Load<AssetTestSpinner>("Tests/Resources/Template"));
    EXPECT_EQ(Resources::Load<SceneObject>("Tests/Resources/Template"), truck);
}

// Checks which references move to the clone. Those that point inside the template must lead to the
// clone's own objects, while those to assets keep their target.
TEST_F(ResourcesTest, InstantiatedTemplateWakesWithItsReferencesRemapped) {
    auto truck = Resources::Load<SceneObject>("Tests/Resources/Template");
    ASSERT_TRUE(truck);
    SceneManager::CreateScene("Play");
    auto clone = Object::Instantiate(truck);
    ASSERT_TRUE(clone);
    EXPECT_FALSE(clone->IsTemplate());
    auto mover = clone->GetComponent<AssetTestMover>();
    EXPECT_EQ(mover->Speed, 2.5f);
    EXPECT_EQ(mover->Target, clone->TransformRef().Find("Body/Wheel"));
    // Goes from the clone's mover to its spinner and back. A reference left pointing into the
    // template would end at the template's mover instead.
    EXPECT_EQ(mover->Spinner->Owner, mover);
    EXPECT_EQ(mover->Table, truck->GetComponent<AssetTestMover>()->Table);  // assets are shared
    // Instantiating must not wake the template itself.
    EXPECT_EQ(truck->GetComponent<AssetTestMover>()->Awakened, 0);
}

// Each bad entry in the file costs only itself: the object, its component and the valid fields are
// still built, and every problem gives one message that names the path and the field.
TEST_F(ResourcesTest, AssetErrorsAreLoggedWithPathAndFieldAndLoadingGoesOn) {
    Log::Capture log;
    auto broken = Resources::Load<SceneObject>("Tests/Resources/Broken");
    ASSERT_TRUE(broken);
    auto mover = broken->GetComponent<AssetTestMover>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->Lives, 9);      // the good fields are set
    EXPECT_EQ(mover->Speed, 1.0f);   // the bad ones keep their defaults
    // The bad element at index 1 becomes 0 and keeps its place, so 3 stays at index 2.
    EXPECT_THAT(mover->Steps, ::testing::ElementsAre(1, 0, 3));
    EXPECT_FALSE(mover->Target);
    // The unknown name at index 1 of the mask adds no bit, and the layer that was found stays.
    EXPECT_EQ(static_cast<int32_t>(mover->Mask), 1 << 8);
    EXPECT_EQ(broken->Layer(), 0);

    const auto errors = Errors(log);
    for (const auto& e : errors) EXPECT_THAT(e, HasSubstr("Asset \"Tests/Resources/Broken\", field \""));
    // The order of the messages is left open, but their number is not: exactly these nine must
    // appear, so an extra or repeated error fails the test.
    EXPECT_THAT(errors, ::testing::UnorderedElementsAre(
                            HasSubstr("\"Broken.Layer\": no layer is named \"NoSuchLayer\""),
                            HasSubstr("\"Broken.Colour\": unknown field"),
                            HasSubstr("\"Broken.Components[0]\": unknown component type \"NoSuchComponent\""),
                            HasSubstr("\"Broken[AssetTestMover].Speed\": expected a number, found a text"),
                            HasSubstr("\"Broken[AssetTestMover].Wings\": unknown field"),
                            HasSubstr("\"Broken[AssetTestMover].Steps[1]\": expected a whole number"),
                            HasSubstr("\"Broken[AssetTestMover].Target\": broken reference"),
                            HasSubstr("\"Broken[AssetTestMover].Table\": broken reference: no asset"),
                            HasSubstr("\"Broken[AssetTestMover].Mask[1]\": no layer is named \"Sky\"")));
}

// Checks that the copy is independent of the cached asset, in its scalar fields and in its lists.
TEST_F(ResourcesTest, InstantiatingADataAssetMakesAWokenCopyOfItsFields) {
    auto settings = Resources::Load<AssetTestSettings>("Tests/Resources/Settings");
    ASSERT_TRUE(settings);
    Ref<AssetTestSettings> copy = Object::Instantiate(settings);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, settings);
    EXPECT_EQ(copy->Name(), String("Settings(Clone)"));
    EXPECT_EQ(copy->RunSpeed, 6.5f);
    EXPECT_EQ(copy->Title, String("Easy"));
    ASSERT_EQ(copy->Rows.size(), 2u);
    EXPECT_EQ(copy->Rows[1].Name, String("b"));
    // The source was already woken once, so a copied counter would start at 1 and read 2 here.
    EXPECT_EQ(copy->Awakened, 1) << "woken once, as a loaded asset";
    copy->Rows.clear();
    copy->RunSpeed = 1;
    EXPECT_EQ(settings->Rows.size(), 2u) << "the original keeps its own";
    EXPECT_EQ(settings->RunSpeed, 6.5f);
    // Neither the copy nor the changes to it may replace the cached entry.
    EXPECT_EQ(Resources::Load<AssetTestSettings>("Tests/Resources/Settings"), settings);
}

TEST_F(ResourcesTest, DataAssetsByTheirRegisteredType) {
    auto settings = Resources::Load<AssetTestSettings>("Tests/Resources/Settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Name(), String("Settings"));
    EXPECT_EQ(settings->RunSpeed, 6.5f);
    EXPECT_THAT(settings->Levels, ::testing::ElementsAre(1, 2, 3));
    ASSERT_EQ(settings->Rows.size(), 2u);
    EXPECT_EQ(settings->Rows[1].Name, String("b"));
    EXPECT_EQ(settings->Tint, Color(0, 1, 0, 1));
    EXPECT_EQ(settings->Awakened, 1);
    // Asking for the base class yields the same cached object, not a second one read as DataAsset.
    EXPECT_EQ(Resources::Load<DataAsset>("Tests/Resources/Settings"), settings);
    EXPECT_EQ(Resources::Load("Tests/Resources/Settings"), settings);  // sniffed by its "$type"
    // Not a data asset, or not of the asked class: nothing.
    EXPECT_FALSE(Resources::Load<AssetTestSettings>("Tests/Resources/Template"));
    EXPECT_FALSE(Resources::Load<DataAsset>("Tests/Resources/Table"));
    // A file that names an unknown class is an error of the asset.
    Log::Capture log;
    // The message quotes the class name as the file spells it, which helps to find the
    // misspelling.
    EXPECT_FALSE(Resources::Load<AssetTestSettings>("Tests/Resources/Typo"));
    EXPECT_THAT(Errors(log), ::testing::ElementsAre(HasSubstr("unknown data-asset type \"AssetTestSetings\"")));
}

// Follows one path through its states: served from memory while registered, then from the file
// again once the registration is removed.
TEST_F(ResourcesTest, RegisteredAssetsComeFirstAndLoadAllWalksFolders) {
    auto text = TextAsset::FromText("Table", "in memory");
    Resources::Register("Tests/Resources/Table", text);
    EXPECT_EQ(Resources::Load<TextAsset>("Tests/Resources/Table"), text);
    Resources::Register("Tests/Resources/Folder/Extra", TextAsset::FromText("Extra", "x"));

    std::vector<std::string> names;
    for (const auto& t : Resources::LoadAll<TextAsset>("Tests/Resources/Folder")) names.push_back(t->Text().ToUtf8());
    // The registered "x" stands between texts read from files, so registered assets are merged
    // into the walk and not added at its end.
    EXPECT_THAT(names, ::testing::ElementsAre("first\n", "with mark", "x", "second\n"));
    {
        Log::Capture log;  // the folder also holds a data asset with a misspelt class
        // The asset that fails to load is left out of the result and does not end the walk.
        EXPECT_EQ(Resources::LoadAll<AssetTestSettings>("Tests/Resources").size(), 1u);
    }

    // Registering an empty reference removes the entry, so the next load reads the file again.
    Resources::Register("Tests/Resources/Table", Ref<Object>());
    EXPECT_EQ(Resources::Load<TextAsset>("Tests/Resources/Table")->Text().ToUtf8().substr(0, 8), "Id,Price");
    // A path that leaves the asset folder throws here, whereas Load logs an error for one and
    // returns nothing.
    EXPECT_THROW(Resources::Register("../x", text), ArgumentException);
}

// An asset survives the unload while a reference to it exists. The cache's own hold does not
// count.
TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsWhatIsHeld) {
    auto held = Resources::Load<TextAsset>("Tests/Resources/Table");
    // The reference is a temporary that ends with this statement. Only the number is kept, and it
    // does not keep the asset alive.
    const int32_t droppedId = Resources::Load<TextAsset>("Tests/Resources/Folder/A").InstanceId();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(held);
    EXPECT_FALSE(Object::FindObjectFromInstanceID(droppedId));
    EXPECT_EQ(Resources::Load<TextAsset>("Tests/Resources/Table"), held);
    EXPECT_TRUE(Resources::Load<TextAsset>("Tests/Resources/Folder/A"));  // read again on demand
}

// Runs a scene file through the host, then asks for a scene that does not exist.
TEST_F(ResourcesTest, ScenesLoadThroughTheSceneLoader) {
    // Must come before Host::Start, which loads its first scene by path through this loader.
    Resources::InstallSceneLoader();
    Log::Capture log;
    Host::Start("Tests/Resources/Scene");
    EXPECT_THAT(Errors(log), ::testing::IsEmpty());
    auto player = SceneObject::Find("Player");
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->IsTemplate());
    auto mover = player->GetComponent<AssetTestMover>();
    // Objects in a scene do wake, unlike those of a template, where the count stays 0.
    EXPECT_EQ(mover->Awakened, 1);
    EXPECT_EQ(mover->Speed, 4.0f);
    EXPECT_EQ(mover->Partner, SceneObject::FindWithTag("MainCamera"));
    const Scene scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.RootCount(), 2);

    Log::Capture missing;
    SceneManager::LoadScene("Tests/Resources/NoScene");
    // The checks follow a whole step, so they also cover work that the load puts off to the next
    // frame.
    Host::Step(0.02f);
    EXPECT_EQ(missing.Messages(LogType::Error).size(), 1u);
    // A failed load leaves the running scene active.
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    // The loader was installed for the whole process, so it is taken out again for the tests that
    // follow.
    SceneManager::SetSceneLoader(nullptr);
}

}  // namespace
}  // namespace Engine
