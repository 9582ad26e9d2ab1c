/*
 * Covers tweeners whose target alone does not say what to change, because they also need a
 * parameter name, a mixer group, a blend shape index or a material slot. Bare tweeners are written
 * by hand, while the Swoop forms are played by stepping frames. The to forms depend on order: the
 * setting must be in place before the start value is read, or From comes from the wrong parameter.
 * The last test loads such settings from JSON text, clones the object and checks that the clone
 * owns separate copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/asset_loader.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/swoop_animation.h"
#include "tween/engine/swoop_callback.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/tweeners/scene/component_tweeners.h"

namespace {

using namespace Veko::Mirel;
using Engine::Ref;
using Engine::String;

class SettingTweenersTest : public TweenTests::TweenEngineFixture {
protected:
    void SetUp() override {
        TweenEngineFixture::SetUp();
        mixer = Engine::Object::Create<Engine::AudioMixer>("Mix");
        // The two volumes start apart, at 0 dB and -40 dB, which read back as 1.0 and 0.5. A
        // tweener that reaches the wrong group is therefore noticed.
        mixer->ExposeParameter("MasterVolume", 0.0f);
        mixer->ExposeParameter("MusicVolume", -40.0f);
        mixer->ExposeParameter("Pitch", 1.0f);
        skinned = Engine::SceneObject::Create("Face")->AddComponent<Engine::SkinnedMeshRenderer>();
        auto mesh = Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Quad);
        // A blend shape frame needs one offset per vertex, and the quad has four. Shapes are
        // numbered in the order they are added, so Smile is 0 and Blink is 1.
        mesh->AddBlendShapeFrame("Smile", 100, std::vector<Engine::Vector3>(4, Engine::Vector3::Up()));
        mesh->AddBlendShapeFrame("Blink", 100, std::vector<Engine::Vector3>(4, Engine::Vector3::Up()));
        skinned->SharedMesh(mesh);
    }
    // A missing parameter also returns 0, but it is recorded as a failure under its name, so it
    // cannot pass for a real 0 dB.
    float Parameter(const char* name) const {
        float value = 0.0f;
        EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
        return value;
    }
    // 20 frames make 0.4 s, twice the 0.2 s that the tweens in these tests last.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Host::Step(0.02f);
    }
    // Makes a tweener outside any animation, with no target. Reset puts in the default settings
    // that several tests check first.
    template <class T>
    static std::shared_ptr<T> Fresh() {
        auto tweener = std::make_shared<T>();
        tweener->Reset();
        return tweener;
    }

    Ref<Engine::AudioMixer> mixer;
    Ref<Engine::SkinnedMeshRenderer> skinned;
};

TEST_F(SettingTweenersTest, MixerVolumeMapsDecibels) {
    auto volume = Fresh<TweenAudioMixerVolume>();
    EXPECT_EQ(volume->Group, String("Master"));
    volume->Target = mixer;
    // The group name is completed to the parameter name, so Music reaches MusicVolume.
    volume->SetGroup("Music");
    struct Row {
        float written;
        float decibels;
    };
    // Written values are clamped to 0..1 and spread over -80..0 dB: 0.25 gives 0.25 * 80 - 80 =
    // -60. The values 1.5 and -1 end at the two limits.
    for (const Row row : {Row{0.5f, -40.0f}, Row{1.5f, 0.0f}, Row{-1.0f, -80.0f}, Row{0.25f, -60.0f}}) {
        SCOPED_TRACE(row.written);
        volume->Value(row.written);
        EXPECT_FLOAT_EQ(Parameter("MusicVolume"), row.decibels);
    }
    mixer->SetFloat("MusicVolume", -20.0f);
    // Reading runs the mapping backwards: (-20 + 80) / 80 = 0.75. With 10 dB it is 90 / 80 =
    // 1.125, above the range a write can reach.
    EXPECT_FLOAT_EQ(volume->Value(), 0.75f);
    mixer->SetFloat("MusicVolume", 10.0f);  // set by other code beyond 0 dB: not clamped
    EXPECT_FLOAT_EQ(volume->Value(), 1.125f);
    // The Master parameter was not touched by the writes to Music.
    EXPECT_FLOAT_EQ(Parameter("MasterVolume"), 0.0f);
}

TEST_F(SettingTweenersTest, MixerPropertyReadsAndWritesTheExposedParameter) {
    auto property = Fresh<TweenAudioMixerProperty>();
    EXPECT_EQ(property->Property, String(""));
    property->Target = mixer;
    EXPECT_EQ(property->Value(), 0.0f);  // no such parameter
    property->SetProperty("Pitch");
    EXPECT_EQ(property->Value(), 1.0f);
    property->Value(0.5f);
    EXPECT_EQ(Parameter("Pitch"), 0.5f);
    // An unknown name is ignored on writing, just as it reads as 0 above, so a wrong setting
    // neither throws nor changes another parameter.
    property->SetProperty("Missing");
    property->Value(3.0f);  // nothing to write
    EXPECT_EQ(Parameter("Pitch"), 0.5f);
    // Reset brings back the defaults.
    property->Reset();
    EXPECT_EQ(property->Property, String(""));
    auto volume = Fresh<TweenAudioMixerVolume>();
    volume->SetGroup("Music");
    volume->Reset();
    EXPECT_EQ(volume->Group, String("Master"));
}

TEST_F(SettingTweenersTest, MixerGroupsReadTheirStartWithTheSettingInPlace) {
    // Without a group the volume is Master's.
    auto master = Swoop::Volume(mixer, 0.5f, 0.2f);
    static_assert(std::is_same_v<decltype(master), std::shared_ptr<TweenAudioMixerVolume>>);
    EXPECT_EQ(master->Group, String("Master"));
    EXPECT_FLOAT_EQ(master->From, 1.0f);
    // A group's to form starts from that group's volume.
    auto music = Swoop::Volume(mixer, "Music", 1.0f, 0.2f);
    EXPECT_EQ(music->Group, String("Music"));
    // Music stands at -40 dB, which is 0.5. If the start were read while the group was still
    // Master, From would be 1.0.
    EXPECT_FLOAT_EQ(music->From, 0.5f);
    auto pitch = Swoop::Property(mixer, "Pitch", 2.0f, 0.2f);
    static_assert(std::is_same_v<decltype(pitch), std::shared_ptr<TweenAudioMixerProperty>>);
    EXPECT_EQ(pitch->From, 1.0f);
    EXPECT_EQ(pitch->Data()->Duration, 0.2f);
    // The three tweens run side by side on one mixer, and each writes only its own parameter.
    // Volume 0.5 ends at -40 dB and volume 1.0 at 0 dB.
    Frames(20);
    EXPECT_FLOAT_EQ(Parameter("MasterVolume"), -40.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Parameter("Pitch"), 2.0f);

    // From-to forms, with and without a group.
    auto fromTo = Swoop::Volume(mixer, 0.0f, 0.25f, 0.2f);
    EXPECT_EQ(fromTo->Group, String("Master"));
    Swoop::Volume(mixer, "Music", 1.0f, 0.5f, 0.2f);
    Swoop::Property(mixer, "Pitch", 4.0f, 3.0f, 0.2f);
    Frames(20);
    EXPECT_FLOAT_EQ(Parameter("MasterVolume"), -60.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -40.0f);
    EXPECT_FLOAT_EQ(Parameter("Pitch"), 3.0f);
}

TEST_F(SettingTweenersTest, BlendShapeWeight) {
    auto fresh = Fresh<TweenBlendShapeWeight>();
    // -1 stands for no shape chosen, so an index has to be set before the tweener can read or
    // write.
    EXPECT_EQ(fresh->BlendShapeIndex, -1);
    EXPECT_EQ(fresh->From, 0.0f);
    EXPECT_EQ(fresh->To, 100.0f);
    fresh->Target = skinned;
    EXPECT_THROW(fresh->Value(), Engine::ArgumentOutOfRangeException);  // -1 reaches the renderer

    // The to form reads the start from the chosen shape.
    skinned->SetBlendShapeWeight(1, 40.0f);
    auto blink = Swoop::BlendShapeWeight(skinned, 1, 100.0f, 0.2f);
    static_assert(std::is_same_v<decltype(blink), std::shared_ptr<TweenBlendShapeWeight>>);
    EXPECT_EQ(blink->BlendShapeIndex, 1);
    EXPECT_EQ(blink->From, 40.0f);
    auto smile = Swoop::BlendShapeWeight(skinned, 0, 0.0f, 100.0f, 0.2f);
    EXPECT_EQ(smile->BlendShapeIndex, 0);
    // 0.06 s of 0.2 s has passed, so the weight must lie strictly between its ends. The 20 further
    // frames then finish both tweens.
    Frames(3);
    EXPECT_GT(skinned->GetBlendShapeWeight(0), 0.0f);
    EXPECT_LT(skinned->GetBlendShapeWeight(0), 100.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(0), 100.0f);
    EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(1), 100.0f);
}

// A face whose animation holds every tweener with settings of its own, as the editor saves it.
constexpr std::string_view kAuthoredSettings = R"({
  "$type": "SceneObject", "Name": "Face",
  "Components": [
    {"$type": "MeshRenderer"},
    {"$type": "Veko.Mirel.SwoopAnimation", "Data": {"Identifier": "settings", "Duration": 1, "TweenerList": [
      {"$type": "Veko.Mirel.TweenMaterialPropertyFloat", "Target": {"$ref": "."}, "From": 0, "To": 1,
       "MaterialData": {"Mode": "Instance", "Index": 1, "Property": "_Glossiness"}},
      {"$type": "Veko.Mirel.TweenPropertyFloat", "From": 0, "To": 2, "PropertyData": {"Property": "Intensity"}},
      {"$type": "Veko.Mirel.TweenAudioMixerProperty", "Property": "Pitch"},
      {"$type": "Veko.Mirel.TweenAudioMixerVolume", "Group": "Music"},
      {"$type": "Veko.Mirel.TweenBlendShapeWeight", "BlendShapeIndex": 1}
    ]}}
  ]
})";

TEST_F(SettingTweenersTest, AuthoredSettingsSurviveLoadAndClone) {
    // Opened before loading, so that errors logged while the JSON is read or the object is cloned
    // can be turned into test failures.
    Engine::Log::Capture log;
    auto face = Engine::Detail::AssetLoader::LoadTemplate("AuthoredSettings", kAuthoredSettings);
    // The checks below use the object directly, so a failed load has to end the test here.
    ASSERT_TRUE(face);
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();

    // Runs on the original and on the clone alike. The indexes follow the order of TweenerList in
    // the JSON, and the casts confirm the concrete types. The two tweeners with nested settings
    // objects are returned for the ownership checks.
    const auto check = [](const Ref<Engine::SceneObject>& object) {
        const auto& list = object->GetComponent<SwoopAnimation>()->Data->TweenerList;
        // An EXPECT, because gtest's ASSERT macros work only in functions that return void. On a
        // shorter list the at() calls below throw.
        EXPECT_EQ(list.size(), 5u);
        auto slot = std::dynamic_pointer_cast<TweenMaterialPropertyFloat>(list.at(0));
        EXPECT_EQ(slot->MaterialData->Mode, TweenMaterialMode::Instance);
        EXPECT_EQ(slot->MaterialData->Index, 1);
        EXPECT_EQ(slot->MaterialData->Property, String("_Glossiness"));
        auto member = std::dynamic_pointer_cast<TweenPropertyFloat>(list.at(1));
        EXPECT_EQ(member->PropertyData->Property, String("Intensity"));
        EXPECT_EQ(std::dynamic_pointer_cast<TweenAudioMixerProperty>(list.at(2))->Property, String("Pitch"));
        EXPECT_EQ(std::dynamic_pointer_cast<TweenAudioMixerVolume>(list.at(3))->Group, String("Music"));
        EXPECT_EQ(std::dynamic_pointer_cast<TweenBlendShapeWeight>(list.at(4))->BlendShapeIndex, 1);
        return std::make_pair(slot, member);
    };
    const auto [slot, member] = check(face);
    auto clone = Engine::Object::Instantiate(face);
    const auto [cloneSlot, cloneMember] = check(clone);
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
    // The clone holds settings objects of its own, still the ones made with its tweeners.
    EXPECT_NE(cloneSlot->MaterialData, slot->MaterialData);
    EXPECT_NE(cloneMember->PropertyData, member->PropertyData);
    // A write through the clone must not show in the original, which still has index 1.
    cloneSlot->MaterialData->Index = 0;
    EXPECT_EQ(slot->MaterialData->Index, 1);

    // The clone's slot tweener writes the instance material of the slot it was given.
    std::vector<Ref<Engine::Material>> shared;
    // Two materials, so that slot 1 exists on the renderer.
    for (int i = 0; i < 2; ++i) shared.push_back(Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard")));
    auto renderer = clone->GetComponent<Engine::MeshRenderer>();
    renderer->SharedMaterials(shared);
    // Back to slot 1, since the ownership check above left the clone at 0.
    cloneSlot->MaterialData->Index = 1;
    cloneSlot->Value(0.5f);
    // Instance mode changes the renderer's own copy of the material. The shared material, which
    // other renderers may also use, keeps its value.
    EXPECT_EQ(renderer->Materials().at(1)->GetFloat("_Glossiness"), 0.5f);
    EXPECT_NE(shared[1]->GetFloat("_Glossiness"), 0.5f);
}

}  // namespace
