#pragma once
// The phase machine, the players and the per-frame rubbish culling. Main thread only.
#include <cstdint>
#include <typeindex>
#include <vector>

#include "game/core/game_entity.h"
#include "game/core/game_phase_handler.h"
#include "platform/lang/collections.h"
#include "platform/math/vector2.h"

class Land;
class Player;

class GameManager : public GameEntity<GameManager> {
public:
    Engine::Ref<::Player> PlayerTemplate;
    Engine::Ref<::Land> LandTemplate;
    Engine::Ref<::Player> Player;
    std::vector<Engine::Ref<::Player>> PlayerList;
    Engine::Vector2 ShowSizeH;
    Engine::Vector2 ShowSizeV;
    Engine::Ref<Engine::Transform> PhaseHandler;
    GamePhaseType GamePhase = GamePhaseType::None;
    Engine::Ref<GamePhaseHandler> CurrentPhase;
    Engine::Dictionary<GamePhaseType, Engine::Ref<GamePhaseHandler>> PhaseDic;
    std::vector<Engine::Ref<GamePhaseHandler>> PhaseList;

    void Awake() override;
    void Update() override;

    void Enter(const Engine::Ref<GamePhaseHandler>& nextPhase, const GameArgs& args = {});
    void Enter(GamePhaseType gamePhaseType, const GameArgs& args = {});
    virtual void UpdateRubbish();
};
