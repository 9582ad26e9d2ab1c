// Loads a template whose component is a runtime type, found by its registered name.
#include <cstdio>
#include "framework/runtime/particle/particle_spawner.h"
#include "platform/engine/resources.h"

int main() {
    auto spawner = Engine::Resources::Load<Veko::Particle::ParticleSpawner>("ParticleSpawner");
    if (!spawner) {
        std::fprintf(stderr, "ParticleSpawner template did not load\n");
        return 1;
    }
    std::printf("runtime ok\n");
    return 0;
}
