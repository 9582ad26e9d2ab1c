#pragma once
// Class markers listing component types that an object of the class must carry: all of them
// (RequireComponents) or at least one (RequireOneOfComponents). A class carries a marker as an
// attribute of its registration: registration::class_<C>(...)(Attributes(RequireComponents{{...}})).
#include <vector>

#include <rttr/type.h>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Veko::Behaviours {

struct RequireComponents {
    std::vector<rttr::type> Types;

    // The target carries a component of every type in the class's marker (true without a
    // marker: nothing is required). A null target is a NullReferenceException.
    static bool Check(const rttr::type& type, const Engine::Ref<Engine::SceneObject>& target);
};

struct RequireOneOfComponents {
    std::vector<rttr::type> Types;

    // The component of the first type in the class's marker that the target carries; none
    // when it carries none of them or the class has no marker.
    static Engine::Ref<Engine::Component> Find(const rttr::type& type, const Engine::Ref<Engine::SceneObject>& target);
    static bool Check(const rttr::type& type, const Engine::Ref<Engine::SceneObject>& target);
};

}  // namespace Veko::Behaviours
