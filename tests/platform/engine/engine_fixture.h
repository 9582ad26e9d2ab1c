/*
 * Gives engine tests a clean host and a shared journal of script hooks. A Recorder on a scene
 * object appends "<name>.<Hook>" as the host calls it, and a test takes the entries to compare
 * their order.
 */
#pragma once
// Shared fixture for engine tests: a clean engine per test and a script that records its hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/engine/time.h"

namespace EngineTest {

// Being inline with a static local, this yields one journal for the whole program, even when
// several test files include the header.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes "<name>.<Hook>" for every hook.
class Recorder : public Engine::ScriptComponent {
public:
    std::string Label() const { return SceneObject()->Name().ToUtf8(); }
    void Awake() override { Journal().push_back(Label() + ".Awake"); }
    void OnEnable() override { Journal().push_back(Label() + ".OnEnable"); }
    void Start() override { Journal().push_back(Label() + ".Start"); }
    void Update() override { Journal().push_back(Label() + ".Update"); }
    void LateUpdate() override { Journal().push_back(Label() + ".LateUpdate"); }
    void FixedUpdate() override { Journal().push_back(Label() + ".FixedUpdate"); }
    void OnDisable() override { Journal().push_back(Label() + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(Label() + ".OnDestroy"); }
    void OnApplicationQuit() override { Journal().push_back(Label() + ".OnApplicationQuit"); }
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::SceneManager::SetSceneLoader(nullptr);
        Journal().clear();
    }
    void TearDown() override {
        // The host is reset first, so entries written by hooks during the reset are cleared with
        // the rest.
        Engine::Host::Reset();
        Engine::SceneManager::SetSceneLoader(nullptr);
        Journal().clear();
    }
    // Empties the journal as it returns it, so each call gives just the entries since the last
    // one.
    static std::vector<std::string> TakeJournal() {
        auto out = Journal();
        Journal().clear();
        return out;
    }
};

}  // namespace EngineTest
