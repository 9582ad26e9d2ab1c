/*
 * Tests whether a scene object carries the component types that a class's marker lists. Both
 * markers follow the same path: reject a null target, look up the marker on the reflected type,
 * then ask the object for each listed type until the answer is known. Without a marker the results
 * differ: RequireComponents::Check passes, while RequireOneOfComponents::Check fails because Find
 * returns nothing.
 */
#include "framework/runtime/behaviours/require_components.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"

namespace Veko::Behaviours {

namespace {
// The result refers to the object behind target, so it is to be used only while that reference is
// held.
const Engine::SceneObject& Require(const Engine::Ref<Engine::SceneObject>& target) {
    if (!target) throw Engine::NullReferenceException();
    return *target;
}
}  // namespace

bool RequireComponents::Check(const rttr::type& type, const Engine::Ref<Engine::SceneObject>& target) {
    // Comes before the marker lookup, so a null target throws even for a class that requires
    // nothing.
    const Engine::SceneObject& object = Require(target);
    const auto marker = Engine::Reflection::FindAttribute<RequireComponents>(Engine::Reflection::AttributesOf(type));
    if (!marker) return true;
    // The first missing type settles the answer, and a marker with an empty list passes.
    for (const rttr::type& t : marker->Types)
        if (!object.GetComponent(t)) return false;
    return true;
}

Engine::Ref<Engine::Component> RequireOneOfComponents::Find(const rttr::type& type, const Engine::Ref<Engine::SceneObject>& target) {
    const Engine::SceneObject& object = Require(target);
    const auto marker = Engine::Reflection::FindAttribute<RequireOneOfComponents>(Engine::Reflection::AttributesOf(type));
    if (!marker) return {};
    for (const rttr::type& t : marker->Types)
        if (Engine::Ref<Engine::Component> found = object.GetComponent(t)) return found;
    return {};
}

bool RequireOneOfComponents::Check(const rttr::type& type, const Engine::Ref<Engine::SceneObject>& target) {
    return static_cast<bool>(Find(type, target));
}

}  // namespace Veko::Behaviours
