/*
 * Checks how the camera manager chooses among keyed virtual cameras. Activating the manager
 * publishes it as Ins and switches to the default key; each later Switch turns on the entries with
 * the given key, turns the others off and passes on the follow and look-at targets. The tests read
 * the result from the camera objects' active flags, the current key and entry, and the current
 * camera's targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/camera_manager.h"
#include "game_fixture.h"

namespace {

using Engine::Ref;

class CameraManagerTest : public GameTest::GameFixture {
protected:
    // Entries by key in order; the manager is created inactive so fields are set before Awake.
    Ref<CameraManager> MakeManager(const std::vector<const char*>& keys, const char* defaultKey) {
        auto root = Make("Cameras");
        root->SetActive(false);
        auto manager = root->AddComponent<CameraManager>();
        for (const char* key : keys) {
            auto entry = std::make_shared<CameraData>();
            entry->Key = key;
            entry->Camera = Make(key, root)->AddComponent<Engine::VirtualCamera>();
            manager->Cameras.push_back(entry);
        }
        manager->DefaultCamera = defaultKey;
        // Activation is the step that makes the manager switch to its default, so the entries and
        // the default key must be complete by now.
        root->SetActive(true);
        return manager;
    }
    // Gives one digit per entry in list order, 1 for on. It reads each object's own flag, so the
    // state of the root above does not affect it.
    static std::string Active(const Ref<CameraManager>& m) {
        std::string out;
        for (const auto& e : m->Cameras) out += e->Camera->SceneObject()->ActiveSelf() ? "1" : "0";
        return out;
    }
};

TEST_F(CameraManagerTest, CreationSwitchesToTheDefault) {
    auto m = MakeManager({"Ready", "Game", "Finish"}, "Ready");
    EXPECT_EQ(CameraManager::Ins, m);
    EXPECT_EQ(m->CurrentKey, Engine::String("Ready"));
    EXPECT_EQ(m->Current, m->Cameras[0]);
    EXPECT_EQ(Active(m), "100");
}

TEST_F(CameraManagerTest, SwitchSequences) {
    struct Step {
        const char* key;
        const char* follow;  // name of a target object, or null
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string active;
        const char* currentKey;
        int current;            // index into the entries
        const char* following;  // follow target of Current's camera
    };
    // Targets travel with the switch. In the fourth row Game receives P1, Finish is given none and
    // inherits P1, and going back to Game with none still leaves P1. A repeated current key
    // returns early in effect: P2 is not taken over.
    const std::vector<Case> cases = {
        {"switch hands the target over", {{"Game", "P1"}}, "010", "Game", 1, "P1"},
        {"the current key keeps its old target", {{"Game", "P1"}, {"Game", "P2"}}, "010", "Game", 1, "P1"},
        {"an unknown key changes nothing", {{"Game", "P1"}, {"Nope", "P2"}}, "010", "Game", 1, "P1"},
        {"follow none keeps the previous target", {{"Game", "P1"}, {"Finish", nullptr}, {"Game", nullptr}},
         "010", "Game", 1, "P1"},
        {"duplicate keys are both on, the later current", {{"Finish", "P1"}}, "0011", "Finish", 3, "P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new manager, so no target is left from the one before. Finish appears
        // twice to cover duplicate keys.
        auto m = MakeManager({"Ready", "Game", "Finish", "Finish"}, "Ready");
        auto p1 = Make("P1")->Transform();
        auto p2 = Make("P2")->Transform();
        for (const Step& s : c.steps) {
            Ref<Engine::Transform> target;
            if (s.follow != nullptr) target = std::string(s.follow) == "P1" ? p1 : p2;
            // The same object is passed as follow and look-at target, which is why the two can be
            // compared with each other below.
            m->Switch(s.key, target, target);
        }
        // Three-digit expectations are filled up with zeros to the four entries, so "010" means
        // "0100".
        EXPECT_EQ(Active(m), c.active + std::string(4 - c.active.size(), '0'));
        EXPECT_EQ(m->CurrentKey, Engine::String(c.currentKey));
        EXPECT_EQ(m->Current, m->Cameras[c.current]);
        ASSERT_TRUE(m->Current->Camera->Follow());
        EXPECT_EQ(m->Current->Camera->Follow()->SceneObject()->Name(), Engine::String(c.following));
        EXPECT_EQ(m->Current->Camera->LookAt(), m->Current->Camera->Follow());
        // Switches the finished manager off before the next case creates another one.
        m->SceneObject()->SetActive(false);
    }
}

TEST_F(CameraManagerTest, MainCameraIsTheManagersCamera) {
    auto m = MakeManager({"Ready"}, "Ready");
    // A manager without a camera assigned gives an empty result, not an error. The field is read
    // at the time of the call, so assigning it afterwards is enough.
    EXPECT_FALSE(GameEntity<>::MainCamera());
    m->Camera = Make("Main")->AddComponent<Engine::Camera>();
    EXPECT_EQ(GameEntity<>::MainCamera(), m->Camera);
    // An unknown key yields null, so callers have to check before using the result.
    EXPECT_EQ(m->GetCamera("Nope"), nullptr);
}

}  // namespace
