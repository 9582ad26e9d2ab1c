/*
 * Replaces the running level with another one. LevelStart empties both pools, takes a template
 * from RandList or from a numbered path, spawns it, and hands over to the Ready phase. NextLevel
 * moves the saved counter on first and then takes the same route. The saved LevelIndex and
 * RandLevelIndex drive the choice, so a second LevelStart with the same counters and settings
 * brings back the same level. RandRow and InitEnvironment are the steps that cope with lists too
 * short for the saved values.
 */
#include "game/core/level_manager.h"

#include <cstdio>

#include "framework/runtime/util/rand_util.h"
#include "game/core/game_manager.h"
#include "game/core/game_ready.h"
#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "game/ui/ui_controller.h"
#include "game/world/level.h"
#include "platform/engine/resources.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/format.h"
#include "platform/lang/log.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

using Engine::Ref;
using Engine::String;

// The width pads but never cuts: 7 gives "Level/Level_07" and 123 gives "Level/Level_123". Sixteen
// chars hold the longest int32_t, eleven characters with its sign, and the terminator.
String LevelManager::LevelPath(int32_t levelNumber) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", levelNumber);
    return String("Level/Level_") + digits;
}

// The result is a usable index into RandList, or the call throws. A saved row 7 with five entries
// is drawn again; the same row with an empty list ends in the exception.
int32_t LevelManager::RandRow() {
    SaveManager* save = Save();
    const auto count = static_cast<int32_t>(RandList.size());
    int32_t row = save->RandLevelIndex.Value();
    if (count > 0 && (row < 0 || row >= count)) {
        // The list was shortened since the row was drawn: every start would fail.
        const int32_t drawn = Veko::Util::RandUtil::RandInt(0, count);
        Warning(String::Format("RandLevelIndex {0} lies outside the {1} random levels; row {2} is played instead.", row,
                               count, drawn));
        // Storing the drawn row makes the next start play the same level instead of drawing and
        // warning once more.
        save->RandLevelIndex.Value(drawn);
        row = drawn;
    }
    // An empty list lands here, because the redraw above needs at least one entry and no row is
    // below a count of 0.
    if (row < 0 || row >= count)
        throw Engine::ArgumentOutOfRangeException(String("RandLevelIndex"),
                                                  String("RandList holds no row ") + String::Format("{0}", row) + ".");
    return row;
}

// The old level is gone before the new template is looked up, so when no template is found the
// exception leaves the game without a level.
void LevelManager::LevelStart() {
    UI()->HideAllWindow();
    GamePool().DeSpawnAll();
    EffectPool().DeSpawnAll();
    SaveManager* save = Save();
    int32_t n = save->LevelIndex.Value();
    if (Level) {
        GamePool().DeSpawn(Level);
        // Cleared at once, so an exception further down leaves no reference to a level already
        // given back to the pool.
        Level = nullptr;
    }
    Ref<::Level> levelTemplate;
    // Both tests are needed: with StartRandIndex at -1 the first is true for any valid saved
    // level, and the second keeps the random list off. With 11, level 10 still loads by path and
    // level 11 takes a random row.
    if (n >= StartRandIndex && StartRandIndex >= 1) levelTemplate = RandList[static_cast<size_t>(RandRow())];
    // The random list wins over the test number.
    if (TestLevelIndex >= 1) n = TestLevelIndex;
    // From here n serves the path alone. A test number therefore changes the template but not the
    // environment, which follows the saved LevelIndex.
    if (!levelTemplate) {
        const String path = LevelPath(n);
        levelTemplate = Engine::Resources::Load<::Level>(path);
        if (!levelTemplate) throw Engine::ArgumentNullException(path, String("No level template at \"") + path + "\".");
    }
    Level = GamePool().Spawn(levelTemplate, nullptr, Engine::Vector3::Zero());
    Level->Trans->SetParent(nullptr);
    Level->Init();
    // This runs after the spawn so that tagged roads belonging to the new level are found and get
    // their material.
    InitEnvironment();
    Game()->Init();
    // Ready comes last because its Enter registers the loading steps of the current level, which
    // must be spawned and initialised by then.
    Game()->Enter<GameReady>();
}

// The counter is raised before the random test, so the test sees the level about to be played:
// with StartRandIndex 11 and a saved 10, the counter becomes 11 and a row is drawn for it.
void LevelManager::NextLevel() {
    SaveManager* save = Save();
    ++save->LevelIndex;
    // The draw sits here and not in LevelStart, so that starting the same level again keeps its
    // row.
    if (save->LevelIndex.Value() >= StartRandIndex && StartRandIndex >= 1)
        save->RandLevelIndex.Value(Veko::Util::RandUtil::RandInt(0, static_cast<int32_t>(RandList.size())));
    LevelStart();
}

// The old background goes first, even when the saved level has no environment; fog, skybox and
// road materials then stay as the previous level left them.
void LevelManager::InitEnvironment() {
    if (Background) {
        Engine::Object::Destroy(Background);
        Background = nullptr;
    }
    const Ref<EnvironmentSetting> setting = GetSetting<EnvironmentSetting>();
    const EnvironmentData* env = setting->CurrentEnvironment();
    if (env == nullptr) return;
    Engine::RenderSettings::FogColor(env->FogColor);
    Engine::RenderSettings::Skybox(env->Skybox);
    for (const Ref<Engine::SceneObject>& road : Engine::SceneObject::FindSceneObjectsWithTag(RoadTag)) {
        // Inactive roads keep their material, and tagged objects without a renderer are passed
        // over.
        if (!road->ActiveInHierarchy()) continue;
        if (const Ref<Engine::Renderer> renderer = road->GetComponent<Engine::Renderer>()) renderer->Material(env->RoadMat);
    }
    // The copy takes the template's own position and rotation, and is held in Background so that
    // the next call can destroy it.
    if (env->Background) {
        const Ref<Engine::Transform> pose = env->Background->Transform();
        Background = Engine::Object::Instantiate(env->Background, pose->Position(), pose->Rotation());
    }
}
