/*
 * Connects the listener methods declared for a class with the event dispatchers, and disconnects
 * them again. Each class has a table linked to its base's table; MethodMap expands a table and its
 * bases into a cached list of registrations. For an engine object, ResolveObject picks the table
 * and the matching self pointer. Register then sends each registration to the dispatcher of its
 * key type, and DeRegister goes back to the dispatchers remembered on the way. A class's tables
 * must be complete before its first MethodMap call, because the cached list is not rebuilt.
 */
#include "framework/runtime/events/event_listener.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "framework/runtime/events/event_manager.h"
#include "platform/engine/object.h"
#include "platform/lang/boxed.h"
#include "platform/lang/reflection.h"

namespace Veko::Events {

namespace {
// Allocated once and never freed, so the tables stay usable during static destruction. Rehashing
// does not move the elements of an unordered_map, so references and pointers to a table survive
// later insertions.
std::unordered_map<std::type_index, ListenClassInfo>& Tables() {
    static auto* tables = new std::unordered_map<std::type_index, ListenClassInfo>();
    return *tables;
}

// True when `ancestor` is a base (through the tables' base links) of `type`.
bool IsAncestor(const ListenClassInfo& ancestor, const ListenClassInfo& type) {
    const ListenClassInfo* at = &type;
    while (at->Base) {
        const ListenClassInfo* base = Detail::FindListenTable(*at->Base);
        // A base without a table breaks the chain, and ancestors beyond it are not found.
        if (!base) return false;
        if (base == &ancestor) return true;
        at = base;
    }
    return false;
}

// Adds one registration per key, all sharing the method: a declaration with two keys plus one for
// an enumeration of three members gives five.
void Expand(const ListenMethodEntry& entry, const std::shared_ptr<const EventMethod>& method,
            std::vector<EventListener::Registration>& out) {
    for (const ListenDeclaration& declaration : entry.Declarations) {
        if (const auto* listen = std::get_if<ListenAttribute>(&declaration)) {
            for (const rttr::variant& key : listen->Types)
                out.push_back({method, key, rttr::variant(), listen->Priority, listen->Interrupt});
        } else if (const auto* all = std::get_if<ListenTypeAttribute>(&declaration)) {
            for (const auto& member : Engine::Reflection::EnumMembers(all->Type))
                out.push_back({method, member.Value, rttr::variant(), all->Priority, all->Interrupt});
        } else if (const auto* grouped = std::get_if<ListenGroupAttribute>(&declaration)) {
            out.push_back({method, grouped->Type, grouped->Group, grouped->Priority, grouped->Interrupt});
        }
    }
}

// The class's own methods (without private ones unless asked), then its bases' non-private
// ones, each rebased so that it takes a pointer to `type`.
std::vector<EventListener::Registration> Build(const ListenClassInfo& type, bool withOwnPrivate) {
    std::vector<EventListener::Registration> out;
    for (const ListenMethodEntry& entry : type.Methods) {
        if (entry.Access == MethodAccess::Private && !withOwnPrivate) continue;
        Expand(entry, entry.Method, out);
    }
    if (type.Base) {
        if (const ListenClassInfo* base = Detail::FindListenTable(*type.Base)) {
            // The recursion goes through the cache and always asks for the base without its
            // private methods. The base's list already holds what it inherited, rebased to the
            // base, so one more step up is enough at this level.
            for (const auto& inherited : EventListener::MethodMap(base->Type, false)) {
                // A copy, because the cached entry belongs to the base and must keep its own
                // method.
                auto r = inherited;
                r.Method = inherited.Method->Rebased(type.Type, type.UpToBase);
                out.push_back(std::move(r));
            }
        }
    }
    return out;
}
}  // namespace

ListenClassInfo& Detail::ListenTable(std::type_index type) {
    auto& tables = Tables();
    auto it = tables.find(type);
    if (it == tables.end()) {
        it = tables.emplace(type, ListenClassInfo{}).first;
        it->second.Type = type;
    }
    return it->second;
}

// Unlike ListenTable, this never creates a table; an unknown class gives null.
const ListenClassInfo* Detail::FindListenTable(std::type_index type) {
    auto& tables = Tables();
    auto it = tables.find(type);
    return it == tables.end() ? nullptr : &it->second;
}

const ListenClassInfo* Detail::FindListenTableOf(const Engine::Object& object) {
    const ListenClassInfo* best = nullptr;
    for (const auto& [type, info] : Tables()) {
        if (!info.IsInstance || !info.IsInstance(object)) continue;
        // The map has no useful order, so a match replaces the best one only if it derives from
        // it. With C derived from B and B from A, an object of class C matches all three: seen as
        // B, A, C, the choice stays B at A and moves on to C.
        if (!best || IsAncestor(*best, info)) best = &info;
    }
    return best;
}

// The returned reference stays valid, since inserting into a std::map moves no elements; this also
// holds for the nested calls made by Build.
const std::vector<EventListener::Registration>& EventListener::MethodMap(std::type_index type, bool withOwnPrivate) {
    // Filled on first use per class and never cleared.
    static auto* cache = new std::map<std::pair<std::type_index, bool>, std::vector<Registration>>();
    const auto key = std::make_pair(type, withOwnPrivate);
    auto it = cache->find(key);
    if (it != cache->end()) return it->second;
    std::vector<Registration> built;
    // A class without a table gets an empty list, and that result is cached as well.
    if (const ListenClassInfo* info = Detail::FindListenTable(type)) built = Build(*info, withOwnPrivate);
    return cache->emplace(key, std::move(built)).first->second;
}

EventListener::Resolved EventListener::ResolveObject(Engine::Object& object) {
    Resolved r;
    if (const ListenClassInfo* table = Detail::FindListenTableOf(object)) {
        r.Table = table;
        r.Self = table->FromObject(object);
        // Private methods of the table's own class are left out too, not just those of its bases.
        r.WithOwnPrivate = false;
    }
    return r;
}

EventListener::EventListener(EventTarget target, Resolved resolved) : target_(std::move(target)), resolved_(resolved) {
    if (resolved_.Table) {
        // Methods in the map take a pointer to the table's class, so Self and SelfType must match
        // it. Identity stays as given, since DeRegister removes by it.
        target_.Self = resolved_.Self;
        target_.SelfType = resolved_.Table->Type;
    }
}

// Does nothing without a table or a self pointer. It does not check for an earlier registration;
// UpdateRegister clears that first.
void EventListener::Register() {
    if (!resolved_.Table || !resolved_.Self) return;
    for (const Registration& r : MethodMap(resolved_.Table->Type, resolved_.WithOwnPrivate))
        _addListener(r.EventType, r.Method, r.Group, r.Priority, r.Interrupt);
}

void EventListener::DeRegister() {
    // These are plain pointers, so a dispatcher must outlive its entry in this list.
    for (EventDispatcher* dispatcher : dispatchers_) dispatcher->RemoveAllListener(target_.Identity);
    dispatchers_.clear();
}

void EventListener::UpdateRegister() {
    DeRegister();
    Register();
}

void EventListener::_addListener(const rttr::variant& eventType, std::shared_ptr<const EventMethod> method,
                                 const rttr::variant& group, int32_t priority, bool interrupt) {
    // A type identity selects the dispatcher of the type it names; any other key selects that of
    // its run-time type.
    const rttr::type keyType = eventType.get_type() == rttr::type::get<rttr::type>() ? eventType.get_value<rttr::type>()
                                                                                      : Engine::Boxed::RuntimeType(eventType);
    EventDispatcher& dispatcher = EventManager::GetDispatcher(keyType);
    dispatcher.AddListener(eventType, target_, std::move(method), group, priority, interrupt);
    // Keeps each dispatcher once, so DeRegister visits it a single time even when several keys led
    // to it.
    if (std::find(dispatchers_.begin(), dispatchers_.end(), &dispatcher) == dispatchers_.end())
        dispatchers_.push_back(&dispatcher);
}

}  // namespace Veko::Events
