/*
 * Resets the engine, removes any scene loader and starts it before each test, then lets the test
 * advance it frame by frame; teardown restores time scale 1 and resets again.
 */
#pragma once
// A clean, started engine per test, stepped in whole frames.
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace RuntimeTest {

class EngineFrames : public testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::SceneManager::SetSceneLoader(nullptr);
        Engine::Host::Start();
    }
    void TearDown() override {
        Engine::Time::TimeScale(1.0f);
        Engine::Host::Reset();
    }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Host::Step(dt);
    }
};

}  // namespace RuntimeTest
