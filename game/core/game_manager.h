#pragma once
// The phase machine, the level's players and the per-frame rubbish culling around the player.
// Main thread only.
#include <cstdint>
#include <typeindex>
#include <vector>

#include "game/core/game_entity.h"
#include "game/core/game_phase_handler.h"
#include "game/core/game_state.h"
#include "platform/lang/collections.h"
#include "platform/math/vector2.h"

class Land;
class Player;

class GameManager : public GameEntity<GameManager> {
public:
    Engine::Ref<::Player> PlayerTemplate;
    Engine::Ref<::Land> LandTemplate;
    // The user's player; null until the level has created its players.
    Engine::Ref<::Player> Player;
    std::vector<Engine::Ref<::Player>> PlayerList;
    // Culling window around the player: X from x + ShowSizeH.x to x + ShowSizeH.y (inclusive),
    // Z from z + ShowSizeV.x to z + ShowSizeV.y (exclusive).
    Engine::Vector2 ShowSizeH;
    Engine::Vector2 ShowSizeV;
    Engine::Ref<Engine::Transform> PhaseHandler;
    GamePhaseType GamePhase = GamePhaseType::None;
    Engine::Ref<GamePhaseHandler> CurrentPhase;
    Engine::Dictionary<GamePhaseType, Engine::Ref<GamePhaseHandler>> PhaseDic;
    Engine::Dictionary<std::type_index, Engine::Ref<GamePhaseHandler>> PhaseTypeDic;
    std::vector<Engine::Ref<GamePhaseHandler>> PhaseList;
    Engine::Ref<GameState> State;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Exits the current phase (if any), then enters the next one; no guard against re-entry.
    void Enter(const Engine::Ref<GamePhaseHandler>& nextPhase, const GameArgs& args = {});
    // KeyNotFoundException for a type without handler, before the current phase is exited.
    void Enter(GamePhaseType gamePhaseType, const GameArgs& args = {});
    void Enter(std::type_index phaseType, const GameArgs& args = {});
    template <typename T>
    void Enter(const GameArgs& args = {}) {
        Enter(std::type_index(typeid(T)), args);
    }
    // The handler of class T, or null.
    template <typename T>
    Engine::Ref<T> Get() const {
        const Engine::Ref<GamePhaseHandler>* found = PhaseTypeDic.Find(std::type_index(typeid(T)));
        return found != nullptr ? found->template As<T>() : Engine::Ref<T>();
    }

    // Called by the level start once the environment is set.
    void Init() {}
    virtual void UpdateRubbish();

    // Counts every phase entry; a delayed entry compares it to learn whether another came first.
    int64_t PhaseEnterCount() const noexcept { return phaseEnterCount_; }

private:
    int64_t phaseEnterCount_ = 0;
};
