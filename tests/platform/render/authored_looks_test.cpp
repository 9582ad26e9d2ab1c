/*
 * Loads asset files under Tests/Resources/Looks by path and checks the typed objects that come
 * back: a material, a template object with its mesh, renderer and animator controller, and sprites
 * cut from a texture. References between files are compared by identity, so the template and a
 * direct load must yield the same object and not an equal copy. The expected numbers are written
 * in those asset files, so a change there has to be matched here. The fixture clears Resources and
 * resets Host on both sides of a test, so no loaded asset carries over.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture2d.h"
#include "platform/ui/sprite.h"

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
    // Fatal on failure, because the next line dereferences the mesh.
    ASSERT_TRUE(filter->SharedMesh());
    EXPECT_EQ(filter->SharedMesh()->VertexCount(), Mesh::CreatePrimitive(PrimitiveType::Cube)->VertexCount());
    // 3 is the number the template stores for the cube, whose vertex count was compared just
    // above.
    EXPECT_EQ(filter->Primitive(), 3);
    auto renderer = box->GetComponent<MeshRenderer>();
    ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->SharedMaterials()[0], paint) << "one material asset, shared";

    auto controller = box->GetComponent<Animator>()->RuntimeAnimatorController();
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->Parameters.size(), 3u);
    // Parameters are looked up by position here, so reordering them in the controller file breaks
    // these lines.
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
    // The clone refers to the same controller asset; its parameter values are set through its own
    // Animator.
    EXPECT_EQ(animator->RuntimeAnimatorController(), controller);
    animator->SetBool(String("Run"), true);
    EXPECT_TRUE(animator->GetBool(String("Run")));
    // Instantiating shares the mesh too and makes no copy of it.
    EXPECT_EQ(clone->GetComponent<MeshFilter>()->SharedMesh(), filter->SharedMesh());
}

TEST_F(AuthoredLooksTest, APrimitiveNumberOutsideTheShapesIsRefusedAndMinusOneKeepsAnotherMesh) {
    auto filter = SceneObject::Create("F")->AddComponent<MeshFilter>();
    EXPECT_THROW(filter->Primitive(6), ArgumentOutOfRangeException);
    auto own = Object::Create<Mesh>();
    filter->SharedMesh(own);
    EXPECT_EQ(filter->Primitive(), -1);
    // Writing -1 is accepted and changes nothing: it is the value read back for a mesh that is not
    // a built-in shape, so a stored -1 can be written back without losing the mesh.
    filter->Primitive(-1);
    EXPECT_EQ(filter->SharedMesh(), own);
    // 0 is a real shape number, so this write does replace the mesh assigned above.
    filter->Primitive(0);
    EXPECT_EQ(filter->Primitive(), 0);
    EXPECT_NE(filter->SharedMesh(), own);
}

// Swatch.png is 4 x 2 pixels: the left half red, the right half blue.
TEST_F(AuthoredLooksTest, ASpriteFileNamesATextureFileThatLoadsItsImage) {
    auto sprite = Resources::Load<Sprite>(String("Tests/Resources/Looks/Swatch"));
    ASSERT_TRUE(sprite);
    auto texture = sprite->Texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, Resources::Load<Texture2D>(String("Tests/Resources/Looks/SwatchTexture"))) << "one texture asset";
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->FilterMode(), FilterMode::Point);
    EXPECT_EQ(texture->WrapMode(), TextureWrapMode::Clamp);
    // (0, 0) and (3, 1) are opposite corners, so one read falls in the red half and the other in
    // the blue.
    EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(texture->GetPixel(3, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(sprite->Rect(), Rect(0, 0, 4, 2)) << "no rect: the whole texture";
    // The pivot is in pixels from the sprite's lower left corner: x = 2 is half of the width 4, y
    // = 0 the bottom edge.
    EXPECT_EQ(sprite->Pivot(), Vector2(2, 0));
    EXPECT_EQ(sprite->Bounds().Size(), Vector3(2, 1, 0)) << "4 x 2 pixels at 2 per unit";

    auto right = Resources::Load<Sprite>(String("Tests/Resources/Looks/SwatchRight"));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->Texture(), texture);
    // Read as left, bottom, right, top: the right half starts at pixel 2 of 4, so u runs from 0.5
    // to 1.
    EXPECT_EQ(right->OuterUV(), Vector4(0.5f, 0, 1, 1));
}

TEST_F(AuthoredLooksTest, AnAuthoredRectOutsideTheTextureOrAPixelScaleNotAboveZeroIsReportedAndLeftOut) {
    // The capture has to exist before the load, since the errors are logged while the file is
    // read.
    Log::Capture log;
    auto bad = Resources::Load<Sprite>(String("Tests/Resources/Looks/SwatchBad"));
    ASSERT_TRUE(bad);
    const auto errors = log.Messages(LogType::Error);
    // One error for the rect and one for the pixel scale: the first bad value does not stop the
    // second from being checked.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].Contains(String("SwatchBad"))) << errors[0].ToUtf8();
    EXPECT_EQ(bad->Rect(), Rect(0, 0, 4, 2)) << "the whole texture instead";
    // 100 is the scale a sprite falls back to when the authored one is left out.
    EXPECT_FLOAT_EQ(bad->PixelsPerUnit(), 100.0f);
}

}  // namespace
