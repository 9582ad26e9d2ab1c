/*
 * Checks the tweeners that animate material properties, on a renderer's slots or directly on a
 * material, and a set of helpers for volumes, gradients, curves, shaders and rectangles. The
 * fixture gives two renderers the same three materials, so a write kept to one renderer can be
 * told from one that reaches the shared asset. A slot tweener needs a target, mode, index and
 * property name; the mode decides whether writes go to the slot's property block, the renderer's
 * own material or the shared asset. Tests call Value directly or step the host through frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/internal_extension.h"
#include "tween/engine/swoop_callback.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/tweeners/material/material_tweeners.h"

namespace {

using namespace Veko::Mirel;
using Engine::Color;
using Engine::Ref;
using Engine::Vector4;

class MaterialTweenersTest : public TweenTests::TweenEngineFixture {
protected:
    void SetUp() override {
        TweenEngineFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            shared.push_back(Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard")));
            // Glossiness is 0.1, 0.2 and 0.3 for slots 0 to 2, so a value shows which slot it came
            // from.
            shared.back()->SetFloat("_Glossiness", 0.1f * static_cast<float>(i + 1));
            shared.back()->SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f));
        }
        renderer = Engine::SceneObject::Create("R")->AddComponent<Engine::MeshRenderer>();
        renderer->SharedMaterials(shared);
        other = Engine::SceneObject::Create("Other")->AddComponent<Engine::MeshRenderer>();
        other->SharedMaterials(shared);
    }
    // A pooled, reset tweener on renderer, as the facade hands them out.
    template <class T>
    std::shared_ptr<T> Slot(TweenMaterialMode mode, int32_t index, const char* property = "_Glossiness") {
        auto tweener = Swoop::Create<T>();
        tweener->Target = renderer;
        tweener->SetMaterialMode(mode).SetMaterialIndex(index).SetPropertyName(property);
        return tweener;
    }
    // Returns -1 when the block has no such value; the tests write no value below 0, so the two
    // cannot be confused. The block is asked for afresh, so this sees what the renderer holds.
    float BlockFloat(int32_t index, const char* property) const {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, index);
        return block.HasProperty(property) ? block.GetFloat(property) : -1.0f;
    }
    // Advances the host by count * delta seconds: 15 frames of 0.1 run past the end of a
    // one-second tween.
    static void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) Engine::Host::Step(delta);
    }

    std::vector<Ref<Engine::Material>> shared;
    Ref<Engine::MeshRenderer> renderer;
    Ref<Engine::MeshRenderer> other;
};

TEST_F(MaterialTweenersTest, ModesReadAndWriteTheirOwnPlace) {
    struct Row {
        TweenMaterialMode mode;
        float block, instance, asset;  // after writing 0.9 to slot 1; -1: no value in the block
    };
    for (const Row row : {Row{TweenMaterialMode::Property, 0.9f, 0.2f, 0.2f},
                          Row{TweenMaterialMode::Instance, -1.0f, 0.9f, 0.2f},
                          Row{TweenMaterialMode::Shared, -1.0f, 0.9f, 0.9f}}) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        // Earlier rows leave marks, so each row starts over: the asset's value, the renderer's
        // material list and the block of slot 1 are all put back.
        shared[1]->SetFloat("_Glossiness", 0.2f);
        renderer->SharedMaterials(shared);
        renderer->SetPropertyBlock({}, 1);
        auto tweener = Slot<TweenMaterialPropertyFloat>(row.mode, 1);
        EXPECT_FLOAT_EQ(tweener->Value(), 0.2f);
        tweener->Value(0.9f);
        EXPECT_FLOAT_EQ(BlockFloat(1, "_Glossiness"), row.block);
        const auto seen = row.mode == TweenMaterialMode::Shared ? renderer->SharedMaterials()[1] : renderer->Materials()[1];
        EXPECT_FLOAT_EQ(seen->GetFloat("_Glossiness"), row.instance);
        EXPECT_FLOAT_EQ(shared[1]->GetFloat("_Glossiness"), row.asset);
        EXPECT_FLOAT_EQ(other->SharedMaterials()[1]->GetFloat("_Glossiness"), row.asset);  // Shared shows everywhere
        // In Property mode a read still gives the material's 0.2 after 0.9 was written, because
        // reads do not consult the block.
        EXPECT_FLOAT_EQ(tweener->Value(), row.mode == TweenMaterialMode::Property ? 0.2f : 0.9f);
    }
}

TEST_F(MaterialTweenersTest, NoSlotReadsZeroAndIgnoresWrites) {
    for (const auto mode : {TweenMaterialMode::Property, TweenMaterialMode::Instance, TweenMaterialMode::Shared}) {
        auto alpha = Swoop::Create<TweenMaterialPropertyAlpha>();  // Index -1 after Reset
        alpha->Target = renderer;
        alpha->SetMaterialMode(mode).SetPropertyName("_Color");
        // An index of -1 means that no slot was chosen, which these tweeners tolerate in each
        // mode. An index past the last slot is an error instead, as SlotsOutsideTheRendererFail
        // shows.
        EXPECT_EQ(alpha->MaterialData->Index, -1);
        EXPECT_EQ(alpha->Value(), 0.0f);
        alpha->Value(1.0f);
        auto vector = Swoop::Create<TweenMaterialPropertyVector4>();
        vector->Target = renderer;
        vector->SetMaterialMode(mode);
        EXPECT_EQ(vector->Value(), Vector4(0, 0, 0, 0));
    }
    // An ignored write in Property mode must not leave a block behind on the renderer.
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_EQ(shared[0]->GetColor("_Color").A, 0.4f);
    // A missing renderer reads zero too.
    auto missing = Slot<TweenMaterialPropertyColor>(TweenMaterialMode::Instance, 0, "_Color");
    missing->Target = {};
    EXPECT_EQ(missing->Value(), Color(0, 0, 0, 0));
}

TEST_F(MaterialTweenersTest, PropertyBlockKeepsTheSlotsOwnValues) {
    Engine::MaterialPropertyBlock block;
    block.SetFloat("_Metallic", 0.7f);
    block.SetFloat("_Glossiness", 0.95f);
    renderer->SetPropertyBlock(block, 1);
    // The same block object is cleared and filled again for slot 2, so slot 1 relies on
    // SetPropertyBlock having copied the values.
    block.Clear();
    block.SetFloat("_Cutoff", 0.4f);
    renderer->SetPropertyBlock(block, 2);

    auto tweener = Slot<TweenMaterialPropertyFloat>(TweenMaterialMode::Property, 1);
    EXPECT_FLOAT_EQ(tweener->Value(), 0.2f);  // the material's value, not the block's
    // Setting a block replaces the slot's whole block, so the tweener has to start from the
    // present one and change a single value in it; otherwise _Metallic would be lost.
    tweener->Value(0.5f);
    EXPECT_FLOAT_EQ(BlockFloat(1, "_Glossiness"), 0.5f);
    EXPECT_FLOAT_EQ(BlockFloat(1, "_Metallic"), 0.7f);

    // Another slot on the same renderer fetches its own block.
    tweener->SetMaterialIndex(2);
    tweener->Value(0.6f);
    EXPECT_FLOAT_EQ(BlockFloat(2, "_Glossiness"), 0.6f);
    EXPECT_FLOAT_EQ(BlockFloat(2, "_Cutoff"), 0.4f);
    // Here -1 means absent: values of slot 1 must not travel to slot 2 in a block the tweener
    // kept.
    EXPECT_FLOAT_EQ(BlockFloat(2, "_Metallic"), -1.0f);
    EXPECT_FLOAT_EQ(BlockFloat(1, "_Glossiness"), 0.5f);

    // A mode switch to Property meets a fetched block.
    auto switched = Slot<TweenMaterialPropertyFloat>(TweenMaterialMode::Instance, 1);
    // This write goes to the material and not to the block. After the switch the slot's block
    // values still have to be kept, or _Metallic would go.
    switched->Value(0.3f);
    switched->SetMaterialMode(TweenMaterialMode::Property);
    switched->Value(0.35f);
    EXPECT_FLOAT_EQ(BlockFloat(1, "_Metallic"), 0.7f);

    // Reused from the pool on the same renderer: the slot's block is fetched again.
    tweener->Reset();
    EXPECT_EQ(tweener->MaterialData->Index, -1);
    // If the old renderer stayed, a reuse on the same one could take a stale block for the current
    // one.
    EXPECT_FALSE(tweener->MaterialData->Renderer);
    tweener->SetMaterialIndex(1).SetPropertyName("_Glossiness");
    tweener->Target = renderer;
    tweener->Value(0.25f);
    EXPECT_FLOAT_EQ(BlockFloat(1, "_Metallic"), 0.7f);
    EXPECT_FLOAT_EQ(BlockFloat(1, "_Glossiness"), 0.25f);
}

TEST_F(MaterialTweenersTest, AlphaKeepsColourAndTextureScrollsByDefault) {
    auto alpha = Slot<TweenMaterialPropertyAlpha>(TweenMaterialMode::Property, 0, "_Color");
    Engine::MaterialPropertyBlock block;
    // The block is white and the material is not, which shows where each channel comes from:
    // reading gives the material's 0.4, and writing 0.8 joins it to the material's 0.1, 0.2 and
    // 0.3.
    block.SetColor("_Color", Color(1, 1, 1, 1));
    renderer->SetPropertyBlock(block, 0);
    EXPECT_FLOAT_EQ(alpha->Value(), 0.4f);
    alpha->Value(0.8f);
    renderer->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 0.8f));  // r, g, b from the instance material

    auto onMaterial = Swoop::Create<TweenMaterialAlpha>();
    onMaterial->Target = shared[2];
    onMaterial->SetPropertyName("_Color");
    onMaterial->Value(0.0f);
    EXPECT_EQ(shared[2]->GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 0.0f));

    auto texture = Swoop::Create<TweenMaterialPropertyTexture>();
    // By default the first two components, the scale, stay at 1 while the last two, the offset,
    // run from 0 to 1. Halfway is therefore (1, 1, 0.5, 0.5).
    EXPECT_EQ(texture->From, Vector4(1, 1, 0, 0));
    EXPECT_EQ(texture->To, Vector4(1, 1, 1, 1));
    texture->Target = renderer;
    texture->SetMaterialMode(TweenMaterialMode::Instance).SetMaterialIndex(0).SetPropertyName("_MainTex_ST");
    texture->PreSample();
    texture->Sample(0.5f);
    EXPECT_EQ(renderer->Materials()[0]->GetVector("_MainTex_ST"), Vector4(1, 1, 0.5f, 0.5f));
}

TEST_F(MaterialTweenersTest, SlotsOutsideTheRendererFail) {
    // Three materials make slots 0 to 2 valid, so 3 is the first one outside.
    auto tweener = Slot<TweenMaterialPropertyFloat>(TweenMaterialMode::Instance, 3);
    EXPECT_THROW(tweener->Value(), Engine::IndexOutOfRangeException);
    tweener->SetMaterialMode(TweenMaterialMode::Property);
    EXPECT_THROW(tweener->Value(1.0f), Engine::IndexOutOfRangeException);

    // Through the sampling loop the error goes to the hook.
    std::vector<std::string> errors;
    // The hook is static and the lambda refers to the local errors, so the old hook has to be back
    // before the test returns.
    const auto saved = SwoopCallback::OnException;
    SwoopCallback::OnException = [&](const std::exception& e) { errors.push_back(e.what()); };
    // With both ends given, making the tween does not fail although slot 5 does not exist; the
    // error comes once frames run.
    Swoop::Float(renderer, 5, "_Glossiness", 0.0f, 1.0f, 1.0f);
    auto blend = Swoop::Create<TweenMaterialProperties>();  // slot -1 after Reset
    blend->Target = renderer;
    blend->SetStartMaterial(shared[0]).SetEndMaterial(shared[2]);
    // Called directly, the error reaches the caller. Unlike the single-property tweeners, this one
    // does not ignore slot -1.
    EXPECT_THROW(blend->Value(0.5f), Engine::IndexOutOfRangeException);
    Frames(5, 0.1f);
    SwoopCallback::OnException = saved;

    EXPECT_FALSE(errors.empty());
}

TEST_F(MaterialTweenersTest, BlendsRunFromStartToEnd) {
    auto start = shared[0], end = shared[2];
    auto blend = Swoop::Properties(renderer, start, end, 1.0f);  // slot 0, factor 0 to 1
    EXPECT_EQ(blend->MaterialIndex, 0);
    EXPECT_EQ(blend->From, 0.0f);
    EXPECT_EQ(blend->To, 1.0f);
    Frames(5, 0.1f);
    // After 0.5 s the test asks only for a value strictly between 0.1 and 0.3, so it does not
    // depend on the easing.
    const float g = renderer->Materials()[0]->GetFloat("_Glossiness");
    EXPECT_GT(g, 0.1f);
    EXPECT_LT(g, 0.3f);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(renderer->Materials()[0]->GetFloat("_Glossiness"), 0.3f);

    auto target = Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard"));
    auto onMaterial = Swoop::Properties(target, 0.5f, start, end, 1.0f);
    // Halfway between 0.1 and 0.3 is 0.2 on the material, while reading the tweener gives the
    // factor 0.5 and not the glossiness.
    onMaterial->Value(0.5f);
    EXPECT_FLOAT_EQ(target->GetFloat("_Glossiness"), 0.2f);
    EXPECT_FLOAT_EQ(onMaterial->Value(), 0.5f);
    onMaterial->End = {};
    EXPECT_THROW(onMaterial->Value(0.1f), Engine::NullReferenceException);
}

TEST_F(MaterialTweenersTest, FactoryGroups) {
    // The game's chain: slot and property after Play, the mode changed in the same frame.
    auto tweener = Swoop::Float(renderer, 2, "_Glossiness", 0.0f, 1.0f, 1.0f);
    // Property is the mode the factory leaves in place. Changing it before a frame has run means
    // that nothing was written to a block, which HasPropertyBlock confirms below.
    EXPECT_EQ(tweener->MaterialData->Mode, TweenMaterialMode::Property);
    tweener->SetMaterialMode(TweenMaterialMode::Instance);
    Frames(15, 0.1f);
    EXPECT_FLOAT_EQ(renderer->Materials()[2]->GetFloat("_Glossiness"), 1.0f);
    EXPECT_FLOAT_EQ(shared[2]->GetFloat("_Glossiness"), 0.3f);
    EXPECT_FALSE(renderer->HasPropertyBlock());

    // To forms read after the settings: slot 1's value, and the named colour's alpha.
    EXPECT_FLOAT_EQ(Swoop::Float(renderer, 1, "_Glossiness", 1.0f, 1.0f)->From, 0.2f);
    EXPECT_FLOAT_EQ(Swoop::Alpha(shared[0], "_Color", 1.0f, 1.0f)->From, 0.4f);
    // Without a slot argument the factory picks slot 0, not the -1 of a reset tweener.
    EXPECT_EQ(Swoop::Float(renderer, "_Glossiness", 1.0f, 1.0f)->MaterialData->Index, 0);

    auto gradient = std::make_shared<Engine::Gradient>();
    EXPECT_EQ(Swoop::Color(renderer, 1, "_Color", gradient, 1.0f)->ColorMode, ColorMode::Gradient);
    EXPECT_EQ(Swoop::Color(shared[0], "_Color", gradient, 1.0f)->ColorMode, ColorMode::Gradient);
}

TEST(InternalExtensionTest, Table) {
    // There is no fixture here, so the host is reset by hand at the start and at the end.
    Engine::Host::Reset();
    auto mixer = Engine::Object::Create<Engine::AudioMixer>("Mix");
    mixer->ExposeParameter("MusicVolume", 0.0f);
    float value = 1.0f;
    // Writes hold the volume between 0 and 1, so 2 gives 0 dB and -1 gives -80.
    for (const auto [volume, decibels] : {std::pair{0.5f, -40.0f}, {2.0f, 0.0f}, {-1.0f, -80.0f}}) {
        EXPECT_EQ(InternalExtension::SetVolume(mixer, "Music", volume), mixer);
        mixer->GetFloat("MusicVolume", value);
        EXPECT_FLOAT_EQ(value, decibels);
    }
    // Reads are not held: 10 dB gives (10 + 80) / 80 = 1.125.
    for (const auto [decibels, volume] : {std::pair{-40.0f, 0.5f}, {10.0f, 1.125f}}) {
        mixer->SetFloat("MusicVolume", decibels);
        EXPECT_FLOAT_EQ(InternalExtension::GetVolume(mixer, "Music"), volume);
    }

    Engine::Gradient gradient;
    gradient.SetKeys({{Color::Red(), 0.0f}, {Color::Green(), 0.25f}, {Color::Blue(), 1.0f}},
                     {{1.0f, 0.0f}, {0.5f, 1.0f}});
    // Each key's time becomes 1 - time and the order turns round: green moves from 0.25 to 0.75
    // and blue from 1 to 0.
    InternalExtension::Reverse(gradient);
    ASSERT_EQ(gradient.ColorKeys().size(), 3u);
    EXPECT_EQ(gradient.ColorKeys()[0].Color, Color::Blue());
    EXPECT_FLOAT_EQ(gradient.ColorKeys()[1].Time, 0.75f);
    EXPECT_FLOAT_EQ(gradient.ColorKeys()[2].Time, 1.0f);
    EXPECT_FLOAT_EQ(gradient.AlphaKeys()[0].Alpha, 0.5f);

    Engine::AnimationCurve curve({Engine::Keyframe(0.0f, 0.0f, 1.0f, 2.0f), Engine::Keyframe(1.0f, 5.0f, 3.0f, 4.0f)});
    // Mirroring time turns slopes over, so the new first key has the old last key's tangents
    // swapped and negated: out 4 becomes in -4, and in 3 becomes out -3. The curve is changed in
    // place.
    auto& same = InternalExtension::Reverse(curve);
    EXPECT_EQ(&same, &curve);
    EXPECT_FLOAT_EQ(curve.Keys()[0].Value, 5.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[0].InTangent, -4.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[0].OutTangent, -3.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].Time, 1.0f);

    const auto standard = Engine::Shader::Find("Standard");
    // An _ST ending is accepted on a texture property the shader has, while _Main is refused
    // because part of a name does not match.
    EXPECT_TRUE(InternalExtension::ContainsProperty(standard, "_MainTex_ST"));
    EXPECT_TRUE(InternalExtension::ContainsProperty(standard, "_MainTex"));
    EXPECT_FALSE(InternalExtension::ContainsProperty(standard, "_Main"));
    EXPECT_FALSE(InternalExtension::ContainsProperty(standard, "_ST_Color"));  // only the ending counts

    // Sizes are not held at zero: taking 3 off both sides of a width of 4 leaves 4 - 6 = -2. A
    // negative Expand shrinks, so -1 moves the corner in by 1 and leaves a width of 2.
    EXPECT_EQ(InternalExtension::Reduce(Engine::Rect(0, 0, 4, 4), 3), Engine::Rect(3, 3, -2, -2));
    EXPECT_EQ(InternalExtension::Expand(Engine::Rect(0, 0, 4, 4), -1), Engine::Rect(1, 1, 2, 2));
    // The point lies 1 along X from the pivot. A quarter turn about Y carries that offset to (0,
    // 0, -1), and adding the pivot gives (1, 0, -1).
    const auto turned = InternalExtension::Rotate({2, 0, 0}, {1, 0, 0}, {0, 90, 0});
    EXPECT_NEAR(turned.X, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.Z, -1.0f, 1e-5f);

    auto renderer = Engine::SceneObject::Create("R")->AddComponent<Engine::MeshRenderer>();
    renderer->SharedMaterials({Engine::Object::Create<Engine::Material>(standard)});
    EXPECT_TRUE(InternalExtension::GetMaterial(renderer, 0));
    // An index outside the slots gives an empty reference here, whereas a slot tweener throws when
    // its index is too high.
    EXPECT_FALSE(InternalExtension::GetMaterial(renderer, 1));
    EXPECT_FALSE(InternalExtension::GetMaterial(renderer, -1));
    Engine::Host::Reset();
}

}  // namespace
