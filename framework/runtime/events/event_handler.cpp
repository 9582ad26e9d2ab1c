/*
 * Runs one registered handler for a dispatched key and turns a failure of its method into a false
 * result and an error hook call. EventHandler::Invoke hands over to InvokeMethod, which fits the
 * key and the arguments to the method's parameter list, and then reports the dispatch even when
 * the handler was skipped or failed. ReportCurrentException works on the exception still being
 * handled, so it depends on being reached from a catch block. Exceptions thrown by the hooks
 * themselves end in RunHook.
 */
#include "framework/runtime/events/event_handler.h"

#include <array>

#include "framework/runtime/events/u_event_callback.h"
#include "platform/engine/object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::Events {

namespace {
// A static list, so that Parameters() can return a reference when there is no method.
const std::vector<EventParameter>& NoParameters() {
    static const std::vector<EventParameter> none;
    return none;
}

const Engine::String& EventTypeName() {
    static const Engine::String name("eventType");
    return name;
}

// A hook that fails is logged; it must not break the dispatch that called it.
template <typename F>
void RunHook(F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    } catch (...) {
        Engine::Log::Error("An event hook threw an unknown exception.");
    }
}
}  // namespace

// The dynamic_cast to void gives the address of the complete object, so the identity is the same
// whichever base pointer was passed. The liveness test holds only a weak handle and never touches
// the object, which may be destroyed by then. The object must not be null, because its handle is
// read at once.
Engine::DelegateTarget Detail::EngineObjectTarget(const Engine::Object* object) {
    std::weak_ptr<Engine::Detail::ObjectHandle> handle = object->Handle();
    return Engine::DelegateTarget::WithLiveness(dynamic_cast<const void*>(object), [handle] {
        auto h = handle.lock();
        // A handle that others still hold counts as dead once its Target is null.
        return h && h->Target != nullptr;
    });
}

// Wraps the invoker in one that first converts the pointer with `up`. The inner invoker is copied,
// so the result does not depend on the lifetime of this method. Rebasing can be repeated: a method
// of A rebased to B and then to C converts C to B, then B to A.
std::shared_ptr<const EventMethod> EventMethod::Rebased(std::type_index derived, void* (*up)(void*)) const {
    Invoker inner = invoker_;
    return std::make_shared<const EventMethod>(name_, id_, derived, parameters_,
                                               [inner, up](void* self, const rttr::variant* values, int32_t count) {
                                                   inner(up(self), values, count);
                                               });
}

const std::vector<EventParameter>& EventHandler::Parameters() const {
    return Method ? Method->Parameters() : NoParameters();
}

bool EventHandler::Invoke(const rttr::variant& eventType, const EventArgs& args) {
    const bool result = InvokeMethod(*this, eventType, args);
    ReportDispatched(eventType, args);
    return result;
}

bool EventHandler::InvokeKey(const KeyRef& key, const EventArgs& args) { return InvokeOwnKey(key, args); }

bool EventHandler::InvokeMethod(EventHandler& handler, const rttr::variant& eventType, const EventArgs& args) {
    if (!handler.Method) return false;
    // A callback may have no target (a free function or a lambda); a method needs a live one.
    if (handler.Action ? handler.TargetGone() : handler.Target.IsNull()) return false;
    try {
        const EventMethod& method = *handler.Method;
        const auto& p = method.Parameters();
        const int32_t n = static_cast<int32_t>(p.size());
        void* self = handler.Target.Self;
        if (n == 0) {
            method.Invoke(self, nullptr, 0);
            return true;
        }
        // k is the number of leading parameters that take the key: 1 when the first one is named
        // eventType or has the registration's key type, otherwise 0.
        const int32_t k = (p[0].Name == EventTypeName() || p[0].Type == handler.Type) ? 1 : 0;
        // A parameter for the whole argument array gets it as one value instead of spread out:
        // (args) has k = 0 and n = 1, (eventType, args) has k = 1 and n = 2. The length test comes
        // first because p[k] does not exist when k and n are both 1.
        if (n == k + 1 && p[k].IsArgs) {
            const std::array<rttr::variant, 2> values{eventType, rttr::variant(args)};
            if (k == 0) {
                method.Invoke(self, &values[1], 1);
            } else {
                method.Invoke(self, values.data(), 2);
            }
            return true;
        }
        if (k == 1 && n == 1) {
            method.Invoke(self, &eventType, 1);
            return true;
        }
        // The counts match and no key is wanted, so the caller's array is passed on without a
        // copy.
        if (k == 0 && n == static_cast<int32_t>(args.size())) {
            method.Invoke(self, args.data(), n);
            return true;
        }
        // The key, if wanted, and then the arguments in order, up to n values. With n = 3 and k =
        // 1, four arguments are cut to the first two, while a single one gives two values, and the
        // invoker is told 2 rather than 3.
        std::vector<rttr::variant> values;
        values.reserve(static_cast<std::size_t>(n));
        if (k == 1) values.push_back(eventType);
        for (const auto& a : args) {
            if (static_cast<int32_t>(values.size()) == n) break;
            values.push_back(a);
        }
        method.Invoke(self, values.data(), static_cast<int32_t>(values.size()));
        return true;
    } catch (...) {
        handler.ReportCurrentException(eventType, args);
        return false;
    }
}

void EventHandler::ReportCurrentException(const rttr::variant& eventType, const EventArgs& args) {
    auto& hook = UEventCallback::OnError();
    if (hook.IsEmpty()) return;
    try {
        // Rethrowing the current exception is how its type is recovered here; outside a catch
        // block this would terminate the program.
        throw;
    } catch (const std::exception& e) {
        RunHook([&] { hook.Invoke(*this, eventType, args, e); });
    } catch (...) {
        // The hook takes an exception object, so one is made for a thrown value that is not a
        // std::exception.
        const Engine::Exception unknown(Engine::String("An unknown exception was thrown by an event handler."));
        RunHook([&] { hook.Invoke(*this, eventType, args, unknown); });
    }
}

void EventHandler::RunDispatchedHook(const rttr::variant& eventType, const EventArgs& args) {
    RunHook([&] { UEventCallback::OnDispatched().Invoke(*this, eventType, args); });
}

}  // namespace Veko::Events
