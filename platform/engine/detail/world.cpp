#include "platform/engine/detail/world.h"

#include <algorithm>

#include "platform/engine/detail/time_state.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine::Detail {

World& World::Get() {
    // Never destroyed: objects left at exit would otherwise be freed after the function-local
    // registries their destructors still use (save values, pools) were torn down.
    static World* const world = new World;
    return *world;
}

void ReportHookException(const Object* target, std::string_view hook, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error(String("Unknown exception in ") + String(hook));
    }
    (void)target;
}

void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    root.WalkHierarchy([&](SceneObject& o) {
        out.push_back(&o);
        return true;
    });
}

// ---- phase lists ----

void PhaseList::Add(ScriptComponent* c) {
    c->slots_[slot_] = static_cast<int32_t>(items_.size());
    items_.push_back(c);
}

void PhaseList::Remove(ScriptComponent* c) {
    int32_t& slot = c->slots_[slot_];
    if (slot < 0) return;
    items_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
    if (Walking == 0 && holes_ > 64 && holes_ * 4 > items_.size()) Compact();
}

void PhaseList::Compact() {
    if (holes_ == 0 || Walking != 0) return;
    size_t out = 0;
    for (ScriptComponent* c : items_) {
        if (c == nullptr) continue;
        c->slots_[slot_] = static_cast<int32_t>(out);
        items_[out++] = c;
    }
    items_.resize(out);
    holes_ = 0;
}

// ---- scenes ----

SceneData* World::FindScene(int32_t handle) {
    if (handle == 0) return &Templates;
    for (auto& s : Scenes) {
        if (s->Handle == handle) return s.get();
    }
    return nullptr;
}

SceneData& World::SceneOf(int32_t handle) {
    SceneData* s = FindScene(handle);
    return s != nullptr ? *s : Templates;
}

SceneData& World::NewScene(const String& name, const String& path) {
    auto scene = std::make_unique<SceneData>();
    scene->Handle = NextSceneHandle++;
    scene->Name = name;
    scene->Path = path;
    Scenes.push_back(std::move(scene));
    return *Scenes.back();
}

void World::RemoveScene(int32_t handle) {
    std::erase_if(Scenes, [&](const std::unique_ptr<SceneData>& s) { return s->Handle == handle; });
    if (ActiveScene == handle) ActiveScene = 0;
    if (PersistentScene == handle) PersistentScene = 0;
}

int32_t World::EnsureActiveScene() {
    if (ActiveScene == 0) {
        SceneData& s = NewScene("Untitled", "Untitled");
        s.Loaded = true;
        ActiveScene = s.Handle;
        TimeState::Get().LevelLoadTime = TimeState::Get().Time;
    }
    return ActiveScene;
}

int32_t World::CreationScene() { return LoadingScene != 0 ? LoadingScene : EnsureActiveScene(); }

SceneData& World::Persistent() {
    if (PersistentScene == 0) {
        SceneData& s = NewScene("DontDestroyOnLoad", "DontDestroyOnLoad");
        s.Loaded = true;
        PersistentScene = s.Handle;
    }
    return *FindScene(PersistentScene);
}

std::vector<SceneData*> World::LoadedScenes() {
    std::vector<SceneData*> out;
    if (SceneData* active = ActiveScene != 0 ? FindScene(ActiveScene) : nullptr) out.push_back(active);
    for (auto& s : Scenes) {
        if (s->Loaded && s->Handle != ActiveScene) out.push_back(s.get());
    }
    return out;
}

void World::UnloadScene(int32_t handle) {
    SceneData* scene = FindScene(handle);
    if (scene == nullptr || handle == 0) return;
    // Roots are destroyed one by one, in order; each leaves a hole in the list, so the pass is
    // linear. Roots that callbacks add meanwhile go too; when a callback reorders the list, the
    // walk starts over from its front.
    size_t at = 0;
    uint32_t layout = scene->Roots.Compactions();
    while (!scene->Roots.empty()) {
        const auto& raw = scene->Roots.WithHoles();
        if (at >= raw.size()) {
            at = 0;
            continue;
        }
        SceneObject* root = raw[at];
        if (root == nullptr) {
            ++at;
            continue;
        }
        DestroySceneObject(*root);
        scene = FindScene(handle);
        if (scene == nullptr) return;
        if (scene->Roots.Compactions() != layout) {
            layout = scene->Roots.Compactions();
            at = 0;
        } else if (scene->Roots.WithHoles()[at] == root) {
            scene->Roots.Remove(root);  // a root already being destroyed stays listed otherwise
        }
    }
    scene->Loaded = false;
}

