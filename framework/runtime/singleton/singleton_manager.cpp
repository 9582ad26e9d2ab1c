/*
 * Stores singletons in two maps keyed by type, one for plain objects behind a mutex and one for
 * scene components without a lock. The templates in the header look here first, create what is
 * missing, and have it registered; destruction removes the entry again. The type names built here
 * serve as holder names and error text. A separate list of flag pointers lets a new run undo the
 * destroyed state of scene singletons.
 */
#include "framework/runtime/singleton/singleton_manager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/engine/application.h"

namespace Veko::Singletons {

namespace {
struct PlainRegistry {
    std::mutex Lock;
    std::unordered_map<std::type_index, std::shared_ptr<SingletonBase>> Entries;
};

PlainRegistry& Plain() {
    // Never destroyed, so that no singleton outlives it at exit.
    static auto* registry = new PlainRegistry();
    return *registry;
}

std::unordered_map<std::type_index, Engine::Ref<SceneSingletonBase>>& Scene() {
    static auto* registry = new std::unordered_map<std::type_index, Engine::Ref<SceneSingletonBase>>();
    return *registry;
}

// Registered names are dotted; compiler names use "::".
std::string DottedName(const rttr::type& type) {
    std::string name(type.get_name().data(), type.get_name().size());
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only a pair of colons becomes a dot, as in Veko::Pool::PoolManager to
        // Veko.Pool.PoolManager; a single colon is copied unchanged.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}
}  // namespace

namespace {
// The pointers are kept for the whole process, so each must point to static storage, as
// SceneSingleton's flag does.
std::vector<bool*>& QuitFlags() {
    static std::vector<bool*> flags;
    return flags;
}
}  // namespace

void SceneSingletonBase::RegisterQuitFlag(bool* flag) {
    auto& flags = QuitFlags();
    // A singleton type can be destroyed many times in one process, and its flag is listed once.
    if (std::find(flags.begin(), flags.end(), flag) == flags.end()) flags.push_back(flag);
}

void SceneSingletonBase::ResetAppQuitting() {
    for (bool* flag : QuitFlags()) *flag = false;
}

Engine::String Detail::FullTypeName(const rttr::type& type) { return Engine::String(DottedName(type)); }

// The search for the last dot stops at the first angle bracket, so dots inside template arguments
// don't count: A.Box<B.Item> gives Box<B.Item>, not Item>.
Engine::String Detail::SimpleTypeName(const rttr::type& type) {
    const std::string full = DottedName(type);
    const std::size_t bracket = full.find('<');
    const std::size_t dot = full.substr(0, bracket).rfind('.');
    return Engine::String(dot == std::string::npos ? full : full.substr(dot + 1));
}

std::shared_ptr<SingletonBase> Detail::FindSingleton(std::type_index type) {
    PlainRegistry& r = Plain();
    std::scoped_lock lock(r.Lock);
    auto it = r.Entries.find(type);
    // The shared pointer is copied while the lock is held, so the object survives a removal by
    // another thread.
    return it == r.Entries.end() ? nullptr : it->second;
}

Engine::Ref<SceneSingletonBase> Detail::FindSceneSingleton(std::type_index type) {
    auto& r = Scene();
    auto it = r.find(type);
    return it == r.end() ? Engine::Ref<SceneSingletonBase>() : it->second;
}

Engine::Ref<Engine::SceneObject> Detail::CreateHiddenHolder(const Engine::String& name) {
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create(name);
    holder->Flags(Engine::HideFlags::HideAndDontSave);
    return holder;
}

void SingletonManager::RegisterSingleton(const std::shared_ptr<SingletonBase>& singleton) {
    if (!singleton) throw Engine::ArgumentNullException("singleton");
    PlainRegistry& r = Plain();
    std::shared_ptr<SingletonBase> replaced;  // released outside the lock
    // Locals are destroyed in reverse order, so the lock must be declared after the replaced
    // pointer. Releasing the last reference runs ~Singleton, which calls DeRegisterSingleton and
    // takes this same non-recursive mutex; under the lock that would deadlock.
    std::scoped_lock lock(r.Lock);
    auto& slot = r.Entries[singleton->Type()];
    replaced = std::exchange(slot, singleton);
}

void SingletonManager::DeRegisterSingleton(const SingletonBase& singleton) {
    PlainRegistry& r = Plain();
    std::shared_ptr<SingletonBase> removed;
    std::scoped_lock lock(r.Lock);
    auto it = r.Entries.find(singleton.Type());
    // The identity check matters after a replacement: when the old object dies, the entry of the
    // same type already belongs to the new one and must stay.
    if (it != r.Entries.end() && it->second.get() == &singleton) {
        removed = std::move(it->second);
        r.Entries.erase(it);
    }
}

void SingletonManager::RegisterSceneSingleton(SceneSingletonBase& singleton) {
    if (!Engine::Application::IsPlaying()) return;
    // The key is read from the component, so its type_ must be set first; SceneSingleton::Awake
    // does that just before calling here. A later component of the same type takes over the entry.
    Scene()[singleton.Type()] = Engine::Ref<SceneSingletonBase>(&singleton);
}

void SingletonManager::DeRegisterSceneSingleton(SceneSingletonBase& singleton) {
    if (!Engine::Application::IsPlaying()) return;
    Scene().erase(singleton.Type());
}

}  // namespace Veko::Singletons
