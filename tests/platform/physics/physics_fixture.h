/*
 * Gives a physics test a freshly reset engine, lets it build a scene in code and then advances
 * time by hand. The builders stack up: Object places and layers a scene object, Box adds a
 * collider to it, and DynamicBox adds a body to that, so the pose is set before the first
 * component exists. Simulated time moves on through Steps, which leaves the test to decide how
 * many fixed steps lie between two checks. The recorder is a component that turns the callbacks of
 * its object into text a test can count.
 */
#pragma once
// Shared fixture for physics tests: a clean engine per test, hand-stepped fixed steps, builders
// for bodies and colliders and a script that records its physics callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_receivers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace PhysicsTest {

constexpr float kStep = 0.02f;

// Writes "<Kind>:<other object>" for every callback, and the delta time it saw.
class Recorder : public Engine::ScriptComponent, public Engine::ITriggerReceiver, public Engine::ICollisionReceiver {
public:
    std::vector<std::string> Log;
    std::vector<float> DeltaTimes;
    // Filled by collision callbacks alone, so its indices drift from those of Log and DeltaTimes
    // once trigger callbacks are mixed in.
    std::vector<Engine::Collision> Collisions;

    void OnTriggerEnter(Engine::Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Engine::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Engine::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Engine::Collision& c) override { Note("CollisionExit", c); }

    int Count(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 matches at the start of an entry: "TriggerEnter" counts the event
        // for any other object, "TriggerEnter:Box" narrows it to names that begin with Box.
        for (const auto& e : Log) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    void Clear() {
        Log.clear();
        DeltaTimes.clear();
        Collisions.clear();
    }

private:
    void Note(const char* kind, Engine::Collider* other) {
        Log.push_back(std::string(kind) + ":" + other->SceneObject()->Name().ToUtf8());
        DeltaTimes.push_back(Engine::Time::DeltaTime());
    }
    void Note(const char* kind, const Engine::Collision& c) {
        Log.push_back(std::string(kind) + ":" + c.Collider->SceneObject()->Name().ToUtf8());
        DeltaTimes.push_back(Engine::Time::DeltaTime());
        Collisions.push_back(c);
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::SceneManager::SetSceneLoader(nullptr);
        // Must equal the frame length that Steps passes; at half this value a frame would hold two
        // fixed steps.
        Engine::Time::FixedDeltaTime(kStep);
    }
    void TearDown() override { Engine::Host::Reset(); }

    // Frames of exactly one fixed step each.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Host::Step(kStep);
    }

    static Engine::Ref<Engine::SceneObject> Object(const char* name, Engine::Vector3 position, int32_t layer = 0) {
        auto o = Engine::SceneObject::Create(name);
        o->Layer(layer);
        o->Transform()->Position(position);
        return o;
    }
    static Engine::Ref<Engine::BoxCollider> Box(const char* name, Engine::Vector3 position, Engine::Vector3 size,
                                                int32_t layer = 0) {
        auto box = Object(name, position, layer)->AddComponent<Engine::BoxCollider>();
        box->Size(size);
        return box;
    }
    // The ground: a static box whose top face is at y = 0.
    static Engine::Ref<Engine::BoxCollider> Floor(int32_t layer = 0) {
        // Height 1 around y = -0.5 spans -1 to 0, so a unit cube at rest on it has its centre at y
        // = 0.5.
        return Box("Floor", Engine::Vector3(0, -0.5f, 0), Engine::Vector3(40, 1, 40), layer);
    }
    static Engine::Ref<Engine::Rigidbody> DynamicBox(const char* name, Engine::Vector3 position, int32_t layer = 0) {
        auto box = Box(name, position, Engine::Vector3(1, 1, 1), layer);
        return box->SceneObject()->AddComponent<Engine::Rigidbody>();
    }
};

}  // namespace PhysicsTest
