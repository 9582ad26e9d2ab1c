/*
 * Checks which component-typed members CacheAllComponents fills and which it leaves alone. The
 * test builds a holder, an inactive child and an unrelated object, calls the function once on a
 * CacheHost, then reads the members back. What gets filled depends on the reflection data
 * registered for CacheHost and CacheBase as well as on the components present.
 */
#include "framework/extension/component_extension.h"

#include <gtest/gtest.h>

#include "component_fixture.h"
#include "engine_fixture.h"

namespace {

using namespace Veko::Extension;
using ComponentFixture::CacheHost;
using Engine::Ref;

class ComponentExtensionTest : public ExtensionTest::EngineFixture {};

TEST_F(ComponentExtensionTest, CacheAllComponentsFillsComponentTypedMembers) {
    Ref<Engine::SceneObject> holder = Make("Holder")->SceneObject();
    Ref<Engine::SceneObject> child = Make("Child", holder->Transform())->SceneObject();
    Ref<Engine::SceneObject> elsewhere = Make("Elsewhere")->SceneObject();
    // Switching the child off makes the later animator and trail matches prove that inactive
    // objects are searched.
    child->SetActive(false);

    Ref<CacheHost> host = holder->AddComponent<CacheHost>();
    Ref<Engine::Rigidbody> ownBody = holder->AddComponent<Engine::Rigidbody>();
    Ref<Engine::Animation> animation = holder->AddComponent<Engine::Animation>();
    holder->AddComponent<Engine::Camera>();
    // This second Rigidbody competes with the holder's own, so the Body check shows which one
    // wins.
    child->AddComponent<Engine::Rigidbody>();
    Ref<Engine::Animator> childAnimator = child->AddComponent<Engine::Animator>();
    Ref<Engine::TrailRenderer> childTrail = child->AddComponent<Engine::TrailRenderer>();
    Ref<Engine::MeshFilter> kept = elsewhere->AddComponent<Engine::MeshFilter>();
    // Neither holder nor child has a MeshFilter, so the search finds no replacement for this
    // value.
    host->Filter = kept;
    host->Count = 5;

    ComponentExtension::CacheAllComponents(host);

    EXPECT_EQ(host->Body, ownBody) << "the object's own first";
    EXPECT_EQ(host->OwnAnimation, animation);
    EXPECT_EQ(host->BaseAnimator, childAnimator) << "inherited public field; inactive descendants searched";
    EXPECT_EQ(host->Trail(), childTrail) << "property with a non-public setter";
    EXPECT_EQ(host->trailSets, 1);
    EXPECT_EQ(host->Filter, kept) << "nothing found: the value stays";
    EXPECT_FALSE(host->Any) << "the component base type itself is not filled";
    EXPECT_FALSE(host->Eye()) << "no setter";
    EXPECT_FALSE(host->HiddenAnimation()) << "a base's private member is not the class's own";
    EXPECT_EQ(host->Count, 5);
}

}  // namespace
