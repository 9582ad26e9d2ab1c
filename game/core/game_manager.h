#pragma once
// The phase machine, the players and the per-frame rubbish culling. Main thread only.
#include <cstdint>
#include <typeindex>
#include <vector>

#include <rttr/variant.h>

#include "game/core/game_entity.h"
#include "platform/lang/collections.h"
#include "platform/math/vector2.h"

class Land;
class Player;

enum class GamePhaseType : int32_t {
    None = -1,
    Ready = 0,
    Start = 1,
    Gaming = 2,
    Pause = 3,
    Win = 4,
    Lose = 5,
    Endless = 6,
    Reward = 7,
};

enum class GameEvent : int32_t {
    Ready = 0,
    Start = 1,
    Pause = 2,
    Win = 3,
    Lose = 4,
    UpgradeBox = 5,
};

class GamePhaseHandler : public GameEntity<GamePhaseHandler> {
public:
    virtual GamePhaseType Type() const = 0;
    virtual void Enter(const std::vector<rttr::variant>& args) { (void)args; }
    virtual void UpdateImpl() {}
    virtual void Exit() {}
};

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

    void Enter(const Engine::Ref<GamePhaseHandler>& nextPhase, const std::vector<rttr::variant>& args);
    void Enter(GamePhaseType gamePhaseType, const std::vector<rttr::variant>& args);
    virtual void UpdateRubbish();
};
