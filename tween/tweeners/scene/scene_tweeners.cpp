/*
 * Scrubs particle effects to a given time and finds the animation data behind the self time scale.
 * PreSample must run before Value: it collects the systems and, while playing, draws the seed that
 * Playback gives to each of them.
 */
#include "tween/tweeners/scene/scene_tweeners.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"
#include "platform/math/global_random.h"

namespace Veko::Mirel {

TweenData& TweenSelfTimeScale::OwnData() const {
    const auto data = Data();
    if (!data) throw Engine::NullReferenceException();
    return *data;
}

void TweenParticleSystem::PreSample() {
    TweenValueFloat<Engine::ParticleSystem>::PreSample();
    particleSystems_ = Target->GetComponentsInChildren<Engine::ParticleSystem>();
    Target->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // While playing, the first pre-sample after Reset draws a seed, and with RandStart on so does
    // each later one; with it off the first draw is kept. A draw of 1234.56 gives seed 1234.
    if (Engine::Application::IsPlaying() && (RandStart || !initRandomSeed_)) {
        const double draw = Engine::GlobalRandom::Range(0.0f, 10000.0f);
        randomSeed_ = static_cast<uint32_t>(Engine::Math::SaturatingToInt64(Engine::Math::Truncate(draw)));
        initRandomSeed_ = true;
    }
}

void TweenParticleSystem::Value(float value) {
    value_ = value;
    // Clearing makes the time absolute: writing 2 and then 1 simulates 1 from empty.
    Target->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (!WithChildren) {
        Playback(Target, value);
        return;
    }
    // The array comes from the first pre-sample.
    if (!particleSystems_) throw Engine::NullReferenceException();
    for (const auto& system : *particleSystems_) Playback(system, value);
}

void TweenParticleSystem::Playback(const Engine::Ref<Engine::ParticleSystem>& particleSystem, float time) {
    // Auto seeding would override the fixed seed, so it is off during the simulation and then put
    // back as found.
    const bool autoSeed = particleSystem->UseAutoRandomSeed();
    particleSystem->UseAutoRandomSeed(false);
    particleSystem->RandomSeed(randomSeed_);
    particleSystem->Play(false);
    particleSystem->Simulate(time, false, false, false);
    particleSystem->UseAutoRandomSeed(autoSeed);
    particleSystem->Play(false);
}

void TweenParticleSystem::StopSample() {
    Target->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void TweenParticleSystem::Reset() {
    TweenValueFloat<Engine::ParticleSystem>::Reset();
    initRandomSeed_ = false;
    RandStart = true;
    WithChildren = true;
}

}  // namespace Veko::Mirel
