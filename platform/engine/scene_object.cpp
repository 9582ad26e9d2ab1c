/*
 * Keeps a scene object's components, active flag, tag and layer, and searches for objects and
 * components. New objects are made by the world and entered as roots; Create then refreshes their
 * active state, while CreateTemplate does not. Component 0 and transform_ must name the same
 * Transform, which the constructor sets up and ReplaceTransform preserves. Component searches take
 * a match function, so the header's templates share one walk, while name and tag searches start
 * from the roots of the loaded scenes.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>

#include "platform/engine/detail/world.h"
#include "platform/lang/exceptions.h"

namespace Engine {

const String& SceneObject::UntaggedTag() {
    static const String tag("Untagged");
    return tag;
}

// The Transform is built here and not through AddComponent, which treats any Transform type as a
// replacement for an existing one.
SceneObject::SceneObject(String name, int32_t sceneHandle)
    : Object(std::move(name)), tag_(UntaggedTag()), sceneHandle_(sceneHandle) {
    auto t = std::make_unique<Engine::Transform>();
    t->owner_ = this;
    t->type_ = &ComponentTypeOf<Engine::Transform>();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// The explicit loop fixes the order, which the vector's own destructor doesn't promise, so other
// components are destroyed while the Transform still exists.
SceneObject::~SceneObject() {
    // Components go in reverse order, the Transform last.
    while (!components_.empty()) components_.pop_back();
}

namespace {
SceneObject* MakeObject(String name, int32_t sceneHandle) {
    auto& world = Detail::World::Get();
    SceneObject* raw = world.NewSceneObject(std::move(name));
    world.AddRoot(*raw, sceneHandle);
    return raw;
}
}  // namespace

Ref<SceneObject> SceneObject::Create(String name) {
    auto& world = Detail::World::Get();
    SceneObject* o = MakeObject(std::move(name), world.CreationScene());
    Ref<SceneObject> ref(o);
    world.RefreshActive(*o);
    return ref;
}

Ref<SceneObject> SceneObject::CreateTemplate(String name) { return Ref<SceneObject>(MakeObject(std::move(name), 0)); }

Ref<Engine::Transform> SceneObject::Transform() const { return Ref<Engine::Transform>(transform_); }

// Setting the current value again does nothing. A dying object still stores the new flag, but its
// hierarchy is not refreshed.
void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (!IsDying()) Detail::World::Get().RefreshActive(*this);
}

void SceneObject::Layer(int32_t value) {
    if (value < 0 || value > 31) {
        throw ArgumentOutOfRangeException("value", "A layer must be in the range 0..31.");
    }
    if (layer_ == value) return;
    layer_ = value;
    // Reached only when the layer really changed; the observers are kept by the Transform, so the
    // notice goes through it.
    transform_->NotifyObservers();
}

void SceneObject::Tag(const String& value) {
    if (value.IsNull()) throw ArgumentNullException("value");
    tag_ = value;
}

Engine::Scene SceneObject::Scene() const { return Engine::Scene(sceneHandle_); }

Ref<Component> SceneObject::AddComponent(const ComponentType& type) { return AddComponentOfType(type); }

// The owner and type are set before the component joins the list, and a script's phases are
// registered before ComponentArrived, so code run on arrival finds the component complete.
Ref<Component> SceneObject::AddComponentOfType(const ComponentType& type) {
    if (IsDying()) throw InvalidOperationException("Can't add a component to an object that is being destroyed.");
    if (type.IsTransform) return ReplaceTransform(type);
    if (type.Factory == nullptr) {
        throw ArgumentException(String("The component type '") + type.Name +
                                    String("' can't be created: it is abstract or has no default constructor."),
                                "type");
    }
    std::unique_ptr<Component> made(type.Factory());
    made->owner_ = this;
    made->type_ = &type;
    Component* raw = made.get();
    // Taken before ComponentArrived: should a hook destroy the component, this Ref tests false,
    // where the raw pointer would dangle.
    Ref<Component> ref(raw);
    components_.push_back(std::move(made));
    auto& world = Detail::World::Get();
    if (type.IsScript) world.RegisterPhases(static_cast<ScriptComponent&>(*raw));
    world.ComponentArrived(*raw);
    return ref;
}

// Swaps a plain Transform for a RectTransform. Every check comes before the first link is changed,
// so a refusal leaves the object as it was.
Ref<Component> SceneObject::ReplaceTransform(const ComponentType& type) {
    if (transform_->Type().CppType == type.CppType) {
        throw InvalidOperationException(String("'") + Name() + String("' already has a ") + type.Name + String("."));
    }
    // A RectTransform is final: adding a plain Transform to one ends here, while adding the same
    // type again was caught above.
    if (transform_->IsRectTransform() || type.Factory == nullptr) {
        throw InvalidOperationException(String("Can't replace the ") + transform_->Type().Name +
                                        String(" of '") + Name() + String("' by a ") + type.Name + String("."));
    }
    // The kind is asked of an instance, so one is made first; the unique_ptr frees it if the check
    // below throws.
    std::unique_ptr<Component> made(type.Factory());
    auto* next = static_cast<Engine::Transform*>(made.get());
    if (!next->IsRectTransform()) {
        throw InvalidOperationException(String("A scene object has one Transform; '") + type.Name +
                                        String("' can only replace it when it is a RectTransform."));
    }
    next->owner_ = this;
    next->type_ = &type;
    Engine::Transform* old = transform_;
    next->CopyPlacementFrom(*old);
    next->parent_ = old->parent_;
    next->observers_ = std::move(old->observers_);
    next->children_ = std::move(old->children_);
    // Cleared explicitly rather than relying on what the move leaves behind, so the old Transform
    // holds no children when it is destroyed.
    old->children_ = {};
    // Links run both ways: each child must name the new parent, and the parent's list must name
    // the new Transform, or they would keep pointing at freed memory.
    for (Engine::Transform* child : next->children_) child->parent_ = next;
    if (next->parent_ != nullptr) next->parent_->children_.Replace(old, next);
    // Carries over how far the old Transform had come, so the new one isn't taken for a component
    // still waiting to wake.
    next->awake_ = old->awake_;
    next->enabledCalled_ = old->enabledCalled_;
    transform_ = next;
    Ref<Component> ref(next);
    components_[0] = std::move(made);  // frees the old transform; its refs test false
    // Comes last, when the new Transform is fully linked and the old one is gone.
    next->MarkChanged();
    return ref;
}

Component* SceneObject::FindComponent(bool (*match)(const Component&)) const {
    for (const auto& c : components_) {
        if (match(*c)) return c.get();
    }
    return nullptr;
}

void SceneObject::CollectComponents(bool (*match)(const Component&), std::vector<Component*>& out) const {
    for (const auto& c : components_) {
        if (match(*c)) out.push_back(c.get());
    }
}

// Appends matches to out in the order visited. Walk::Self ignores includeInactive, and firstOnly
// stops after one match.
void SceneObject::CollectInHierarchy(Walk walk, bool includeInactive, bool firstOnly,
                                     bool (*match)(const Component&), std::vector<Component*>& out) const {
    auto take = [&](const SceneObject& o) {
        for (const auto& c : o.components_) {
            if (match(*c)) {
                out.push_back(c.get());
                if (firstOnly) return true;
            }
        }
        return false;
    };
    if (walk == Walk::Self) {
        take(*this);
    } else if (walk == Walk::Parents) {
        for (const Engine::Transform* t = transform_; t != nullptr; t = t->ParentPtr()) {
            const SceneObject& o = t->Owner();
            // An inactive object is passed over but the climb goes on. Without firstOnly, take
            // returns false and the walk continues to the root.
            if ((includeInactive || o.activeInHierarchy_) && take(o)) return;
        }
    } else {
        bool done = false;
        WalkHierarchy([&](SceneObject& o) {
            // Returning false only skips an object's children, so done also turns away the objects
            // still waiting on the walk's stack. Pruning below an inactive object loses nothing,
            // since its descendants can't be active in the hierarchy either.
            if (done || (!includeInactive && !o.activeInHierarchy_)) return false;
            done = take(o);
            return !done;
        });
    }
}

Ref<Component> SceneObject::GetComponentAtIndex(int32_t index) const {
    if (index < 0 || index >= ComponentCount()) throw ArgumentOutOfRangeException("index");
    return Ref<Component>(components_[static_cast<size_t>(index)].get());
}

namespace {
// First active object matching in the loaded scenes, or all of them.
void FindActive(const std::function<bool(const SceneObject&)>& match, bool firstOnly, std::vector<Ref<SceneObject>>& out) {
    for (Detail::SceneData* scene : Detail::World::Get().LoadedScenes()) {
        for (SceneObject* root : scene->Roots) {
            bool done = false;
            root->WalkHierarchy([&](SceneObject& o) {
                if (done || !o.ActiveInHierarchy()) return false;
                if (match(o)) {
                    out.emplace_back(&o);
                    done = firstOnly;
                }
                return !done;
            });
            // Ends the search across the remaining roots and scenes; done stays false when all
            // matches are wanted.
            if (done) return;
        }
    }
}
}  // namespace

// A bare name matches at any depth, but a slash ties the first part to a root: "A" finds any
// active A, "/A" only a root A.
Ref<SceneObject> SceneObject::Find(const String& name) {
    if (name.IsNull()) throw ArgumentNullException("name");
    std::u16string_view text = name.View();
    const size_t slash = text.find(u'/');
    std::vector<Ref<SceneObject>> found;
    if (slash == std::u16string_view::npos) {
        FindActive([&](const SceneObject& o) { return o.Name() == name; }, true, found);
        return found.empty() ? Ref<SceneObject>() : found.front();
    }
    // A path: a root by name (a leading "/" changes nothing), then children by name.
    if (text.front() == u'/') text.remove_prefix(1);
    // For "A/B/C" cut is 1, giving rootName "A" and rest "B/C". For "A" or "A/" rest is empty, and
    // the root itself is the result.
    const size_t cut = text.find(u'/');
    const String rootName(text.substr(0, cut));
    const String rest(cut == std::u16string_view::npos ? std::u16string_view() : text.substr(cut + 1));
    for (Detail::SceneData* scene : Detail::World::Get().LoadedScenes()) {
        for (SceneObject* root : scene->Roots) {
            if (!root->ActiveInHierarchy() || root->Name() != rootName) continue;
            Ref<Engine::Transform> t = rest.Length() == 0 ? root->Transform() : root->transform_->Find(rest);
            // The child lookup may end at an inactive object, so activity is checked again. On
            // failure the loop tries the next root, as several may share a name.
            if (t && t->Owner().ActiveInHierarchy()) return t->SceneObject();
        }
    }
    return Ref<SceneObject>();
}

Ref<SceneObject> SceneObject::FindWithTag(const String& tag) {
    if (tag.IsNull()) throw ArgumentNullException("tag");
    std::vector<Ref<SceneObject>> found;
    FindActive([&](const SceneObject& o) { return o.tag_ == tag; }, true, found);
    return found.empty() ? Ref<SceneObject>() : found.front();
}

// Gives an empty list when nothing matches; inactive objects with the tag are left out.
std::vector<Ref<SceneObject>> SceneObject::FindSceneObjectsWithTag(const String& tag) {
    if (tag.IsNull()) throw ArgumentNullException("tag");
    std::vector<Ref<SceneObject>> found;
    FindActive([&](const SceneObject& o) { return o.tag_ == tag; }, false, found);
    return found;
}

}  // namespace Engine
