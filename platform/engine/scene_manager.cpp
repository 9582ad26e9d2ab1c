/*
 * Switches the active scene and tells callbacks about it. LoadScene only records a name in the
 * world; LoadSceneNow does the work, letting the loader fill a fresh scene before the old one is
 * unloaded. CreateScene makes a similar switch at once, without a loader. Both unload the old
 * scene, raise the unloaded callbacks, drop its record, then activate the new scene and raise the
 * loaded callbacks.
 */
#include "platform/engine/scene_manager.h"

#include <utility>
#include <vector>

#include "platform/engine/detail/world.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace {
template <typename F>
struct CallbackList {
    struct Entry {
        int32_t Id;
        F Fn;
    };
    std::vector<Entry> Entries;
    int32_t NextId = 1;

    // Ids count up from 1 and a removal does not free one for reuse, so a stale id can't remove a
    // later callback. An empty function is refused here rather than failing when it is raised.
    int32_t Add(F fn) {
        if (!fn) throw ArgumentNullException("callback");
        Entries.push_back({NextId, std::move(fn)});
        return NextId++;
    }
    void Remove(int32_t id) {
        std::erase_if(Entries, [&](const Entry& e) { return e.Id == id; });
    }
    template <typename... A>
    void Raise(A&&... args) {
        // Over a snapshot: a callback may add or remove callbacks.
        auto snapshot = Entries;
        // A callback removed during this raise still runs from the copy. The arguments are passed
        // on as lvalues, not forwarded, because every entry needs them again.
        for (auto& e : snapshot) Detail::Guarded(nullptr, "scene callback", [&] { e.Fn(args...); });
    }
};

CallbackList<std::function<void(Scene, LoadSceneMode)>>& Loaded() {
    static CallbackList<std::function<void(Scene, LoadSceneMode)>> list;
    return list;
}

CallbackList<std::function<void(Scene)>>& Unloaded() {
    static CallbackList<std::function<void(Scene)>> list;
    return list;
}
}  // namespace

namespace Detail {

bool World::LoadSceneNow(const String& name) {
    if (!Loader) {
        Log::Error(String("Scene '") + name + String("' couldn't be loaded: no scene loader is installed."));
        return false;
    }
    SceneData& fresh = NewScene(name, name);
    const int32_t handle = fresh.Handle;
    // Saved and put back rather than reset to 0, so a load nested inside a loader returns to the
    // outer scene.
    const int32_t previousLoading = LoadingScene;
    LoadingScene = handle;
    bool built = false;
    try {
        built = Loader(name, Scene(handle));
    } catch (...) {
        // An exception counts as a false return, so both failures share the cleanup below.
        ReportHookException(nullptr, "scene loader", std::current_exception());
        built = false;
    }
    LoadingScene = previousLoading;
    if (!built) {
        Log::Error(String("Scene '") + name + String("' couldn't be loaded."));
        // Nothing of the half-built scene woke; free it quietly.
        if (SceneData* s = FindScene(handle)) {
            const std::vector<SceneObject*> roots = s->Roots.Items();
            for (SceneObject* r : roots) DestroySceneObject(*r);
        }
        RemoveScene(handle);
        return false;
    }
    const int32_t old = ActiveScene;
    if (old != 0 && old != handle) {
        // The record is removed only after the callbacks, which receive the old scene's handle.
        const Scene oldScene(old);
        UnloadScene(old);
        Unloaded().Raise(oldScene);
        RemoveScene(old);
    }
    // Looked up again by handle, because callbacks have run since the scene was made and may have
    // changed the set of scenes.
    if (SceneData* s = FindScene(handle)) MakeActiveScene(*s);
    Loaded().Raise(Scene(handle), LoadSceneMode::Single);
    return true;
}

}  // namespace Detail

void SceneManager::SetSceneLoader(SceneLoader loader) { Detail::World::Get().Loader = std::move(loader); }

Scene SceneManager::GetActiveScene() { return Scene(Detail::World::Get().EnsureActiveScene()); }

// A null or empty name throws before the pending request is touched, so an earlier request stays
// in place.
void SceneManager::LoadScene(const String& name) {
    if (String::IsNullOrEmpty(name)) throw ArgumentException("A scene name is required.", "name");
    auto& world = Detail::World::Get();
    world.PendingLoad = name;
    world.HasPendingLoad = true;
}

Scene SceneManager::CreateScene(const String& name) {
    if (String::IsNullOrEmpty(name)) throw ArgumentException("A scene name is required.", "name");
    auto& world = Detail::World::Get();
    Detail::SceneData& fresh = world.NewScene(name, name);
    const int32_t handle = fresh.Handle;
    const int32_t old = world.ActiveScene;
    if (old != 0) {
        const Scene oldScene(old);
        world.UnloadScene(old);
        Unloaded().Raise(oldScene);
        world.RemoveScene(old);
    }
    if (Detail::SceneData* s = world.FindScene(handle)) world.MakeActiveScene(*s);
    Loaded().Raise(Scene(handle), LoadSceneMode::Single);
    return Scene(handle);
}

// The persistent scene counts only while it has roots: one active scene and an empty persistent
// scene give 1, and the first root placed in the latter makes it 2.
int32_t SceneManager::SceneCount() {
    int32_t n = 0;
    for (Detail::SceneData* s : Detail::World::Get().LoadedScenes()) {
        if (s->Handle != Detail::World::Get().PersistentScene || !s->Roots.empty()) ++n;
    }
    return n;
}

// Must skip the same scenes as SceneCount, so that 0..SceneCount()-1 are the valid indices. A
// negative or too large index matches no scene and reaches the throw.
Scene SceneManager::GetSceneAt(int32_t index) {
    int32_t n = 0;
    for (Detail::SceneData* s : Detail::World::Get().LoadedScenes()) {
        if (s->Handle == Detail::World::Get().PersistentScene && s->Roots.empty()) continue;
        if (n++ == index) return Scene(s->Handle);
    }
    throw ArgumentOutOfRangeException("index");
}

int32_t SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback) {
    return Loaded().Add(std::move(callback));
}
void SceneManager::RemoveSceneLoaded(int32_t id) { Loaded().Remove(id); }
int32_t SceneManager::AddSceneUnloaded(std::function<void(Scene)> callback) { return Unloaded().Add(std::move(callback)); }
void SceneManager::RemoveSceneUnloaded(int32_t id) { Unloaded().Remove(id); }

}  // namespace Engine
