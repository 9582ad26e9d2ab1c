#include "game/core/game_manager.h"

#include "game/core/level_manager.h"
#include "game/player/player.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/time.h"

void GameManager::Awake() {
    GameEntity<GameManager>::Awake();
    Engine::Time::TimeScale(1.0f);
    GamePhase = GamePhaseType::None;
    CurrentPhase = nullptr;
    PhaseList.clear();
    PhaseDic.Clear();
    if (PhaseHandler) PhaseList = PhaseHandler->GetComponents<GamePhaseHandler>();
    for (const auto& phase : PhaseList) PhaseDic.Add(phase->Type(), phase);
}

void GameManager::Update() {
    UpdateRubbish();
    if (CurrentPhase) CurrentPhase->UpdateImpl();
}

void GameManager::Enter(const Engine::Ref<GamePhaseHandler>& nextPhase, const GameArgs& args) {
    if (CurrentPhase) CurrentPhase->Exit();
    GamePhase = nextPhase->Type();
    CurrentPhase = nextPhase;
    nextPhase->Enter(args);
}

void GameManager::Enter(GamePhaseType gamePhaseType, const GameArgs& args) {
    Enter(PhaseDic.At(gamePhaseType), args);
}

void GameManager::UpdateRubbish() {
    if (!Player) return;
    auto* manager = LevelManager::Ins.Get();
    if (manager == nullptr || !manager->Level) return;
    const Engine::Vector3 p = Player->Transform()->Position();
    for (const auto& land : manager->Level->LandList) {
        for (const auto& piece : land->RubbishList) {
            const Engine::Vector3 q = piece->Transform()->Position();
            if (p.Z + ShowSizeV.X < q.Z && q.Z < p.Z + ShowSizeV.Y && p.X + ShowSizeH.X <= q.X && q.X <= p.X + ShowSizeH.Y)
                piece->Show();
            else
                piece->Hide();
        }
    }
}
