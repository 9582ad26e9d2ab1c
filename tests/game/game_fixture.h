/*
 * Resets the engine both before and after a test, so a test does not depend on how the previous
 * one ended. The tween manager's quitting flag is cleared after each reset, and a derived fixture
 * has to call this SetUp before it makes objects.
 */
#pragma once
// A clean, started engine per test; frames are stepped with Step().
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "tween/engine/swoop_manager.h"

namespace GameTest {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Engine::Host::Start();
        // Lets a long step through whole: any dt up to 100 s stays below this limit.
        Engine::Time::MaximumDeltaTime(100.0f);
    }
    void TearDown() override {
        Engine::Host::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
    }

    static void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) Engine::Host::Step(dt);
    }
    static Engine::Ref<Engine::SceneObject> Make(const char* name,
                                                 const Engine::Ref<Engine::SceneObject>& parent = nullptr) {
        Engine::Ref<Engine::SceneObject> o = Engine::SceneObject::Create(name);
        if (parent) o->Transform()->SetParent(parent->Transform(), false);
        return o;
    }
};

}  // namespace GameTest
