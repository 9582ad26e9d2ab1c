/*
 * Builds the scene while it is inactive, switches it on so the components wake with their fields
 * set, then adds a level with two lands. A test next calls SpawnPlayer, and EnterGaming if it
 * needs the running phase, and moves time on with Physics. The managers, the level and the player
 * template are kept in members that tests read and change directly. Saved data and preferences
 * outlive a single test, so they are cleared both before and after it.
 */
#pragma once
// A small game around one player: the save record, layers, a game manager with the play, win
// and lose phases, a level with lands (20 x 20, along -Z) and a player built from a template
// with a forklift model whose box anchor holds the cleaner trigger and the stack.
#include <gtest/gtest.h>

#include <vector>

#include "framework/data/persistent/save_data.h"
#include "framework/runtime/physics/collider_listener.h"
#include "game/core/camera_manager.h"
#include "game/core/game_lose.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/core/game_state.h"
#include "game/core/game_win.h"
#include "game/core/layer_setting.h"
#include "game/core/level_manager.h"
#include "game/core/save_manager.h"
#include "game/player/forklift.h"
#include "game/player/player.h"
#include "game/player/player_ai.h"
#include "game/player/player_buff.h"
#include "game/player/player_control_omnidirectional.h"
#include "game/player/player_health.h"
#include "game/player/player_move.h"
#include "game/player/player_render.h"
#include "game/player/player_state.h"
#include "game/player/stack_list.h"
#include "game/world/land.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_win.h"
#include "game/world/level.h"
#include "platform/vcam/virtual_camera.h"
#include "tests/game/game_fixture.h"
#include "platform/engine/object.h"
#include "platform/engine/preferences.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace PlayerTest {

// These are layer indices, not masks. Objects take the index as it is, while LayerSetting takes it
// shifted, so layer 8 becomes the mask 1 << 8 = 256.
constexpr int32_t kPlayerLayer = 8;
constexpr int32_t kRubbishLayer = 11;
constexpr int32_t kRecycleLayer = 12;
constexpr int32_t kCleanerLayer = 13;
// Used both as the fixed time step and as the length of a host step, so that one call to
// Host::Step runs one physics step.
constexpr float kStep = 0.02f;