void World::MakeActiveScene(SceneData& scene) {
    scene.Loaded = true;
    ActiveScene = scene.Handle;
    TimeState::Get().LevelLoadTime = TimeState::Get().Time;
    std::vector<Ref<SceneObject>> refs(scene.Roots.begin(), scene.Roots.end());
    for (auto& r : refs) {
        if (SceneObject* o = r.Get()) RefreshActive(*o);
    }
}

// ---- hierarchy membership ----

SceneObject* World::NewSceneObject(String name) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(name.IsNull() ? String::Empty() : std::move(name), 0));
    SceneObject* raw = owned.get();
    Owned.emplace(raw->GetInstanceID(), std::move(owned));
    return raw;
}

void World::Detach(SceneObject& o) {
    Transform& t = o.TransformRef();
    if (Transform* p = t.parent_) {
        p->children_.Remove(&t);
        t.parent_ = nullptr;
    } else {
        SceneOf(o.sceneHandle_).Roots.Remove(&o);
    }
}

void World::AddRoot(SceneObject& o, int32_t sceneHandle) {
    SceneOf(sceneHandle).Roots.push_back(&o);
    SetSceneRecursive(o, sceneHandle);
}

void World::SetSceneRecursive(SceneObject& o, int32_t sceneHandle) {
    o.WalkHierarchy([&](SceneObject& each) {
        each.sceneHandle_ = sceneHandle;
        return true;
    });
}

// ---- life cycle ----

namespace {
bool ParentActive(const SceneObject& o, World& world) {
    if (const Transform* p = o.TransformRef().ParentPtr()) return p->Owner().ActiveInHierarchy();
    if (o.IsTemplate()) return false;
    const SceneData* scene = world.FindScene(o.Scene().Handle());
    return scene != nullptr && scene->Loaded;
}
}  // namespace

namespace {
// A scratch list of held components for one pass; nested passes get their own.
class HeldLease {
public:
    explicit HeldLease(World& world) : world_(world) {
        if (world.HeldDepth == world.HeldLists.size()) world.HeldLists.push_back(std::make_unique<std::vector<HeldComponent>>());
        list_ = world.HeldLists[world.HeldDepth++].get();
        list_->clear();
    }
    ~HeldLease() {
        list_->clear();
        --world_.HeldDepth;
    }
    HeldLease(const HeldLease&) = delete;
    HeldLease& operator=(const HeldLease&) = delete;
    std::vector<HeldComponent>& List() noexcept { return *list_; }

private:
    World& world_;
    std::vector<HeldComponent>* list_;
};
}  // namespace

bool World::Alive(const HeldComponent& h, uint64_t freedThen) const {
    if (Freed == freedThen) return true;
    auto it = Live.find(h.Id);
    return it != Live.end() && it->second == h.Target;
}

void World::RefreshActive(SceneObject& root) {
    // Below an object whose state stays, nothing changes either; below one that changes, only
    // what is on itself changes with it (children that are off stay inactive). So the pass costs
    // in proportion to the part of the subtree that changes.
    const bool on = root.activeSelf_ && !root.dying_ && ParentActive(root, *this);
    if (on == root.activeInHierarchy_) return;
    HeldLease lease(*this);
    std::vector<HeldComponent>& held = lease.List();
    // Pass 1: flags, so that every callback sees the final state of the whole subtree.
    root.WalkHierarchy([&](SceneObject& o) {
        if (&o != &root && !o.activeSelf_) return false;
        o.activeInHierarchy_ = on;
        for (auto& c : o.components_) held.push_back({c.get(), c->GetInstanceID()});
        return true;
    });
    // Pass 2: disable what went inactive (then stop its routines), or wake and enable what
    // became active. Callbacks may destroy or switch anything: each step checks again.
    const uint64_t freed = Freed;
    if (!on) {
        for (const HeldComponent& h : held) {
            if (!Alive(h, freed)) continue;
            Component* c = h.Target;
            if (!c->owner_->activeInHierarchy_ && c->enabledCalled_) Disable(*c);
        }
        for (const HeldComponent& h : held) {
            if (!Alive(h, freed) || !h.Target->type_->IsScript) continue;
            auto* s = static_cast<ScriptComponent*>(h.Target);
            if (!s->owner_->activeInHierarchy_) StopAll(*s);
        }
        return;
    }
    for (const HeldComponent& h : held) {
        if (!Alive(h, freed)) continue;
        Component* c = h.Target;
        if (!c->owner_->activeInHierarchy_) continue;
        if (!c->awake_) Wake(*c);
        if (!Alive(h, freed) || !c->owner_->activeInHierarchy_) continue;
        if (!c->enabledCalled_ && c->SwitchedOn()) Enable(*c);
    }
}

