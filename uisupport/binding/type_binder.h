#pragma once
// Binds members of authored widgets to the keys a RuntimeTypeBinder publishes for a type:
// "<Type short name>.<row Property>.<Key>". The binders are made on the first enable.
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "uisupport/binding/data_binder.h"

namespace Veko::DataBinding {

// One row: a member of the bound type shown or edited by a member of a component.
struct TypeBindMap {
    Engine::String Property;
    Engine::Ref<Engine::Component> Target;
    Engine::String TargetProperty;
};

class TypeBinder : public Engine::ScriptComponent {
public:
    Engine::String Context = Engine::String("Default");
    Engine::String Key;
    DataDirection Direction = DataDirection::Target;
    // Simple name of the assembly that declares the bound type, and the type's full name in it.
    Engine::String Assembly;
    Engine::String Type;
    std::vector<TypeBindMap> Map;

    void OnEnable() override;
    void OnDisable() override;

    const std::optional<std::vector<DataBinderPtr>>& BinderCaches() const noexcept { return _binderCaches; }

private:
    std::optional<std::vector<DataBinderPtr>> _binderCaches;
};

}  // namespace Veko::DataBinding
