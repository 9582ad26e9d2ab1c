#pragma once
// The engine's state behind the public classes: the object registry, scenes, phase lists,
// pending destruction and routine queues, and the life-cycle transitions. Engine sources only.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/detail/slot_list.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace Engine::Detail {

template <>
struct SlotOf<SceneObject> {
    static int32_t& Get(SceneObject& o) noexcept { return o.rootSlot_; }
};

struct SceneData {
    int32_t Handle = 0;
    String Name;
    String Path;
    bool Loaded = false;
    SlotList<SceneObject> Roots;
};

// Scripts of one phase in creation order. Removal leaves a hole (so a walk in progress is not
// disturbed); holes are squeezed out when no walk runs. Each script keeps its own index.
class PhaseList {
public:
    explicit PhaseList(int slot) : slot_(slot) {}
    void Add(ScriptComponent* c);
    void Remove(ScriptComponent* c);
    void Compact();
    void Clear() {
        items_.clear();
        holes_ = 0;
    }
    std::vector<ScriptComponent*>& Items() { return items_; }
    int Walking = 0;

private:
    int slot_;
    std::vector<ScriptComponent*> items_;
    size_t holes_ = 0;
};

enum PhaseSlot { SlotStart = 0, SlotUpdate = 1, SlotLate = 2, SlotFixed = 3 };

struct RoutineRecord {
    Routine Body;
    ScriptComponent* Owner = nullptr;
    String MethodName;
    double ResumeAt = 0.0;  // for timed waits
    int32_t QueuedFrame = 0;  // the frame it yielded in: frame waits resume in a later one
    std::shared_ptr<RoutineRecord> Awaited;  // nested or started routine waited on
    bool OwnsAwaited = false;                 // nested: it ends with this one
    bool Finished = false;
    bool Running = false;
    int32_t Slot = -1;  // position in the owner's routine list
};

struct PendingDestroy {
    std::shared_ptr<ObjectHandle> Handle;
    double DueTime = 0.0;
};

// A component that a life-cycle pass holds across callbacks, with its id to tell whether a
// callback destroyed it meanwhile (ids are never reused).
struct HeldComponent {
    Component* Target;
    int32_t Id;
};

struct World {
    static World& Get();

    // Registry.
    std::unordered_map<int32_t, Object*> Live;
    uint64_t Freed = 0;  // objects freed so far: a pass that sees it unchanged needs no lookups
    std::unordered_map<int32_t, std::unique_ptr<Object>> Owned;
    int32_t NextId = 1;

    // Scenes. Handle 0 is the template space (no name, never loaded).
    std::vector<std::unique_ptr<SceneData>> Scenes;
    SceneData Templates;
    int32_t NextSceneHandle = 1;
    int32_t ActiveScene = 0;
    int32_t LoadingScene = 0;
    int32_t PersistentScene = 0;
    String PendingLoad;
    bool HasPendingLoad = false;
    SceneManager::SceneLoader Loader;

    // Phases.
    PhaseList Starts{SlotStart}, Updates{SlotUpdate}, LateUpdates{SlotLate}, FixedUpdates{SlotFixed};
    std::vector<PendingDestroy> PendingDestroys;
    std::vector<std::shared_ptr<RoutineRecord>> FrameWaiters, FixedWaiters, EndOfFrameWaiters;
    // Emptied storage handed back and forth with each queue, so steady waiting allocates nothing.
    std::vector<std::shared_ptr<RoutineRecord>> SpareFrameWaiters, SpareFixedWaiters, SpareEndOfFrameWaiters;
    bool InFrame = false;

    // Scenes.
    SceneData* FindScene(int32_t handle);
    SceneData& SceneOf(int32_t handle);  // the template space for 0
    int32_t EnsureActiveScene();
    int32_t CreationScene();
    SceneData& NewScene(const String& name, const String& path);
    void RemoveScene(int32_t handle);
    SceneData& Persistent();
    bool LoadSceneNow(const String& name);
    void MakeActiveScene(SceneData& scene);
    void UnloadScene(int32_t handle);
    // Loaded scenes in search order: the active one, then the others in creation order.
    std::vector<SceneData*> LoadedScenes();

    // A new scene object, owned by the registry, in no list yet.
    SceneObject* NewSceneObject(String name);

    // Hierarchy membership: removes a root from its scene's root list or its parent's children.
    void Detach(SceneObject& o);
    void AddRoot(SceneObject& o, int32_t sceneHandle);
    void SetSceneRecursive(SceneObject& o, int32_t sceneHandle);

    // Life cycle.
    // Recomputes ActiveInHierarchy under `root` and runs the wake, enable and disable transitions.
    void RefreshActive(SceneObject& root);
    void ComponentArrived(Component& c);
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void RegisterPhases(ScriptComponent& c);
    void UnregisterPhases(ScriptComponent& c);
    // Frame phases over the phase lists.
    void RunStarts();
    static bool Ticking(const ScriptComponent& c) noexcept { return c.ticking_; }
    void TickUpdate();
    void TickLateUpdate();
    void TickFixedUpdate();
    void DestroyNow(Object& o);
    void DestroySceneObject(SceneObject& o);
    void DestroyComponent(Component& c);
    void RequestDestroy(Object& o, float delay);
    void RunPendingDestroys(double now);

    // Routines.
    RoutineHandle Start(ScriptComponent& owner, Routine routine, const String& methodName);
    void Step(const std::shared_ptr<RoutineRecord>& r);
    // Lists a routine on its owner, in start order.
    void Enroll(const std::shared_ptr<RoutineRecord>& r);
    void Finish(RoutineRecord& r);
    void Queue(const std::shared_ptr<RoutineRecord>& r);
    void StopAll(ScriptComponent& owner);
    enum class WaitQueue { Frame, Fixed, EndOfFrame };
    void ResumeWaiters(WaitQueue which);

    // Object::Instantiate.
    Object* Instantiate(Object& original, const Vector3* position, const Quaternion* rotation, Transform* parent,
                        bool worldPositionStays);
    SceneObject* CloneTree(const SceneObject& source, SceneObject* parentClone,
                           std::unordered_map<int32_t, Object*>& clones,
                           std::vector<std::pair<Component*, Component*>>& pairs);

    // Whether a held component is still alive, given the Freed count when it was taken.
    bool Alive(const HeldComponent& h, uint64_t freedThen) const;
    // Scratch lists for life-cycle passes, one per nesting level (callbacks start passes too).
    std::vector<std::unique_ptr<std::vector<HeldComponent>>> HeldLists;
    size_t HeldDepth = 0;

    // Clears everything without callbacks.
    void Reset();
};

// Runs a hook, logging an exception instead of letting it end the frame.
void ReportHookException(const Object* target, std::string_view hook, std::exception_ptr error);

template <typename F>
void Guarded(const Object* target, std::string_view hook, F&& fn) {
    try {
        fn();
    } catch (...) {
        ReportHookException(target, hook, std::current_exception());
    }
}

// Engine-side pointer walks of the hierarchy (pre-order).
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out);

}  // namespace Engine::Detail
