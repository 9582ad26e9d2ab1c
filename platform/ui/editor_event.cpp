/*
 * Runs an event's persistent calls: for each one it finds the target object by path, then the
 * method by name through rttr, fits the arguments to the parameters and invokes it.
 * InvokePersistent drives this loop; a call that cannot be made is logged and the loop goes on, so
 * one bad entry does not stop the rest. The holder is where relative paths start and belongs to
 * one event object: copying and assignment leave it out, so each event must be bound on its own.
 */
#include "platform/ui/editor_event.h"

#include <rttr/method.h>
#include <rttr/type.h>

#include "platform/engine/component_registry.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace {

void CheckIndex(int32_t index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) throw ArgumentOutOfRangeException("index");
}

// Consumes the path one name at a time. From a Button under Panel, "../Window" first moves to
// Panel and then to its child Window. An empty path returns the start; a missing child, or ".." at
// a root, ends the walk with null.
SceneObject* Walk(SceneObject* from, std::u16string_view path) {
    SceneObject* at = from;
    while (at != nullptr && !path.empty()) {
        const size_t cut = path.find(u'/');
        const std::u16string_view name = path.substr(0, cut);
        // Without the npos case, cut + 1 would wrap to 0 and the last name would be walked again
        // without end.
        path = cut == std::u16string_view::npos ? std::u16string_view() : path.substr(cut + 1);
        if (name.empty() || name == u".") continue;
        if (name == u"..") {
            Transform* parent = at->TransformRef().ParentPtr();
            at = parent != nullptr ? &parent->Owner() : nullptr;
            continue;
        }
        SceneObject* next = nullptr;
        for (Transform* child : at->TransformRef().Children()) {
            if (child->Owner().Name().View() == name) {
                next = &child->Owner();
                break;
            }
        }
        at = next;
    }
    return at;
}

SceneObject* ResolveTarget(const PersistentCall& call, SceneObject* holder) {
    const std::u16string_view path = call.Target.View();
    if (!path.empty() && path.front() == u'/') return SceneObject::Find(String(path.substr(1))).Get();
    if (holder != nullptr) return Walk(holder, path);
    if (path.empty()) return nullptr;
    return SceneObject::Find(call.Target).Get();
}

// What the call passes to the method.
std::vector<rttr::variant> ArgumentsOf(const PersistentCall& call, const std::vector<rttr::variant>& eventArguments) {
    switch (call.Mode) {
        case PersistentListenerMode::EventDefined: return eventArguments;
        case PersistentListenerMode::Int: return {rttr::variant(call.IntArgument)};
        case PersistentListenerMode::Float: return {rttr::variant(call.FloatArgument)};
        case PersistentListenerMode::String: return {rttr::variant(call.StringArgument)};
        case PersistentListenerMode::Bool: return {rttr::variant(call.BoolArgument)};
        // Object mode and numbers outside the enum pass nothing either, so a method with
        // parameters is then refused by CallMethod's count check.
        case PersistentListenerMode::Void:
        case PersistentListenerMode::Object:
        default: return {};
    }
}

String Describe(const PersistentCall& call) {
    return String("EditorEvent call \"") + call.Target + String("\" ") +
           (String::IsNullOrEmpty(call.Component) ? String() : call.Component + String(".")) + call.Method;
}

// Converts the arguments to the method's parameter types and calls it. False (logged) when the
// arguments do not fit.
bool CallMethod(const rttr::method& m, const rttr::instance& self, std::vector<rttr::variant> args, const PersistentCall& call) {
    const auto params = m.get_parameter_infos();
    // The counts must match exactly. A Dropdown's event passes one int, so a method without
    // parameters needs Mode Void, not EventDefined.
    if (params.size() != args.size()) {
        Log::Error(Describe(call) + String(": the method takes ") + String(std::to_string(params.size())) +
                   String(" arguments and the call passes ") + String(std::to_string(args.size())) + String("."));
        return false;
    }
    size_t i = 0;
    for (const auto& p : params) {
        rttr::variant& a = args[i++];
        if (a.get_type() != p.get_type() && !a.convert(p.get_type())) {
            Log::Error(Describe(call) + String(": an argument of type ") + String(std::string(a.get_type().get_name())) +
                       String(" does not fit ") + String(std::string(p.get_type().get_name())) + String("."));
            return false;
        }
    }
    // rttr::argument refers to its value and does not own it, so args must stay alive and
    // unchanged until the invoke returns.
    std::vector<rttr::argument> pass(args.begin(), args.end());
    const rttr::variant result = m.invoke_variadic(self, pass);
    // A successful void method still returns a valid variant, so an invalid one means rttr could
    // not make the call.
    if (!result.is_valid()) {
        Log::Error(Describe(call) + String(": the call failed."));
        return false;
    }
    return true;
}