void World::ComponentArrived(Component& c) {
    if (!c.owner_->activeInHierarchy_) return;
    Ref<Component> ref(&c);
    Wake(c);
    if (ref && c.owner_->activeInHierarchy_ && !c.enabledCalled_ && c.SwitchedOn()) Enable(c);
}

void World::Wake(Component& c) {
    c.awake_ = true;
    if (c.type_->IsScript) Starts.Add(static_cast<ScriptComponent*>(&c));
    c.ComponentAwake();
}

void World::Enable(Component& c) {
    c.enabledCalled_ = true;
    if (c.type_->IsScript) {
        auto& s = static_cast<ScriptComponent&>(c);
        s.ticking_ = s.started_;
    }
    c.ComponentEnabled();
}

void World::Disable(Component& c) {
    c.enabledCalled_ = false;
    if (c.type_->IsScript) static_cast<ScriptComponent&>(c).ticking_ = false;
    c.ComponentDisabled();
}

void World::RegisterPhases(ScriptComponent& c) {
    const uint32_t hooks = c.Type().Hooks;
    if (hooks & HookUpdate) Updates.Add(&c);
    if (hooks & HookLateUpdate) LateUpdates.Add(&c);
    if (hooks & HookFixedUpdate) FixedUpdates.Add(&c);
}

void World::UnregisterPhases(ScriptComponent& c) {
    Starts.Remove(&c);
    Updates.Remove(&c);
    LateUpdates.Remove(&c);
    FixedUpdates.Remove(&c);
}

// ---- frame phases ----

namespace {
// One phase of script ticks. The walk covers the scripts present when it starts (scripts added
// meanwhile wait for the next frame; they have not started anyway) and skips the holes that
// scripts removed meanwhile leave.
template <typename Call>
void TickList(PhaseList& list, std::string_view name, Call call) {
    auto& items = list.Items();
    const size_t n = items.size();
    ++list.Walking;
    for (size_t i = 0; i < n; ++i) {
        ScriptComponent* c = items[i];
        if (c == nullptr || !World::Ticking(*c)) continue;
        try {
            call(*c);
        } catch (...) {
            ReportHookException(c, name, std::current_exception());
        }
    }
    --list.Walking;
    list.Compact();
}
}  // namespace

void World::TickUpdate() {
    TickList(Updates, "Update", [](ScriptComponent& c) { c.Update(); });
}

void World::TickLateUpdate() {
    TickList(LateUpdates, "LateUpdate", [](ScriptComponent& c) { c.LateUpdate(); });
}

void World::TickFixedUpdate() {
    TickList(FixedUpdates, "FixedUpdate", [](ScriptComponent& c) { c.FixedUpdate(); });
}

void World::RunStarts() {
    auto& items = Starts.Items();
    const size_t n = items.size();
    ++Starts.Walking;
    for (size_t i = 0; i < n; ++i) {
        ScriptComponent* c = items[i];
        if (c == nullptr || !c->enabledCalled_) continue;
        Starts.Remove(c);
        c->started_ = true;
        c->ticking_ = c->enabledCalled_;
        if (c->Type().Hooks & HookStart) Guarded(c, "Start", [&] { c->Start(); });
    }
    --Starts.Walking;
    Starts.Compact();
}

// ---- destruction ----

void World::RequestDestroy(Object& o, float delay) {
    if (auto* t = dynamic_cast<Transform*>(&o)) {
        Log::Error(String("Can't destroy the Transform of '") + t->Owner().Name() +
                   String("'. Destroy the scene object instead."));
        return;
    }
    o.destroyRequested_ = true;
    const double wait = (delay > 0.0f) ? static_cast<double>(delay) : 0.0;
    PendingDestroys.push_back({o.Handle(), TimeState::Get().Time + wait});
}

