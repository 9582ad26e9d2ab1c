// Calls by method name: SendMessage and its relatives, and StartRoutine by name.
#include <rttr/method.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <map>

#include "platform/engine/component_registry.h"
#include "platform/engine/detail/world.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace {
// Whether the component took the message (it has a registered method of that name).
bool Call(Component& c, const String& methodName, const rttr::variant* argument) {
    const std::string name = methodName.ToUtf8();
    const ComponentType* found = nullptr;
    // An rttr::method cannot be default-constructed, so looking up an empty name on void supplies
    // an invalid one for the loop to replace.
    rttr::method m = rttr::type::get<void>().get_method("");
    // The first level that has the name wins, and later levels are not asked. The level is
    // remembered because the instance for the call must be made from the same type as the method.
    for (const ComponentType* level : Detail::ReflectedLevels(c)) {
        m = level->RttrType().get_method(name);
        if (m.is_valid()) {
            found = level;
            break;
        }
    }
    if (found == nullptr) return false;
    const ComponentType& type = *found;
    rttr::variant self = type.AsInstance(c);
    const auto params = m.get_parameter_infos();
    const size_t count = params.size();
    // The returns inside this lambda leave only the lambda. A component that has the method
    // therefore counts as a receiver even when the argument does not fit or the call fails, and
    // the caller does not report a missing receiver on top.
    Detail::Guarded(&c, "SendMessage", [&] {
        rttr::variant result;
        // A method without parameters is called even when the sender passed an argument, which is
        // then dropped.
        if (count == 0) {
            result = m.invoke(self);
        } else if (count == 1 && argument != nullptr) {
            // convert changes the variant in place, so it works on a copy; the next component must
            // get the sender's original value.
            rttr::variant value = *argument;
            const rttr::type wanted = params.begin()->get_type();
            if (value.get_type() != wanted && !value.convert(wanted)) {
                Log::Error(String("SendMessage ") + methodName + String(": the argument of type ") +
                           String(std::string(argument->get_type().get_name())) + String(" does not fit ") +
                           type.Name + String(".") + methodName + String("."));
                return;
            }
            result = m.invoke(self, value);
        } else {
            // Reached by a one-parameter method when no argument was sent, and by a method with
            // two or more parameters in either case.
            Log::Error(String("SendMessage ") + methodName + String(": ") + type.Name + String(".") + methodName +
                       String(" takes ") + String(std::to_string(count)) + String(" arguments."));
            return;
        }
        // A void method still yields a valid variant, so an invalid one means that the invocation
        // itself did not happen.
        if (!result.is_valid()) {
            Log::Error(String("SendMessage ") + methodName + String(": calling ") + type.Name + String(".") +
                       methodName + String(" failed."));
        }
    });
    return true;
}

// Type is a borrowed pointer, so the ComponentType passed at registration has to stay at its
// address for as long as the table is used.
struct RoutineMethod {
    const ComponentType* Type;
    std::function<Routine(Component&)> Start;
};

// Several classes may register a routine under the same name, hence the multimap. As a
// function-local static it is created on the first call, so registration also works during static
// initialization.
std::multimap<std::u16string, RoutineMethod>& RoutineMethods() {
    static std::multimap<std::u16string, RoutineMethod> methods;
    return methods;
}
}  // namespace

void Detail::RegisterRoutineMethod(const ComponentType& type, const char* name, std::function<Routine(Component&)> start) {
    RoutineMethods().emplace(String(name).Utf16(), RoutineMethod{&type, std::move(start)});
}

