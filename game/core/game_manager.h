#pragma once
// Stand-in: the game manager's phase, its player and the phase change, as the UI uses them.
#include <typeindex>
#include <vector>

#include "game/core/game_entity.h"
#include "game/core/game_phase_handler.h"
#include "platform/lang/collections.h"

class Player;

class GameManager : public GameEntity<GameManager> {
public:
    Engine::Ref<::Player> Player;
    Engine::Ref<Engine::Transform> PhaseHandler;
    GamePhaseType GamePhase = GamePhaseType::None;
    Engine::Ref<GamePhaseHandler> CurrentPhase;
    Engine::Dictionary<std::type_index, Engine::Ref<GamePhaseHandler>> PhaseTypeDic;

    void Awake() override {
        GameEntity<GameManager>::Awake();
        if (!PhaseHandler) return;
        for (const auto& handler : PhaseHandler->SceneObject()->GetComponents<GamePhaseHandler>())
            PhaseTypeDic.Add(std::type_index(typeid(*handler)), handler);
    }
    void Enter(const Engine::Ref<GamePhaseHandler>& nextPhase, const GameArgs& args = {}) {
        if (CurrentPhase) CurrentPhase->Exit();
        GamePhase = nextPhase->Type();
        CurrentPhase = nextPhase;
        nextPhase->Enter(args);
    }
    template <typename T>
    void Enter(const GameArgs& args = {}) {
        Enter(PhaseTypeDic[std::type_index(typeid(T))], args);
    }
};
