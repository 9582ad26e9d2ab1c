/*
 * Lets callers grant and stop buffs through the player's part, passing each call straight to the
 * manager; only the timers depend on the game phase, grants do not.
 */
#pragma once
// The player's buffs: one buff manager, advanced each frame of play (timers stand still in every
// other phase).
#include <memory>

#include "game/player/buff_manager.h"
#include "game/player/player_base.h"

class PlayerBuff : public PlayerBase {
public:
    // Made together with the part, so InitComponent can use it without a check.
    std::shared_ptr<::BuffManager> BuffManager = std::make_shared<::BuffManager>();

    void InitComponent() override;
    void Update() override;

    // InitComponent should have run before a type's first grant, because a new buff copies the
    // manager's Target once, when it is made.
    void AddBuff(const rttr::type& buffType, float duration, std::vector<float> args = {},
                 std::vector<Engine::Ref<Engine::SceneObject>> assets = {}, std::vector<Engine::AnimationCurve> curves = {}) {
        BuffManager->AddBuff(buffType, duration, std::move(args), std::move(assets), std::move(curves));
    }
    // For example, AddBuff<BuffShift>(5, {0.5f}) raises the speed factor by 0.5 for 5 units of
    // play time.
    template <typename T>
    void AddBuff(float duration, std::vector<float> args = {}, std::vector<Engine::Ref<Engine::SceneObject>> assets = {},
                 std::vector<Engine::AnimationCurve> curves = {}) {
        BuffManager->AddBuff<T>(duration, std::move(args), std::move(assets), std::move(curves));
    }
    void StopBuff(const rttr::type& buffType) { BuffManager->StopBuff(buffType); }
    template <typename T>
    void StopBuff() {
        BuffManager->StopBuff<T>();
    }
};