// Works in two passes: it first collects the components in reach of the walk, then calls the
// method on them. The called methods may destroy components or rearrange the hierarchy, which
// would upset a walk still under way.
void SceneObject::Deliver(const String& methodName, const rttr::variant* argument, SendMessageOptions options,
                          Walk walk) const {
    if (methodName.IsNull()) throw ArgumentNullException("methodName");
    std::vector<Ref<Component>> targets;
    auto take = [&](const SceneObject& o) {
        for (const auto& c : o.components_) targets.emplace_back(c.get());
    };
    if (walk == Walk::Self) {
        take(*this);
    } else if (walk == Walk::Parents) {
        // The walk starts at this object's own transform, so the object gets the message before
        // its ancestors do.
        for (const Engine::Transform* t = transform_; t != nullptr; t = t->ParentPtr()) take(t->Owner());
    } else {
        WalkHierarchy([&](SceneObject& o) {
            // The starting object is taken even when it is inactive; descendants must be active in
            // the hierarchy.
            if (&o != this && !o.activeInHierarchy_) return false;
            take(o);
            return true;
        });
    }
    bool received = false;
    for (auto& ref : targets) {
        // An earlier call may have destroyed this target, in which case the Ref gives null and it
        // is passed over. Call stands to the left of || so that it runs for the remaining targets
        // too; with received first, delivery would stop at the first receiver.
        if (Component* c = ref.Get()) received = Call(*c, methodName, argument) || received;
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error(String("SendMessage ") + methodName + String(" has no receiver!"));
    }
}

void SceneObject::SendMessage(const String& methodName, SendMessageOptions options) const {
    Deliver(methodName, nullptr, options, Walk::Self);
}
void SceneObject::SendMessage(const String& methodName, const rttr::variant& argument, SendMessageOptions options) const {
    // Deliver uses the address only until it returns, so pointing at the caller's argument is
    // enough. The overloads without an argument pass nullptr, which Call tells apart from an empty
    // variant.
    Deliver(methodName, &argument, options, Walk::Self);
}
void SceneObject::BroadcastMessage(const String& methodName, SendMessageOptions options) const {
    Deliver(methodName, nullptr, options, Walk::Children);
}
void SceneObject::BroadcastMessage(const String& methodName, const rttr::variant& argument,
                                   SendMessageOptions options) const {
    Deliver(methodName, &argument, options, Walk::Children);
}
void SceneObject::SendMessageUpwards(const String& methodName, SendMessageOptions options) const {
    Deliver(methodName, nullptr, options, Walk::Parents);
}
void SceneObject::SendMessageUpwards(const String& methodName, const rttr::variant& argument,
                                     SendMessageOptions options) const {
    Deliver(methodName, &argument, options, Walk::Parents);
}

void Component::SendMessage(const String& methodName, SendMessageOptions options) const {
    owner_->SendMessage(methodName, options);
}
void Component::SendMessage(const String& methodName, const rttr::variant& argument, SendMessageOptions options) const {
    owner_->SendMessage(methodName, argument, options);
}
void Component::BroadcastMessage(const String& methodName, SendMessageOptions options) const {
    owner_->BroadcastMessage(methodName, options);
}
void Component::BroadcastMessage(const String& methodName, const rttr::variant& argument,
                                 SendMessageOptions options) const {
    owner_->BroadcastMessage(methodName, argument, options);
}
void Component::SendMessageUpwards(const String& methodName, SendMessageOptions options) const {
    owner_->SendMessageUpwards(methodName, options);
}
void Component::SendMessageUpwards(const String& methodName, const rttr::variant& argument,
                                   SendMessageOptions options) const {
    owner_->SendMessageUpwards(methodName, argument, options);
}

RoutineHandle ScriptComponent::StartRoutine(const String& methodName) {
    if (methodName.IsNull()) throw ArgumentNullException("methodName");
    // Entries with equal names come back in registration order. If a base and a derived class both
    // registered the name, a derived component starts whichever was registered first.
    auto range = RoutineMethods().equal_range(methodName.Utf16());
    for (auto it = range.first; it != range.second; ++it) {
        // An entry of an unrelated class can share the name, and its Start must not be given this
        // component.
        if (!it->second.Type->IsInstance(*this)) continue;
        Routine body;
        Detail::Guarded(this, "StartRoutine", [&] { body = it->second.Start(*this); });
        return Detail::World::Get().Start(*this, std::move(body), methodName);
    }
    // Reached both when the name is unknown and when it belongs only to other classes; the caller
    // then gets an empty handle.
    Log::Error(String("Coroutine '") + methodName + String("' couldn't be started: ") + TypeName() +
               String(" has no routine of that name."));
    return RoutineHandle();
}

}  // namespace Engine
