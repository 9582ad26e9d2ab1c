/*
 * Turns the authored rows of a component into property binders on the first enable, then binds and
 * pulls them on each enable and unbinds them on disable. The list outlives a disable, so later
 * edits to Map have no effect.
 */
#include "uisupport/binding/type_binder.h"

#include "platform/lang/log.h"
#include "uisupport/binding/runtime_binders.h"
#include "uisupport/binding/type_caches.h"

namespace Veko::DataBinding {

void TypeBinder::OnEnable() {
    if (!_binderCaches) {
        // Created before the type lookup, so after a failed lookup the list stays empty and later
        // enables neither search nor log again.
        _binderCaches.emplace();
        const rttr::type type = TypeCaches::GetTypeByName(Assembly, Type);
        if (!type.is_valid()) {
            Engine::Log::Error(Engine::String("TypeBinder on ") + SceneObject()->Name() + Engine::String(": no type \"") +
                               Type + Engine::String("\" in assembly \"") + Assembly +
                               Engine::String("\"; nothing is bound"));
            return;
        }
        for (const TypeBindMap& row : Map) {
            BindTarget target(row.Target);
            std::optional<PropertyInfo> property;
            std::optional<FieldInfo> field;
            if (target.Alive()) std::tie(property, field) = TypeCaches::GetTypePropertyOrFieldByName(target.Type(), row.TargetProperty);
            // The key uses the bound type and row.Property, not the widget's own member: type
            // Player, Property Health and Key p1 give "Player.Health.p1".
            _binderCaches->push_back(std::make_shared<RuntimePropertyBinder<>>(Context, Detail::MemberKey(type, row.Property, Key),
                                                                               Direction, target, property, field));
        }
    }
    Detail::BindAndPull(*_binderCaches);
}

void TypeBinder::OnDisable() {
    if (_binderCaches) Detail::UnBindAll(*_binderCaches);
}

}  // namespace Veko::DataBinding
