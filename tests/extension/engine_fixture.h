/*
 * Resets and starts the engine before each test that derives from EngineFixture, and resets it
 * afterwards so that one test's state does not reach the next. Tests build their objects with
 * Make.
 */
#pragma once
// A clean, started engine per test; tests step frames with Step().
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/engine/time.h"

namespace ExtensionTest {

class Runner : public Engine::ScriptComponent {};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::Host::Start();
    }
    void TearDown() override { Engine::Host::Reset(); }

    static void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) Engine::Host::Step(dt);
    }
    // Returns the transform, not the object, so that the result can be passed straight in as the
    // next call's parent.
    static Engine::Ref<Engine::Transform> Make(const char* name, const Engine::Ref<Engine::Transform>& parent = nullptr) {
        Engine::Ref<Engine::SceneObject> o = Engine::SceneObject::Create(name);
        if (parent) o->Transform()->SetParent(parent, false);
        return o->Transform();
    }
};

}  // namespace ExtensionTest