void World::RunPendingDestroys(double now) {
    // Entries due are emptied in place and swept once at the end, so the pass is linear.
    // Destruction callbacks may request more; those due now run in the same pass.
    bool taken = false;
    for (size_t i = 0; i < PendingDestroys.size(); ++i) {
        if (!PendingDestroys[i].Handle || PendingDestroys[i].DueTime > now + 1e-9) continue;
        std::shared_ptr<ObjectHandle> handle = std::move(PendingDestroys[i].Handle);
        taken = true;
        if (handle->Target != nullptr) DestroyNow(*handle->Target);
    }
    if (taken) std::erase_if(PendingDestroys, [](const PendingDestroy& p) { return !p.Handle; });
}

void World::DestroyNow(Object& o) {
    if (auto* so = dynamic_cast<SceneObject*>(&o)) {
        DestroySceneObject(*so);
    } else if (auto* c = dynamic_cast<Component*>(&o)) {
        if (auto* t = dynamic_cast<Transform*>(c)) {
            Log::Error(String("Can't destroy the Transform of '") + t->Owner().Name() +
                       String("'. Destroy the scene object instead."));
            return;
        }
        DestroyComponent(*c);
    } else {
        if (o.dying_) return;
        o.dying_ = true;
        Guarded(&o, "OnObjectDestroyed", [&] { o.OnObjectDestroyed(); });
        Owned.erase(o.GetInstanceID());
    }
}

void World::DestroyComponent(Component& c) {
    if (c.dying_) return;
    c.dying_ = true;
    Ref<Component> ref(&c);
    if (c.enabledCalled_) Disable(c);
    if (auto* s = dynamic_cast<ScriptComponent*>(&c)) StopAll(*s);
    if (ref && c.awake_) c.ComponentDestroyed();
    if (!ref) return;
    Guarded(&c, "OnObjectDestroyed", [&] { c.OnObjectDestroyed(); });
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // frees the component
}

void World::DestroySceneObject(SceneObject& root) {
    if (root.dying_) return;
    std::vector<SceneObject*> tree;
    CollectSubtree(root, tree);
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject* o : tree) {
        o->dying_ = true;
        objects.emplace_back(o);
    }
    // Disable everything that was enabled, then OnDestroy for what woke; callbacks see the tree
    // inactive.
    std::vector<Ref<Component>> components;
    for (SceneObject* o : tree) {
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) components.emplace_back(c.get());
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c != nullptr && c->enabledCalled_) Disable(*c);
    }
    for (auto& ref : components) {
        if (auto* s = dynamic_cast<ScriptComponent*>(ref.Get())) StopAll(*s);
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c != nullptr && c->awake_ && !c->dying_) {
            c->dying_ = true;
            c->ComponentDestroyed();
        }
    }
    SceneObject* top = objects.front().Get();
    if (top == nullptr) return;
    Detach(*top);
    // Free children before parents. Objects a callback attached meanwhile go too.
    tree.clear();
    CollectSubtree(*top, tree);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* o = *it;
        for (auto& c : o->components_) Guarded(c.get(), "OnObjectDestroyed", [&] { c->OnObjectDestroyed(); });
        Guarded(o, "OnObjectDestroyed", [&] { o->OnObjectDestroyed(); });
        // Out of its parent's child list before it is freed: the parent's list still holds it
        // and writes into what it holds when emptied.
        Transform& t = *o->transform_;
        if (t.parent_ != nullptr) t.parent_->children_.Remove(&t);
        t.children_.clear();
        t.parent_ = nullptr;
        Owned.erase(o->GetInstanceID());
    }
}

// ---- reset ----

void World::Reset() {
    // Free without callbacks: scenes first, then templates and assets.
    for (auto& [id, obj] : Owned) obj->dying_ = true;
    // The root lists write into their objects when emptied, so they go before the objects do.
    Scenes.clear();
    Templates.Roots.clear();
    Owned.clear();
    ActiveScene = LoadingScene = PersistentScene = 0;
    HasPendingLoad = false;
    PendingLoad = String();
    PendingDestroys.clear();
    FrameWaiters.clear();
    FixedWaiters.clear();
    EndOfFrameWaiters.clear();
    Starts.Clear();
    Updates.Clear();
    LateUpdates.Clear();
    FixedUpdates.Clear();
    InFrame = false;
}

}  // namespace Engine::Detail
