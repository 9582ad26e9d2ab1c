/*
 * Checks the helpers that find, add and destroy components, build and describe object hierarchies,
 * and convert between layer masks, layer indices and layer names. Tests build small trees through
 * the fixture, change them with one helper and read the result from the objects. Two number forms
 * run through the layer tests: an index such as 5 and a mask such as 1 << 5, and which one a plain
 * integer means depends on the helper. Layer names are static state shared between tests, so the
 * fixture resets them after every test.
 */
#include "framework/extension/scene_object_extension.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "framework/extension/component_extension.h"
#include "framework/extension/layer_mask_extension.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace {

using namespace Veko::Extension;
using Engine::LayerMask;
using Engine::Ref;
using Engine::SceneObject;
using ExtensionTest::Runner;

class SceneObjectExtensionTest : public ExtensionTest::EngineFixture {
protected:
    void TearDown() override {
        // The names belong to LayerMask and not to a test's objects, so a table set by one test
        // would otherwise still be there in the next.
        LayerMask::ResetLayerNames();
        EngineFixture::TearDown();
    }
    static Ref<SceneObject> Object(const char* name, const Ref<SceneObject>& parent = nullptr) {
        // Make takes the parent's transform, so a missing parent has to be turned into a null
        // transform to get a root object.
        return Make(name, parent ? parent->Transform() : nullptr)->SceneObject();
    }
};

TEST_F(SceneObjectExtensionTest, GetOrAddAndDestroyComponent) {
    Ref<SceneObject> o = Object("O");
    Ref<Runner> added = SceneObjectExtension::GetOrAddComponent<Runner>(o);
    ASSERT_TRUE(added);
    // The second call must find the first component instead of adding another, which the count of
    // 1 confirms.
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Runner>(o), added);
    EXPECT_EQ(o->GetComponents<Runner>().size(), 1u);

    Ref<Runner> found;
    EXPECT_TRUE(ComponentExtension::TryGetComponent<Runner>(o->Transform(), found));
    EXPECT_EQ(found, added);

    EXPECT_TRUE(SceneObjectExtension::DestroyComponent<Runner>(o));
    EXPECT_FALSE(added) << "destroyed at once, not at the end of the frame";
    EXPECT_FALSE(SceneObjectExtension::DestroyComponent<Runner>(o));
    EXPECT_FALSE(SceneObjectExtension::TryGetComponent<Runner>(o, found));
    EXPECT_THROW(SceneObjectExtension::GetOrAddComponent<Runner>(nullptr), Engine::NullReferenceException);
}

TEST_F(SceneObjectExtensionTest, LookupsInTheHierarchy) {
    Ref<SceneObject> root = Object("Root");
    Ref<SceneObject> mid = Object("Mid", root);
    Ref<SceneObject> leaf = Object("Leaf", mid);
    Ref<Runner> onRoot = root->AddComponent<Runner>();
    Ref<Runner> onLeaf = leaf->AddComponent<Runner>();
    // Leaf keeps its own active flag but becomes inactive through its parent, which is what
    // separates the two kinds of lookup below.
    mid->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::SearchComponent<Runner>(root, "Leaf"), onLeaf) << "inactive ones included";
    // Mid exists but carries no Runner: the name and the component must both match on the same
    // object.
    EXPECT_EQ(SceneObjectExtension::SearchComponent<Runner>(root, "Mid"), nullptr);
    EXPECT_EQ(SceneObjectExtension::FindComponentInParents<Runner>(leaf), onLeaf);
    // The search starts at the object itself and then climbs. Leaf finds its own Runner, while Mid
    // has none and reaches the one on Root.
    EXPECT_EQ(SceneObjectExtension::FindComponentInParents<Runner>(mid), onRoot);
    Ref<Runner> found;
    EXPECT_FALSE(SceneObjectExtension::TryGetComponentInChildren<Runner>(mid, found)) << "active objects only";
    EXPECT_TRUE(SceneObjectExtension::TryGetComponentInParent<Runner>(root, found));
}

TEST_F(SceneObjectExtensionTest, CreateChildBuildsAChainFromAPath) {
    Ref<SceneObject> o = Object("O");
    auto made = SceneObjectExtension::CreateChild(o, "A/B/C");
    ASSERT_EQ(made.size(), 3u);
    // Each segment becomes the child of the one before it, and the result is ordered from the
    // outermost down, so made[2] is C. Depth counts the ancestors: O is at 0 and C at 3.
    EXPECT_EQ(SceneObjectExtension::Path(made[2]), Engine::String("/O/A/B/C"));
    EXPECT_EQ(SceneObjectExtension::Root(made[2]), o);
    EXPECT_EQ(SceneObjectExtension::Depth(made[2]), 3);

    auto gap = SceneObjectExtension::CreateChild(o, "A//B");
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_EQ(gap[1]->Name(), Engine::String(""));
    EXPECT_EQ(SceneObjectExtension::CreateChild(o, "Single", u'.').size(), 1u);
    EXPECT_THROW(SceneObjectExtension::CreateChild(o, Engine::String()), Engine::NullReferenceException);
}

