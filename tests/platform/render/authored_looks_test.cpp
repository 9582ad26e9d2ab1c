#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

using namespace Engine;

namespace {

class AuthoredLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        Resources::Clear();
    }
    void TearDown() override {
        Resources::Clear();
        Host::Reset();
    }
};

TEST_F(AuthoredLooksTest, MaterialAndControllerFilesLoadAndTemplatesNameThemWithAPrimitiveMesh) {
    auto paint = Resources::Load<Material>(String("Tests/Resources/Looks/Paint"));
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->Name(), String("Paint"));
    EXPECT_EQ(paint->Color(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(paint->RenderQueue(), 2450);

    auto box = Resources::Load<SceneObject>(String("Tests/Resources/Looks/Box"));
    ASSERT_TRUE(box);
    auto filter = box->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter->SharedMesh());
    EXPECT_EQ(filter->SharedMesh()->VertexCount(), Mesh::CreatePrimitive(PrimitiveType::Cube)->VertexCount());
    EXPECT_EQ(filter->Primitive(), 3);
    auto renderer = box->GetComponent<MeshRenderer>();
    ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->SharedMaterials()[0], paint) << "one material asset, shared";

    auto controller = box->GetComponent<Animator>()->RuntimeAnimatorController();
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->Parameters.size(), 3u);
    EXPECT_EQ(controller->Parameters[0].Type, AnimatorControllerParameterType::Bool);
    EXPECT_EQ(controller->Parameters[1].Type, AnimatorControllerParameterType::Trigger);
    EXPECT_FLOAT_EQ(controller->Parameters[2].DefaultFloat, 1.5f);
    ASSERT_EQ(controller->Layers.size(), 1u);
    const AnimatorControllerLayer& layer = controller->Layers[0];
    ASSERT_EQ(layer.States.size(), 2u);
    ASSERT_TRUE(layer.States[1].Motion);
    EXPECT_FLOAT_EQ(layer.States[1].Motion->Length(), 0.75f);
    EXPECT_FLOAT_EQ(layer.States[1].Speed, 2);
    ASSERT_EQ(layer.Transitions.size(), 1u);
    EXPECT_EQ(layer.Transitions[0].Conditions[0].Parameter, String("Run"));

    // An instance plays the authored controller.
    auto clone = Object::Instantiate(box);
    auto animator = clone->GetComponent<Animator>();
    EXPECT_EQ(animator->RuntimeAnimatorController(), controller);
    animator->SetBool(String("Run"), true);
    EXPECT_TRUE(animator->GetBool(String("Run")));
    EXPECT_EQ(clone->GetComponent<MeshFilter>()->SharedMesh(), filter->SharedMesh());
}

TEST_F(AuthoredLooksTest, APrimitiveNumberOutsideTheShapesIsRefusedAndMinusOneKeepsAnotherMesh) {
    auto filter = SceneObject::Create("F")->AddComponent<MeshFilter>();
    EXPECT_THROW(filter->Primitive(6), ArgumentOutOfRangeException);
    auto own = Object::Create<Mesh>();
    filter->SharedMesh(own);
    EXPECT_EQ(filter->Primitive(), -1);
    filter->Primitive(-1);
    EXPECT_EQ(filter->SharedMesh(), own);
    filter->Primitive(0);
    EXPECT_EQ(filter->Primitive(), 0);
    EXPECT_NE(filter->SharedMesh(), own);
}

}  // namespace
