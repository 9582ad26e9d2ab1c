/*
 * Ties the lifetime of engine objects to the world's tables. Construction gives an object its id
 * and shared handle and lists it as live, and destruction undoes both, so references and id
 * lookups stop finding it. Destroy requests and persistence across scene loads are passed on to
 * the world, while searches walk the loaded scenes from their roots.
 */
#include "platform/engine/object.h"

#include "platform/engine/detail/world.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace Detail {
// An id of 0 is reported as a reference that was never set, any other id as an object that is
// gone.
void ThrowDestroyedAccess(int32_t id) {
    if (id == 0) throw NullReferenceException("The object reference is empty.");
    throw NullReferenceException(String("The object (instance id ") + String(std::to_string(id)) +
                                 String(") has been destroyed but is still being accessed."));
}

void ThrowNullInstantiate() { throw ArgumentException("The Object you want to instantiate is null.", "original"); }

// The result is never null, so the Instantiate templates can dereference it directly.
Object* Require(const Ref<Object>& original) {
    Object* o = original.Get();
    if (o == nullptr) ThrowNullInstantiate();
    return o;
}
}  // namespace Detail

Object::Object() : Object(String::Empty()) {}

Object::Object(String name) : handle_(std::make_shared<Detail::ObjectHandle>()), name_(std::move(name)) {
    auto& world = Detail::World::Get();
    handle_->Target = this;
    handle_->Id = id_ = world.NextId++;
    // Live holds a bare pointer, which is why the destructor has to erase the entry.
    world.Live.emplace(id_, this);
}

Object::~Object() {
    // Others may share the handle and keep it after the object is gone, so its target is cleared
    // here.
    handle_->Target = nullptr;
    auto& world = Detail::World::Get();
    world.Live.erase(id_);
    ++world.Freed;
}

String Object::Name() const { return name_; }

void Object::Name(String value) { name_ = value.IsNull() ? String::Empty() : std::move(value); }

String Object::TypeName() const { return "Object"; }

void Object::Adopt(std::unique_ptr<Object> owned) {
    const int32_t id = owned->GetInstanceID();
    Detail::World::Get().Owned.emplace(id, std::move(owned));
}

void Object::Destroy(const Ref<Object>& obj, float delay) {
    if (Object* o = obj.Get()) Detail::World::Get().RequestDestroy(*o, delay);
}

void Object::DestroyImmediate(const Ref<Object>& obj) {
    if (Object* o = obj.Get()) Detail::World::Get().DestroyNow(*o);
}

void Object::DontDestroyOnLoad(const Ref<Object>& obj) {
    Object* o = obj.Get();
    if (o == nullptr) return;
    SceneObject* so = dynamic_cast<SceneObject*>(o);
    if (so == nullptr) {
        // A component stands for its scene object, and the checks below apply to that object.
        if (auto* c = dynamic_cast<Component*>(o)) so = &c->Owner();
    }
    if (so == nullptr) return;  // assets live until destroyed anyway
    auto& world = Detail::World::Get();
    if (so->TransformRef().ParentPtr() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects or components on root objects.");
        return;
    }
    if (so->IsTemplate()) return;
    Detail::SceneData& persistent = world.Persistent();
    // A repeated call ends here, before the object is detached and added a second time.
    if (so->sceneHandle_ == persistent.Handle) return;
    world.Detach(*so);
    world.AddRoot(*so, persistent.Handle);
}

Ref<Object> Object::FindObjectFromInstanceID(int32_t id) {
    auto& live = Detail::World::Get().Live;
    auto it = live.find(id);
    return it == live.end() ? Ref<Object>() : Ref<Object>(it->second);
}

// Tests a scene object before its own components, which gives the order of the results. With
// firstOnly, out gains at most one entry.
void Object::FindObjects(bool includeInactive, bool (*match)(Object&), std::vector<Object*>& out, bool firstOnly) {
    for (Detail::SceneData* scene : Detail::World::Get().LoadedScenes()) {
        for (SceneObject* root : scene->Roots) {
            bool done = false;
            root->WalkHierarchy([&](SceneObject& o) {
                if (done || (!includeInactive && !o.ActiveInHierarchy())) return false;
                if (match(o)) {
                    out.push_back(&o);
                    // Sets done and returns false in one expression. Later visits of the same walk
                    // see done and return at once.
                    if (firstOnly) return !(done = true);
                }
                for (int32_t i = 0; i < o.ComponentCount() && !done; ++i) {
                    Component* c = o.components_[static_cast<size_t>(i)].get();
                    if (match(*c)) {
                        out.push_back(c);
                        done = firstOnly;
                    }
                }
                return !done;
            });
            // done becomes true only with firstOnly, so a full search goes on through the
            // remaining roots and scenes.
            if (done) return;
        }
    }
}

}  // namespace Engine
