/*
 * Estimates how long one particle system plays from its emission and main-module settings, reading
 * them without writing any.
 */
#include "framework/extension/particle_system_extension.h"

#include <algorithm>

#include "framework/extension/min_max_curve_extension.h"

namespace Veko::Extension::ParticleSystemExtension {

float GetDuration(const Engine::Ref<Engine::ParticleSystem>& particleSystem, bool allowLoop) {
    const Engine::ParticleSystem& system = *particleSystem;
    if (!system.Emission().Enabled) return 0.0f;
    const Engine::ParticleSystem::MainModule& main = system.Main();
    // -1 marks "no end" and is no length, so callers must test for it before adding durations up.
    if (main.Loop && !allowLoop) return -1.0f;
    const float delay = MinMaxCurveExtension::GetMaxValue(main.StartDelay);
    const float lifetime = MinMaxCurveExtension::GetMaxValue(main.StartLifetime);
    const float minRate = MinMaxCurveExtension::GetMinValue(system.Emission().RateOverTime);
    // The lowest rate picks the case: with delay 1, lifetime 2 and duration 5, a minimum rate of 0
    // gives 3 here, a positive one 6 below.
    if (minRate <= 0.0f) return delay + lifetime;
    return delay + std::max(main.Duration, lifetime);
}

}  // namespace Veko::Extension::ParticleSystemExtension
