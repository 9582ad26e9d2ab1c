/*
 * Checks materials and the ways a renderer overrides them: a private instance, a renderer-wide
 * property block and a block per material slot. Shared materials stand behind several renderers or
 * slots, so the tests repeatedly confirm that an override leaves the shared one unchanged. Blocks
 * are written to the renderer and read back into a separate object. Skinned renderers add blend
 * shape weights, addressed by name or by index.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"

using namespace Engine;

namespace {
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override { Host::Reset(); }
};

TEST_F(MaterialTest, InstanceIsMadeOnFirstWriteAccessAndSharedStaysUntouched) {
    auto shared = Object::Create<Material>(Shader::Find("Standard"));
    shared->Name("Body");
    shared->Color(Color::Green());
    auto a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SharedMaterial(shared);
    b->SharedMaterial(shared);
    // This getter has an effect: its first call copies the shared material and puts the copy into
    // the renderer. Code that just wants to look should use SharedMaterial.
    Ref<Material> own = a->Material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), String("Body (Instance)"));
    EXPECT_EQ(a->Material(), own);  // made once
    own->Color(Color::Red());
    EXPECT_EQ(shared->Color(), Color::Green());
    EXPECT_EQ(b->SharedMaterial(), shared);
    // After the copy is made, the shared getter of this renderer returns it as well; b still holds
    // the original.
    EXPECT_EQ(a->SharedMaterial(), own);
    Object::DestroyImmediate(a->SceneObject());
    Host::Step(0.01f);
    // A Ref to a destroyed object tests false, even though the variable itself was never cleared.
    EXPECT_FALSE(own);  // the instance goes with its renderer
}

TEST_F(MaterialTest, PropertiesKeywordsQueueAndLerp) {
    auto m = Object::Create<Material>(Shader::Find("Standard"));
    EXPECT_TRUE(m->HasProperty("_Mode"));
    EXPECT_FALSE(m->HasProperty("_Unknown"));
    // Writing a property the shader does not have adds it to the material. It is written by id and
    // read by name, which lead to the same entry.
    m->SetFloat(Shader::PropertyToID("_Unknown"), 2.5f);
    EXPECT_TRUE(m->HasProperty("_Unknown"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Unknown"), 2.5f);
    EXPECT_EQ(Shader::PropertyToID("_Unknown"), Shader::PropertyToID("_Unknown"));
    m->SetInt("_ZWrite", 1);
    // An integer is kept so that the float getter can read it.
    EXPECT_FLOAT_EQ(m->GetFloat("_ZWrite"), 1.0f);
    m->EnableKeyword("_ALPHATEST_ON");
    // Enabling twice leaves one entry, so a single disable is enough to remove it.
    m->EnableKeyword("_ALPHATEST_ON");
    EXPECT_EQ(m->ShaderKeywords().size(), 1u);
    m->DisableKeyword("_ALPHATEST_ON");
    EXPECT_FALSE(m->IsKeywordEnabled("_ALPHATEST_ON"));
    // 2000 is what this shader's material reports until a queue is set on the material itself.
    EXPECT_EQ(m->RenderQueue(), 2000);
    m->RenderQueue(2450);
    EXPECT_EQ(m->RenderQueue(), 2450);
    EXPECT_EQ(m->MainTextureScale(), Vector2(1, 1));
    m->MainTextureOffset(Vector2(0.5f, 0));
    // Scale and offset belong to the same texture slot, but writing one must keep the other.
    EXPECT_EQ(m->MainTextureScale(), Vector2(1, 1));
    EXPECT_EQ(m->MainTextureOffset(), Vector2(0.5f, 0));

    auto from = Object::Create<Material>(*m);
    auto to = Object::Create<Material>(*m);
    from->Color(Color::Black());
    to->Color(Color::White());
    // The result goes into m, replacing its own colour: halfway between black and white is 0.5 per
    // channel, and alpha stays 1 as both ends have 1.
    m->Lerp(*from, *to, 0.5f);
    EXPECT_EQ(m->Color(), Color(0.5f, 0.5f, 0.5f, 1));
    // An unknown shader name gives an empty Ref, and a material refuses to be built from one.
    EXPECT_FALSE(Shader::Find("No/Such"));
    EXPECT_THROW(Object::Create<Material>(Ref<Shader>()), ArgumentNullException);
}

TEST_F(MaterialTest, PropertyBlockAndBlendShapes) {
    auto go = SceneObject::Create("S");
    auto r = go->AddComponent<SkinnedMeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    r->SetPropertyBlock(block);
    MaterialPropertyBlock back;
    r->GetPropertyBlock(back);
    EXPECT_EQ(back.GetColor("_Color"), Color::Red());
    auto mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
    // The frame carries one offset per vertex, four for the quad.
    mesh->AddBlendShapeFrame("Smile", 100, std::vector<Vector3>(4, Vector3::Up()));
    r->SharedMesh(mesh);
    // The name is resolved through the mesh, so the mesh has to be assigned first. The weight is
    // then read by index 0, the only shape.
    r->SetBlendShapeWeight("Smile", 40);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 40);
    EXPECT_THROW(r->SetBlendShapeWeight(1, 1), ArgumentOutOfRangeException);
    // An unknown name raises a different exception type from an index out of range.
    EXPECT_THROW(r->GetBlendShapeWeight("Frown"), ArgumentException);
}
TEST_F(MaterialTest, PropertyBlockPerMaterialSlot) {
    auto r = SceneObject::Create("S")->AddComponent<MeshRenderer>();
    auto shared = Object::Create<Material>(Shader::Find("Standard"));
    shared->Color(Color::Green());
    // Both slots hold the same material, so any difference between them can come from the blocks
    // alone. Two slots also make 0 and 1 the valid indexes.
    r->SharedMaterials({shared, shared});
    EXPECT_FALSE(r->HasPropertyBlock());

    MaterialPropertyBlock block;
    block.SetFloat("_Glossiness", 0.25f);
    r->SetPropertyBlock(block, 1);
    EXPECT_TRUE(r->HasPropertyBlock());
    MaterialPropertyBlock back;
    // Preloaded on purpose: reading an empty slot must wipe what the target block held before.
    back.SetFloat("_Other", 1.0f);
    r->GetPropertyBlock(back, 0);  // a slot never given a block reads empty
    EXPECT_TRUE(back.IsEmpty());
    r->GetPropertyBlock(back, 1);
    EXPECT_FLOAT_EQ(back.GetFloat("_Glossiness"), 0.25f);
    r->GetPropertyBlock(back);  // the renderer-wide block is another one
    EXPECT_TRUE(back.IsEmpty());

    // Slot 0's block is drawn over the renderer-wide one; slot 1's is not drawn in the flat colour.
    MaterialPropertyBlock wide;
    wide.SetColor("_Color", Color::Blue());
    r->SetPropertyBlock(wide);
    block.SetColor("_Color", Color::Red());
    r->SetPropertyBlock(block, 1);
    // Without a block in slot 0 the renderer-wide blue covers the material's green; once slot 0
    // has its own block, red comes first.
    EXPECT_EQ(r->DrawColor(), Color::Blue());
    r->SetPropertyBlock(block, 0);
    EXPECT_EQ(r->DrawColor(), Color::Red());
    EXPECT_EQ(shared->Color(), Color::Green());  // materials untouched

    EXPECT_THROW(r->SetPropertyBlock(block, 2), IndexOutOfRangeException);
    EXPECT_THROW(r->SetPropertyBlock(block, -1), IndexOutOfRangeException);
    EXPECT_THROW(r->GetPropertyBlock(back, 2), IndexOutOfRangeException);
}
}  // namespace
