/*
 * Runs the game as one current phase at a time. Awake gathers the handlers from the PhaseHandler
 * object and indexes them by phase type and by class; Start begins the level. The Enter overloads
 * by type or class look the handler up and pass it to the one that switches. Update first shows or
 * hides rubbish around the player, then updates the current phase.
 */
#include "game/core/game_manager.h"

#include "framework/extension/ilist_extension.h"
#include "game/core/level_manager.h"
#include "game/player/player.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/time.h"

using Engine::Ref;

void GameManager::Awake() {
    GameEntity<GameManager>::Awake();
    Engine::Time::TimeScale(1.0f);
    GamePhase = GamePhaseType::None;
    CurrentPhase = nullptr;
    State = GetComponent<GameState>();
    PhaseList = PhaseHandler ? PhaseHandler->SceneObject()->GetComponents<GamePhaseHandler>()
                             : std::vector<Ref<GamePhaseHandler>>();
    // A second handler of one type or class raises the duplicate-key error out of creation.
    PhaseDic = Veko::Extension::IListExtension::ToDictionary(
        PhaseList, [](const Ref<GamePhaseHandler>& h) { return h->Type(); });
    // The typeid of the object gives its most derived class, so a lookup by a base class does not
    // find a derived handler.
    PhaseTypeDic = Veko::Extension::IListExtension::ToDictionary(
        PhaseList, [](const Ref<GamePhaseHandler>& h) { return std::type_index(typeid(*h)); });
}

void GameManager::Start() {
    LevelManager* level = Level();
    if (level == nullptr) throw Engine::NullReferenceException(Engine::String("GameManager starts the level, and no LevelManager is in the scene."));
    level->LevelStart();
}

void GameManager::Update() {
    UpdateRubbish();
    if (CurrentPhase) CurrentPhase->UpdateImpl();
}

void GameManager::Enter(const Ref<GamePhaseHandler>& nextPhase, const GameArgs& args) {
    if (!nextPhase) throw Engine::ArgumentNullException(Engine::String("nextPhase"));
    // Exit runs while the old phase is still current; the new one is stored and counted before its
    // Enter, so a nested call from there exits the right handler.
    if (CurrentPhase) CurrentPhase->Exit();
    GamePhase = nextPhase->Type();
    CurrentPhase = nextPhase;
    ++phaseEnterCount_;
    nextPhase->Enter(args);
}

void GameManager::Enter(GamePhaseType gamePhaseType, const GameArgs& args) { Enter(PhaseDic.At(gamePhaseType), args); }

void GameManager::Enter(std::type_index phaseType, const GameArgs& args) { Enter(PhaseTypeDic.At(phaseType), args); }

void GameManager::UpdateRubbish() {
    if (!Player) return;
    const Ref<::Level> level = CurrentLevel();
    if (!level) return;
    const Engine::Vector3 p = Player->Trans->Position();
    // The sizes are signed offsets: with the player at x 5 and ShowSizeH (-10, 12), the window
    // runs from -5 to 17.
    const float minX = p.X + ShowSizeH.X, maxX = p.X + ShowSizeH.Y;
    const float minZ = p.Z + ShowSizeV.X, maxZ = p.Z + ShowSizeV.Y;
    for (const Ref<Land>& land : level->LandList) {
        for (const Ref<Rubbish>& ref : land->RubbishList) {
            Rubbish& piece = *ref;
            const Engine::Vector3 at = piece.Trans->Position();
            const bool inside = minZ < at.Z && at.Z < maxZ && minX <= at.X && at.X <= maxX;
            // Show and Hide do nothing for a piece already in that state: skip the call.
            if (inside == piece.IsShow) continue;
            if (inside) {
                piece.Show();
            } else {
                piece.Hide();
            }
        }
    }
}
