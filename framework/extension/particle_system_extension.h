#pragma once
// How long a particle system plays: the time until its last particle can have died.
#include "platform/fx/particle_system.h"

namespace Veko::Extension::ParticleSystemExtension {

// 0 with emission off; -1 for a looping system unless allowLoop; else start delay plus lifetime
// (bursts only), or plus the larger of duration and lifetime (continuous emission), each taken at
// its largest value.
float GetDuration(const Engine::Ref<Engine::ParticleSystem>& particleSystem, bool allowLoop = false);

}  // namespace Veko::Extension::ParticleSystemExtension
