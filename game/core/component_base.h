#pragma once
// An entity built of part components: each property marked SubComponentAttribute takes the
// component of its type on the same object at creation, and is kept in ComponentDic by type.
#include <typeindex>

#include "game/core/game_entity.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/collections.h"

template <typename T>
class ComponentBase : public GameEntity<> {
public:
    // In the order the properties were found; InitAllComponent walks it so.
    Engine::Dictionary<std::type_index, Engine::Ref<T>> ComponentDic;

    void CacheComponent() override {
        GameEntity<>::CacheComponent();
        ComponentDic.Clear();
        for (const auto& member : PropertiesWith<SubComponentAttribute>()) {
            const Engine::Detail::RefType* refType = Engine::FindRefType(member.Type());
            if (refType == nullptr) {
                Error(Engine::String("SubComponent: the property '") + member.Name() +
                      Engine::String("' holds no component reference."));
                continue;
            }
            Engine::Ref<Engine::Component> found = ComponentFor(member, *SceneObject());
            member.SetValue(InstanceFor(member), refType->FromObject(Engine::Ref<Engine::Object>(found.Get())));
            ComponentDic[TypeKey(*refType)] = found.template As<T>();
        }
    }

    virtual void InitAllComponent() {
        for (const auto& [type, component] : ComponentDic)
            if (component) component->InitComponent();
        InitAnimator();
    }
    virtual void InitComponent() {}

    // The part stored under TComponent, or null (nothing is added for an unknown type).
    template <typename TComponent>
    Engine::Ref<TComponent> Get() const {
        const Engine::Ref<T>* found = ComponentDic.Find(std::type_index(typeid(TComponent)));
        return found != nullptr ? found->template As<TComponent>() : Engine::Ref<TComponent>();
    }

private:
    // The C++ type behind a member of type Ref<X>: the component class X.
    static std::type_index TypeKey(const Engine::Detail::RefType& refType) {
        return std::type_index(*refType.Target);
    }
};
