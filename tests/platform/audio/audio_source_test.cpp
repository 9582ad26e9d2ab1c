/*
 * Checks playback time, looping, delay, pitch, one-shots and mixer parameters without needing to
 * hear a sound. The fixture puts a source with a one-second clip into a freshly reset host, and
 * the playback tests move time only with Host::Step. The mixer test needs no frames, since its
 * values are read straight after they are set.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"

using namespace Engine;

namespace {
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        clip = AudioClip::Create("Coin", 44100, 2, 44100);  // one second
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->Clip(clip);
    }
    void TearDown() override {
        // The listener's pause is static, so it would outlive a test that failed while paused and
        // hold the sources of the next one.
        AudioListener::Pause(false);
        Host::Reset();
    }
    Ref<AudioClip> clip;
    Ref<AudioSource> source;
};

TEST_F(AudioTest, TimeAdvancesAndStopsAtTheClipEnd) {
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    source->Play();
    Host::Step(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
    source->Pause();
    Host::Step(0.25f);
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
    source->UnPause();
    // The clip stood at 0.25 s, so four more steps would reach 1.25 s. The source stops at the end
    // of the 1 s clip and its time goes back to 0.
    for (int i = 0; i < 4; ++i) Host::Step(0.25f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioTest, LoopWrapsPitchScalesAndDelayWaits) {
    source->Loop(true);
    source->Pitch(2.0f);
    source->PlayDelayed(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    Host::Step(0.3f);  // 0.2 s after the delay at double speed
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.4f, 1e-4f);
    // Another 0.3 s at double speed adds 0.6 to 0.4 and lands on the clip's length, which wraps to
    // 0.
    Host::Step(0.3f);
    EXPECT_NEAR(source->Time(), 0.0f, 1e-3f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsLastTheirClipAndListenerPauseHolds) {
    source->PlayOneShot(clip);
    AudioListener::Pause(true);
    Host::Step(2.0f / 3.0f);
    EXPECT_EQ(source->OneShotCount(), 1);
    AudioListener::Pause(false);
    // Four steps make 1.2 s, more than the clip's one second, so the one-shot has ended and is no
    // longer counted.
    Host::Step(0.3f);
    Host::Step(0.3f);
    Host::Step(0.3f);
    Host::Step(0.3f);
    EXPECT_EQ(source->OneShotCount(), 0);
}

TEST_F(AudioTest, MixerParametersAndSnapshots) {
    auto mixer = Object::Create<AudioMixer>("Main");
    mixer->ExposeParameter("MusicVolume", 0.0f);
    auto quiet = mixer->AddSnapshot("Quiet");
    quiet->Values[u"MusicVolume"] = -80.0f;
    float v = 1.0f;
    EXPECT_FALSE(mixer->SetFloat("Nope", 1.0f));
    quiet->TransitionTo(0.5f);
    // No frame has run since TransitionTo, yet the snapshot's value is expected already. The
    // starting 1.0 in v differs from both expected results, so an untouched v would show.
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -80.0f);
    // Clearing drops the set value, and the parameter reads as the 0.0 it was exposed with.
    mixer->ClearFloat("MusicVolume");
    mixer->GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, 0.0f);
    mixer->AddGroup("Master");
    mixer->AddGroup("Master/Music");
    EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 1u);
    EXPECT_EQ(mixer->FindSnapshot("Quiet"), quiet);
}
}  // namespace
