// The game program. It grows with the engine: for now it boots the engine stand-in, loads the
// start scene from the assets and runs it for a number of frames, then says what happened.
//   veko_game [--frames N] [--seed S] [--realtime]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/boot_driver.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"
#include "platform/math/global_random.h"
#include "uisupport/binding/bind_updater.h"

int main(int argc, char** argv) {
    int frames = 300;
    bool realtime = false;
    int32_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            seed = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--realtime")) {
            realtime = true;
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--seed S] [--realtime]\n", argv[0]);
            return 2;
        }
    }
    try {
        Engine::GlobalRandom::InitState(seed);
        Engine::Resources::InstallSceneLoader();
        // The hidden binding updater exists in every run, so authored binders poll from frame one.
        Veko::DataBinding::BindUpdater::Init();
        Engine::Host::Start("Scenes/Start");
        auto vehicle = Engine::SceneObject::Find("Vehicle");
        if (!vehicle) {
            std::fprintf(stderr, "Veko: the start scene has no Vehicle\n");
            return 1;
        }
        auto driver = vehicle->GetComponent<BootDriver>();
        // Read after every frame: at quit the scene is torn down.
        int32_t frameCount = 0, updates = 0;
        float gameTime = 0;
        Engine::Vector3 position;
        Engine::Host::AddHook(Engine::HostPhase::PostFrame, [&] {
            frameCount = Engine::Time::FrameCount();
            gameTime = Engine::Time::Time();
            updates = driver ? driver->Updates : 0;
            if (vehicle) position = vehicle->Transform()->Position();
            if (realtime && frameCount >= frames) Engine::Host::Quit();
        });
        if (realtime) {
            Engine::Host::Run();
        } else {
            for (int i = 0; i < frames; ++i) Engine::Host::Step(1.0f / 60.0f);
            Engine::Host::Quit();
        }
        std::printf("Veko: ran scene \"Scenes/Start\" for %d frames (%.2f s of game time)\n", frameCount, gameTime);
        std::printf("Veko: the vehicle updated %d times and stands at (%.2f, %.2f, %.2f)\n", updates,
                    position.X, position.Y, position.Z);
        std::printf("Veko: no game yet beyond the engine; the game's levels arrive with the game module.\n");
        return 0;
    } catch (const Engine::Exception& e) {
        std::fprintf(stderr, "Veko: %s: %s\n", e.TypeName(), e.what());
        return 1;
    }
}