// The method of that name on the component's registered classes, with the instance to call it on.
bool FindOnComponent(Component& c, const std::string& name, rttr::method& method, rttr::variant& self) {
    // The first level with the method wins, and self is made from that same level so that instance
    // and method agree on the class. Both outputs stay untouched when nothing matches.
    for (const ComponentType* level : Detail::ReflectedLevels(c)) {
        rttr::method m = level->RttrType().get_method(name);
        if (m.is_valid()) {
            method = m;
            self = level->AsInstance(c);
            return true;
        }
    }
    return false;
}

}  // namespace

EditorEventBase::EditorEventBase() : holder_(std::make_shared<Ref<SceneObject>>()) {}
// A copy starts with its own empty holder; sharing the pointer would make binding one event rebind
// the other.
EditorEventBase::EditorEventBase(const EditorEventBase& other)
    : calls_(other.calls_), holder_(std::make_shared<Ref<SceneObject>>()) {}
EditorEventBase& EditorEventBase::operator=(const EditorEventBase& other) {
    // holder_ is kept, so replacing the calls of a bound event does not unbind it.
    if (this != &other) calls_ = other.calls_;
    return *this;
}
EditorEventBase::~EditorEventBase() = default;

String EditorEventBase::GetPersistentTarget(int32_t index) const {
    CheckIndex(index, calls_.size());
    return calls_[static_cast<size_t>(index)].Target;
}

String EditorEventBase::GetPersistentMethodName(int32_t index) const {
    CheckIndex(index, calls_.size());
    return calls_[static_cast<size_t>(index)].Method;
}

void EditorEventBase::SetPersistentListenerState(int32_t index, EditorEventCallState state) {
    CheckIndex(index, calls_.size());
    calls_[static_cast<size_t>(index)].CallState = state;
}

void EditorEventBase::RemovePersistentListener(int32_t index) {
    CheckIndex(index, calls_.size());
    calls_.erase(calls_.begin() + index);
}

Ref<SceneObject> EditorEventBase::Holder() const { return *holder_; }
void EditorEventBase::Holder(const Ref<SceneObject>& value) { *holder_ = value; }

void EditorEventBase::InvokePersistent(const std::vector<rttr::variant>& arguments) const {
    // A snapshot: a called method may change the calls.
    const std::vector<PersistentCall> calls = calls_;
    for (const PersistentCall& call : calls) {
        // Read from the snapshot, so a call switched off by an earlier one still runs this time.
        // EditorAndRuntime and RuntimeOnly are treated alike.
        if (call.CallState == EditorEventCallState::Off) continue;
        if (String::IsNullOrEmpty(call.Method)) {
            Log::Error(Describe(call) + String(": no method named."));
            continue;
        }
        SceneObject* target = ResolveTarget(call, holder_->Get());
        if (target == nullptr) {
            Log::Error(Describe(call) + String(": no object at that path."));
            continue;
        }
        const std::string name = call.Method.ToUtf8();
        std::vector<rttr::variant> args = ArgumentsOf(call, arguments);
        if (!String::IsNullOrEmpty(call.Component)) {
            const ComponentType* type = FindComponentType(call.Component);
            if (type == nullptr) {
                Log::Error(Describe(call) + String(": no component type of that name."));
                continue;
            }
            Component* found = nullptr;
            // Stops at the first component of the type; if it lacks the method, others of that
            // type are not tried.
            for (int32_t i = 0; i < target->ComponentCount() && found == nullptr; ++i) {
                Component* c = target->GetComponentAtIndex(i).Get();
                if (c != nullptr && type->IsInstance(*c)) found = c;
            }
            rttr::method m = rttr::type::get<void>().get_method("");
            rttr::variant self;
            if (found == nullptr) {
                Log::Error(Describe(call) + String(": the object has no such component."));
            } else if (!FindOnComponent(*found, name, m, self)) {
                Log::Error(Describe(call) + String(": the component has no registered method of that name."));
            } else {
                CallMethod(m, self, std::move(args), call);
            }
            continue;
        }
        // The object's own methods come first: a component method of the same name is reached only
        // when Component is set. A failed call here does not fall back to the components.
        const rttr::method own = rttr::type::get<SceneObject>().get_method(name);
        if (own.is_valid()) {
            CallMethod(own, rttr::instance(target), std::move(args), call);
            continue;
        }
        bool called = false;
        for (int32_t i = 0; i < target->ComponentCount() && !called; ++i) {
            Component* c = target->GetComponentAtIndex(i).Get();
            rttr::method m = rttr::type::get<void>().get_method("");
            rttr::variant self;
            if (c != nullptr && FindOnComponent(*c, name, m, self)) {
                CallMethod(m, self, std::move(args), call);
                // Set even when CallMethod refused the arguments: that was logged already, and
                // args has been moved from and cannot serve another component.
                called = true;
            }
        }
        if (!called) Log::Error(Describe(call) + String(": nothing on the object has a registered method of that name."));
    }
}

}  // namespace Engine
