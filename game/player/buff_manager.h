#pragma once
// The buffs of one player: at most one instance per buff class, made on its first grant and kept
// for reuse. Granting a running buff only extends it.
#include <memory>
#include <vector>

#include <rttr/type>

#include "game/player/buff_base.h"
#include "platform/lang/collections.h"

class BuffManager {
public:
    Engine::Ref<::Player> Target;
    // In order of first grant.
    std::vector<std::shared_ptr<BuffBase>> BuffList;
    Engine::Dictionary<rttr::type, std::shared_ptr<BuffBase>> BuffDic;

    // Ends every known buff, running or not.
    void Init(const Engine::Ref<::Player>& target);
    // A type that is not a registered, constructible buff class grants nothing.
    void AddBuff(const rttr::type& buffType, float duration, std::vector<float> args = {},
                 std::vector<Engine::Ref<Engine::SceneObject>> assets = {}, std::vector<Engine::AnimationCurve> curves = {});
    template <typename T>
    void AddBuff(float duration, std::vector<float> args = {}, std::vector<Engine::Ref<Engine::SceneObject>> assets = {},
                 std::vector<Engine::AnimationCurve> curves = {}) {
        AddBuff(rttr::type::get<T>(), duration, std::move(args), std::move(assets), std::move(curves));
    }
    void StopBuff(const rttr::type& buffType);
    template <typename T>
    void StopBuff() {
        StopBuff(rttr::type::get<T>());
    }
    // Advances every running buff in grant order.
    void Update(float deltaTime);
};
