/*
 * Two process-wide stores sit behind the static methods: a map of dispatchers by RTTR type id and
 * a locked queue of actions. ExecuteUpdate appends to the queue and lowers its NoUpdate flag; the
 * component's Update calls Drain, which takes the whole batch and runs it. Drain has no other
 * caller, so queued actions wait until Ins has found or created a component.
 */
#include "framework/runtime/events/event_manager.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/runtime/events/u_event_callback.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"

namespace Veko::Events {

namespace {
struct Queue {
    std::mutex Lock;
    std::vector<EventManager::Action> Pending;
    // Written only under Lock but read without it, so an idle frame costs one atomic load.
    std::atomic<bool> NoUpdate{true};
};

Queue& TheQueue() {
    // Never destroyed: workers may still queue while the process exits.
    static Queue* queue = new Queue();
    return *queue;
}

std::unordered_map<uint64_t, std::unique_ptr<EventDispatcher>>& Dispatchers() {
    // Never freed, so the references that GetDispatcher<T> keeps in function statics stay valid
    // during exit.
    static auto* dispatchers = new std::unordered_map<uint64_t, std::unique_ptr<EventDispatcher>>();
    return *dispatchers;
}
}  // namespace

EventDispatcher& EventManager::GetDispatcher(const rttr::type& type) {
    auto& map = Dispatchers();
    auto it = map.find(type.get_id());
    // The map holds pointers, so a rehash moves no dispatcher and references handed out earlier
    // still hold.
    if (it == map.end()) it = map.emplace(type.get_id(), std::make_unique<EventDispatcher>(type)).first;
    return *it->second;
}

Engine::Ref<EventManager>& EventManager::Instance() {
    static Engine::Ref<EventManager> instance;
    return instance;
}

Engine::Ref<EventManager> EventManager::Ins() {
    auto& instance = Instance();
    if (instance) return instance;
    // Searching before creating lets a component already in a scene serve, instead of adding a
    // second one that would also drain.
    instance = Engine::Object::FindObjectOfType<EventManager>();
    if (instance) return instance;
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("EventManager");
    holder->Flags(Engine::HideFlags::HideAndDontSave);
    Engine::Object::DontDestroyOnLoad(holder);
    instance = holder->AddComponent<EventManager>();
    return instance;
}

void EventManager::Init() {
    Ins();
    auto& hook = UEventCallback::OnError();
    if (!hook.Contains(UEventCallback::LogReporter())) hook.Add(UEventCallback::LogReporter());
}

void EventManager::ExecuteUpdate(Action action) {
    if (!action) return;
    Queue& q = TheQueue();
    std::scoped_lock lock(q.Lock);
    q.Pending.push_back(std::move(action));
    q.NoUpdate.store(false, std::memory_order_release);
}

bool EventManager::NoUpdate() noexcept { return TheQueue().NoUpdate.load(std::memory_order_acquire); }

void EventManager::DispatchSafe(const rttr::variant& eventType, const EventArgs& args) {
    GetDispatcher(Engine::Boxed::RuntimeType(eventType)).DispatchSafe(eventType, args);
}

void EventManager::Drain() {
    Queue& q = TheQueue();
    if (q.NoUpdate.load(std::memory_order_acquire)) return;
    std::vector<Action> run;
    {
        std::scoped_lock lock(q.Lock);
        run.swap(q.Pending);
        // Raised under the same lock as the swap: otherwise an action queued between the two would
        // have its false overwritten, and would wait until a later ExecuteUpdate lowered the flag
        // again.
        q.NoUpdate.store(true, std::memory_order_release);
    }
    // By index: the list is ours alone now, so nothing can be added to it while it runs.
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!run[i]) continue;
        try {
            run[i]();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        } catch (...) {
            Engine::Log::Error("A queued event action threw an unknown exception.");
        }
    }
}

void EventManager::Update() { Drain(); }

}  // namespace Veko::Events