TEST_F(SceneObjectExtensionTest, LayerIndexAndMembership) {
    EXPECT_EQ(LayerMaskExtension::GetLayerIndex(LayerMask(1 << 8)), 8);
    // With several bits set the highest one wins, here 9 over 3.
    EXPECT_EQ(LayerMaskExtension::GetLayerIndex(LayerMask((1 << 3) | (1 << 9))), 9);
    {
        Engine::Log::Capture capture;
        EXPECT_EQ(LayerMaskExtension::GetLayerIndex(LayerMask(0)), -1);
        EXPECT_EQ(capture.Messages(Engine::LogType::Error), (std::vector<Engine::String>{"Get LayerMask Index Error"}));
    }

    Ref<SceneObject> o = Object("O");
    o->Layer(5);
    EXPECT_TRUE(SceneObjectExtension::ContainLayer(o, 1 << 5)) << "the integer is a mask";
    // As a mask, 5 is binary 101 and means layers 0 and 2, so an object on layer 5 is not in it.
    EXPECT_FALSE(SceneObjectExtension::ContainLayer(o, 5));
    // With an empty list the "all of them" question is true and the "one of them" question is
    // false.
    EXPECT_TRUE(SceneObjectExtension::ContainLayers(o, {}));
    EXPECT_FALSE(SceneObjectExtension::ContainOneOfLayers(o, {}));
    EXPECT_FALSE(SceneObjectExtension::ContainLayers(o, {LayerMask(1 << 5), LayerMask(1)}));
    EXPECT_TRUE(SceneObjectExtension::ContainOneOfLayers(o, {LayerMask(1), LayerMask(1 << 5)}));
    EXPECT_FALSE(LayerMaskExtension::Contains(LayerMask(-1), 31)) << "layer 31 never passes";
    EXPECT_TRUE(LayerMaskExtension::Contains(LayerMask(1 << 4), 36)) << "the index is taken modulo 32";
    // The second mask must lie wholly inside the first. Swapped round, bit 3 of 1110 is absent
    // from 0110 and the test fails.
    EXPECT_TRUE(LayerMaskExtension::Contains(LayerMask(0b1110), LayerMask(0b0110)));
    EXPECT_FALSE(LayerMaskExtension::Contains(LayerMask(0b0110), LayerMask(0b1110)));
}

TEST_F(SceneObjectExtensionTest, MasksAndLayerNames) {
    // One slot for each of the 32 layers; the index in the vector is the layer number.
    std::vector<Engine::String> names(32);
    names[0] = "A";
    names[5] = "B";
    LayerMask::SetLayerNames(names);
    const LayerMask mask = LayerMaskExtension::NameToMask({"A", "B", "Missing"});
    EXPECT_EQ(mask.Value(), 1 | (1 << 5)) << "an unknown name sets nothing";
    // Bit 7 is set but its layer has no name, so it leaves no gap or extra separator in the text.
    EXPECT_EQ(LayerMaskExtension::MaskToString(LayerMask(mask.Value() | (1 << 7))), Engine::String("A, B"));
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask, "|"), Engine::String("A|B"));
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(mask, {"A"}).Value(), 1 << 5);
    EXPECT_EQ(LayerMaskExtension::AddToMask(LayerMask(0), {"B"}).Value(), 1 << 5);
    // Flipping zero sets all 32 bits, which reads as -1 in a signed integer.
    EXPECT_EQ(LayerMaskExtension::Inverse(LayerMask(0)).Value(), -1);
}

TEST_F(SceneObjectExtensionTest, RecursiveLayerAndTag) {
    Ref<SceneObject> root = Object("Root");
    Ref<SceneObject> child = Object("Child", root);
    Ref<SceneObject> grandChild = Object("Grand", child);
    child->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::SetLayerRecursion(root, LayerMask(1 << 9)), root);
    EXPECT_EQ(grandChild->Layer(), 9) << "inactive descendants too";
    // A plain integer is an index here, unlike in ContainLayer: 4 means layer 4, whereas the mask
    // 4 would mean layer 2.
    SceneObjectExtension::SetLayerRecursion(root, 4);
    EXPECT_EQ(root->Layer(), 4);
    EXPECT_EQ(grandChild->Layer(), 4);
    SceneObjectExtension::SetTagRecursion(root, "Rubbish");
    EXPECT_EQ(grandChild->Tag(), Engine::String("Rubbish"));
    EXPECT_EQ(SceneObjectExtension::SetLayer(child, LayerMask(1 << 2)), child);
    EXPECT_EQ(child->Layer(), 2);
    Engine::Log::Capture capture;
    // An empty mask has no layer to assign, so the call throws instead of picking a default.
    EXPECT_THROW(SceneObjectExtension::SetLayer(child, LayerMask(0)), Engine::ArgumentOutOfRangeException);
}

TEST_F(SceneObjectExtensionTest, IsPrefab) {
    EXPECT_FALSE(SceneObjectExtension::IsPrefab(Object("Placed")));
    EXPECT_TRUE(SceneObjectExtension::IsPrefab(SceneObject::CreateTemplate("Template")));
}

}  // namespace
