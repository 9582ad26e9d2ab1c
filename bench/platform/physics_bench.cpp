// One physics step of a busy land: 500 rubbish pieces lying on the ground, the vehicle (a
// kinematic body) driving back and forth through them and 20 trigger items, each with a script
// that hears its triggers.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_receivers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

using namespace Engine;

namespace {

// Does almost nothing per callback, so the step's time shows the cost of delivering trigger events
// rather than of handling them.
class Counter : public ScriptComponent, public ITriggerReceiver {
public:
    int Calls = 0;
    void OnTriggerEnter(Collider*) override { ++Calls; }
    void OnTriggerStay(Collider*) override { ++Calls; }
    void OnTriggerExit(Collider*) override { ++Calls; }
};

Ref<SceneObject> Place(const char* name, Vector3 position) {
    auto o = SceneObject::Create(name);
    o->Transform()->Position(position);
    return o;
}

struct Land {
    Ref<Rigidbody> Vehicle;
    int Step = 0;

    // Builds the scene and lets it settle, all before timing. With sleeping set, the pieces keep
    // their default threshold; otherwise it is zeroed so they stay active.
    explicit Land(bool sleeping) {
        Host::Reset();
        SceneManager::CreateScene("Land");
        // The ground is 1 high and centred at -0.5, so its top is at y = 0. Pieces 0.3 high
        // centred at 0.15 therefore start exactly on it.
        Place("Ground", Vector3(0, -0.5f, 0))->AddComponent<BoxCollider>()->Size(Vector3(60, 1, 60));
        for (int i = 0; i < 500; ++i) {
            // A grid of 23 columns, 2 apart: piece 24 is in column 1 of row 1, at x = -20 and z =
            // -20.
            const float x = -22.0f + 2.0f * float(i % 23), z = -22.0f + 2.0f * float(i / 23);
            auto piece = Place("Rubbish", Vector3(x, 0.15f, z));
            piece->AddComponent<BoxCollider>()->Size(Vector3(0.3f, 0.3f, 0.3f));
            auto rb = piece->AddComponent<Rigidbody>();
            if (!sleeping) rb->SleepThreshold(0.0f);
        }
        for (int i = 0; i < 20; ++i) {
            // Steps x from -19 to 19 while z cycles through -16, -8, 0, 8 and 16.
            auto item = Place("Item", Vector3(-19.0f + 2.0f * float(i), 0.5f, float(i % 5) * 8.0f - 16.0f));
            auto trigger = item->AddComponent<BoxCollider>();
            trigger->Size(Vector3(3, 1, 3));
            trigger->IsTrigger(true);
            item->AddComponent<Counter>();
        }
        // The box is 2 deep around z = 1, so its path spans z from 0 to 2 and meets the piece rows
        // at both edges.
        auto vehicle = Place("Vehicle", Vector3(-20, 0.5f, 1));
        vehicle->AddComponent<BoxCollider>()->Size(Vector3(1.5f, 1, 2));
        auto cleaner = Place("Cleaner", Vector3(-20, 0.5f, 2.5f));
        // Keeps the world position, so the sensor stays 1.5 units from the vehicle along z and
        // travels with it.
        cleaner->Transform()->SetParent(vehicle->Transform(), true);
        auto sensor = cleaner->AddComponent<SphereCollider>();
        sensor->IsTrigger(true);
        cleaner->AddComponent<Counter>();
        Vehicle = vehicle->AddComponent<Rigidbody>();
        Vehicle->IsKinematic(true);
        // 300 steps of 0.02 are 6 simulated seconds.
        for (int i = 0; i < 300; ++i) Physics::Simulate(0.02f);  // settle
    }
    void Drive() {
        // Back and forth along x at 5 units per second.
        const float t = float(Step++) * 0.02f;
        // The sine sweeps x between -20 and 20. Its speed peaks at 20 * 0.25 = 5 in the middle and
        // falls to zero at the ends; a full cycle takes about 1257 steps.
        Vehicle->MovePosition(Vector3(20.0f * std::sin(t * 0.25f), 0.5f, 1));
        Physics::Simulate(0.02f);
    }
};

// Argument 1 leaves the pieces free to sleep and 0 keeps them awake, so the two results show what
// resting bodies save.
void BM_BusyLandStep(benchmark::State& state) {
    Land land(state.range(0) != 0);
    for (auto _ : state) land.Drive();
    state.SetLabel(state.range(0) != 0 ? "resting pieces asleep" : "pieces kept awake");
    Host::Reset();
}
BENCHMARK(BM_BusyLandStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
