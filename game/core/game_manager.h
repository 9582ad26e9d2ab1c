#pragma once
// The game's phase machine and its players.
#include <cstdint>
#include <typeindex>
#include <vector>

#include "game/core/game_entity.h"
#include "game/core/game_phase_handler.h"
#include "platform/lang/collections.h"
#include "platform/math/vector2.h"

class Player;
class Land;

enum class GameEvent : int32_t { Ready = 0, Start = 1, Pause = 2, Win = 3, Lose = 4, UpgradeBox = 5 };
enum class GameResult : int32_t { None = -1, Win = 1, Lose = 2 };

class GameManager : public GameEntity<GameManager> {
public:
    Engine::Ref<::Player> PlayerTemplate;
    Engine::Ref<Land> LandTemplate;
    Engine::Ref<::Player> Player;
    std::vector<Engine::Ref<::Player>> PlayerList;
    Engine::Vector2 ShowSizeH;
    Engine::Vector2 ShowSizeV;
    Engine::Ref<Engine::Transform> PhaseHandler;
    GamePhaseType GamePhase = GamePhaseType::None;
    Engine::Ref<GamePhaseHandler> CurrentPhase;
    Engine::Dictionary<GamePhaseType, Engine::Ref<GamePhaseHandler>> PhaseDic;
    Engine::Dictionary<std::type_index, Engine::Ref<GamePhaseHandler>> PhaseTypeDic;
    std::vector<Engine::Ref<GamePhaseHandler>> PhaseList;

    void Awake() override {
        GameEntity<GameManager>::Awake();
        GamePhase = GamePhaseType::None;
        CurrentPhase = nullptr;
        PhaseList.clear();
        PhaseDic.Clear();
        PhaseTypeDic.Clear();
        if (PhaseHandler) PhaseList = PhaseHandler->SceneObject()->GetComponents<GamePhaseHandler>();
        for (const auto& handler : PhaseList) {
            PhaseDic.Add(handler->Type(), handler);
            PhaseTypeDic.Add(std::type_index(typeid(*handler)), handler);
        }
    }

    void Enter(const Engine::Ref<GamePhaseHandler>& nextPhase, const std::vector<rttr::variant>& args = {}) {
        if (CurrentPhase) CurrentPhase->Exit();
        GamePhase = nextPhase->Type();
        CurrentPhase = nextPhase;
        nextPhase->Enter(args);
    }
    void Enter(GamePhaseType type, const std::vector<rttr::variant>& args = {}) { Enter(PhaseDic[type], args); }
    template <typename T>
    void Enter(const std::vector<rttr::variant>& args = {}) {
        Enter(PhaseTypeDic[std::type_index(typeid(T))], args);
    }
    template <typename T>
    Engine::Ref<T> Get() const {
        const Engine::Ref<GamePhaseHandler>* found = PhaseTypeDic.Find(std::type_index(typeid(T)));
        return found != nullptr ? found->template As<T>() : Engine::Ref<T>();
    }

    void Update() override {
        if (CurrentPhase) CurrentPhase->UpdateImpl();
    }
};