class PlayerFixture : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Must come before the SaveManager is added and woken, or it could pick up a record left
        // by an earlier test.
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
        Engine::Time::FixedDeltaTime(kStep);

        // Built inactive, so every field is set before the creation steps run.
        auto scene = Make("Scene");
        scene->SetActive(false);
        save = Make("Save", scene)->AddComponent<SaveManager>();
        layers = Make("Layers", scene)->AddComponent<LayerSetting>();
        layers->Player = Engine::LayerMask(1 << kPlayerLayer);
        layers->Rubbish = Engine::LayerMask(1 << kRubbishLayer);
        layers->RubbishRecycle = Engine::LayerMask(1 << kRecycleLayer);

        auto rig = Make("Cameras", scene);
        auto cameras = rig->AddComponent<CameraManager>();
        for (const char* key : {"Ready", "Game", "Finish"}) {
            auto entry = std::make_shared<CameraData>();
            entry->Key = key;
            entry->Camera = Make(key, rig)->AddComponent<Engine::VirtualCamera>();
            cameras->Cameras.push_back(entry);
        }
        auto canvas = Make("Canvas", scene);
        canvas->AddComponent<UIController>();
        Make("UIWin", canvas)->AddComponent<UIWin>();
        Make("UILose", canvas)->AddComponent<UILose>();

        auto gameObject = Make("Game", scene);
        auto phases = Make("Phases", gameObject);
        phases->AddComponent<GamePlay>();
        phases->AddComponent<GameWin>();
        phases->AddComponent<GameLose>();
        gameObject->AddComponent<GameState>();
        game = gameObject->AddComponent<GameManager>();
        // The phases sit on a child object of their own, and the manager reaches them through this
        // transform. It has to be set before the scene is switched on.
        game->PhaseHandler = phases->Transform();
        // The level is made here by hand: no level start, no per-frame pass.
        game->Enabled(false);

        levels = Make("LevelManager", scene)->AddComponent<LevelManager>();
        scene->SetActive(true);
        // AddLand finds its parent through levels->Level, so the level must be assigned before the
        // first land is added.
        levels->Level = Make("Level")->AddComponent<Level>();
        // Two lands are needed for driving: ClampInArea throws when the list holds a single one.
        AddLand();
        AddLand();
    }
    void TearDown() override {
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        GameFixture::TearDown();
    }

    // Each step is 0.02 s, so Physics(50) is one second of game time.
    static void Physics(int steps = 1) {
        for (int i = 0; i < steps; ++i) Engine::Host::Step(kStep);
    }
    Engine::Ref<Level> CurrentLevel() const { return levels->Level; }

    Engine::Ref<Land> AddLand() {
        auto land = Make("Land", CurrentLevel()->SceneObject())->AddComponent<Land>();
        land->Enabled(false);  // no trucks here: the lands only bound the drive
        land->Size = Engine::Vector3(20, 0, 20);
        // The count is read before the land is added, so the centres fall at Z 0, -20, -40 and so
        // on. With a size of 20 the first land covers Z 10 to -10 and the second -10 to -30, edge
        // to edge.
        land->Position(Engine::Vector3(0, 0, -20.0f * static_cast<float>(CurrentLevel()->LandList.size())));
        CurrentLevel()->LandList.push_back(land);
        return land;
    }

    // The forklift model: box anchor ahead of the body, cleaner trigger and stack beside the box.
    Engine::Ref<Engine::SceneObject> ForkliftTemplate() {
        auto model = Engine::SceneObject::CreateTemplate("Forklift");
        auto anchor = Child(model, "BoxTrans", Engine::Vector3(0, 0.5f, 0.6f));
        auto forklift = model->AddComponent<Forklift>();
        forklift->BoxTrans = anchor->Transform();
        forklift->SpawnBox = true;
        // The trigger's centre is 0.6 + 0.6 = 1.2 ahead of the model and its half depth is 0.6, so
        // it reaches from 0.6 to 1.8. It begins where the player's own collider, 1.2 long, ends.
        // Cleaner and stack hang on the anchor and not on the box, so they survive a change of
        // box.
        auto cleaner = Child(anchor, "Cleaner", Engine::Vector3(0, 0, 0.6f));
        cleaner->Layer(kCleanerLayer);
        auto trigger = cleaner->AddComponent<Engine::BoxCollider>();
        trigger->IsTrigger(true);
        trigger->Size(Engine::Vector3(1.6f, 1, 1.2f));
        cleaner->AddComponent<Veko::Physics::ColliderListener>();
        auto stack = Child(anchor, "Stack", Engine::Vector3(0, 0.2f, 0))->AddComponent<StackList>();
        stack->Grid = Engine::Vector2Int(2, 2);
        stack->Size = Engine::Vector3(0.6f, 0.4f, 0.6f);
        return model;
    }

    Engine::Ref<Engine::SceneObject> PlayerTemplate(const Engine::Ref<Engine::SceneObject>& model) {
        auto t = Engine::SceneObject::CreateTemplate("Player");
        t->Layer(kPlayerLayer);
        // Placed 0.3 off centre on purpose, so a test can see Init move it back to 0.
        auto renderTrans = Child(t, "RenderTrans", Engine::Vector3(0.3f, 0, 0));
        t->AddComponent<Player>();
        t->AddComponent<PlayerControlOmnidirectional>();
        auto move = t->AddComponent<PlayerMove>();
        // At 6 units per second the player covers 0.12 in one step of 0.02 s, the figure the drag
        // tests count with.
        move->RunSpeed = 6;
        move->RotateSpeed = 10;
        t->AddComponent<PlayerBuff>();
        t->AddComponent<PlayerState>();
        t->AddComponent<PlayerAi>();
        t->AddComponent<PlayerHealth>();
        auto render = t->AddComponent<PlayerRender>();
        render->RenderTrans = renderTrans->Transform();
        render->DefaultTemplate = model;
        auto body = t->AddComponent<Engine::Rigidbody>();
        // Kinematic, so forces and gravity leave the body alone and the move part decides where it
        // goes.
        body->IsKinematic(true);
        t->AddComponent<Engine::BoxCollider>()->Size(Engine::Vector3(1, 1, 1.2f));
        return t;
    }

    // Spawned as the level does: the user's player, initialised.
    Engine::Ref<Player> SpawnPlayer(bool init = true) {
        // The template is built on first use and then kept. A test that assigns playerTemplate
        // beforehand gets its own template spawned instead. With init false the caller can inspect
        // or change the parts first and must call Init itself.
        if (!playerTemplate) playerTemplate = PlayerTemplate(ForkliftTemplate());
        auto player = GameEntity<>::GamePool().Spawn<Player>(playerTemplate, CurrentLevel()->Trans, Engine::Vector3());
        player->State->IsPlayer = true;
        game->Player = player;
        // The list is replaced, not extended, so after a second spawn the game knows only the
        // newest player.
        game->PlayerList = {player};
        if (init) player->Init();
        return player;
    }

    void EnterGaming() { game->Enter<GamePlay>(); }

    static Engine::Ref<Engine::SceneObject> Child(const Engine::Ref<Engine::SceneObject>& parent, const char* name,
                                                  Engine::Vector3 localPosition) {
        // A child of a template must be a template too, so the kind follows the parent. The
        // position is set after parenting and is therefore relative to the parent.
        auto child = parent->IsTemplate() ? Engine::SceneObject::CreateTemplate(name) : Engine::SceneObject::Create(name);
        child->Transform()->SetParent(parent->Transform(), false);
        child->Transform()->LocalPosition(localPosition);
        return child;
    }

    Engine::Ref<SaveManager> save;
    Engine::Ref<LayerSetting> layers;
    Engine::Ref<GameManager> game;
    Engine::Ref<LevelManager> levels;
    Engine::Ref<Engine::SceneObject> playerTemplate;
};

}  // namespace PlayerTest
