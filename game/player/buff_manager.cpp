/*
 * Creates buffs by reflected type and drives them. BuffDic finds the instance for a type, while
 * BuffList holds the same pointers for ordered updates, so a new buff has to enter both.
 */
#include "game/player/buff_manager.h"

#include "platform/lang/boxed.h"

void BuffManager::Init(const Engine::Ref<::Player>& target) {
    Target = target;
    for (const auto& buff : BuffList) buff->End();
}

void BuffManager::AddBuff(const rttr::type& buffType, float duration, std::vector<float> args,
                          std::vector<Engine::Ref<Engine::SceneObject>> assets, std::vector<Engine::AnimationCurve> curves) {
    std::shared_ptr<BuffBase> buff;
    if (const auto* found = BuffDic.Find(buffType)) {
        buff = *found;
    } else {
        if (!buffType.is_valid()) return;
        const rttr::variant created = buffType.create();
        if (!created.is_valid()) return;
        // The created variant holds a pointer to the concrete class; it has to be converted to the
        // base pointer before get_value can read it.
        const rttr::variant asBuff = Engine::Boxed::AsType(created, rttr::type::get<std::shared_ptr<BuffBase>>());
        if (!asBuff.is_valid() || !asBuff.is_type<std::shared_ptr<BuffBase>>()) return;
        buff = asBuff.get_value<std::shared_ptr<BuffBase>>();
        if (!buff) return;
        buff->Target = Target;
        BuffDic.Add(buffType, buff);
        BuffList.push_back(buff);
    }
    if (buff->Active) {
        // A grant of 5 to a buff of 10 with Timer at 4 leaves 11 to run; the new args, assets and
        // curves are dropped.
        buff->Duration += duration;
        return;
    }
    buff->Start(duration, std::move(args), std::move(assets), std::move(curves));
}

void BuffManager::StopBuff(const rttr::type& buffType) {
    const auto* found = BuffDic.Find(buffType);
    if (found != nullptr && (*found)->Active) (*found)->End();
}

void BuffManager::Update(float deltaTime) {
    // By index: a buff's end may grant another, which joins the list.
    for (std::size_t i = 0; i < BuffList.size(); ++i) {
        // The copied pointer stays valid if a grant during Update makes the list reallocate.
        const std::shared_ptr<BuffBase> buff = BuffList[i];
        if (buff->Active) buff->Update(deltaTime);
    }
}
