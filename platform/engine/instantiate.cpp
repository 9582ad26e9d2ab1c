// Object::Instantiate: deep clone of a scene-object tree with its registered fields.
#include <rttr/property.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/detail/world.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace {
using CloneMap = std::unordered_map<int32_t, Object*>;

// A reference to an object of the original tree becomes a reference to its clone.
void Remap(rttr::variant& value, const CloneMap& clones) {
    auto mapped = [&](const Detail::RefType& refType, const rttr::variant& v, rttr::variant& out) {
        Ref<Object> target = refType.ToObject(v);
        if (!target) return false;
        auto it = clones.find(target.InstanceId());
        if (it == clones.end()) return false;
        out = refType.FromObject(Ref<Object>(it->second));
        return out.is_valid();
    };
    if (const Detail::RefType* refType = FindRefType(value.get_type())) {
        rttr::variant out;
        if (mapped(*refType, value, out)) value = out;
        return;
    }
    if (!value.is_sequential_container()) return;
    rttr::variant_sequential_view view = value.create_sequential_view();
    const Detail::RefType* element = FindRefType(view.get_value_type());
    if (element == nullptr) return;
    for (size_t i = 0; i < view.get_size(); ++i) {
        rttr::variant out;
        if (mapped(*element, view.get_value(i).extract_wrapped_value(), out)) view.set_value(i, out);
    }
}

void CopyLevel(const ComponentType& type, Component& source, Component& clone, const CloneMap& clones) {
    rttr::variant from = type.AsInstance(source);
    rttr::variant to = type.AsInstance(clone);
    for (const rttr::property& p : type.RttrType().get_properties()) {
        if (p.is_readonly() || p.is_static()) continue;
        rttr::variant value = p.get_value(from);
        if (!value.is_valid()) continue;
        Remap(value, clones);
        if (!p.set_value(to, value)) {
            Log::Error(String("Instantiate: the field '") + String(std::string(p.get_name())) + String("' of ") +
                       type.Name + String(" could not be copied."));
        }
    }
}

void CopyFields(Component& source, Component& clone, const CloneMap& clones) {
    for (const ComponentType* level : Detail::ReflectedLevels(source)) CopyLevel(*level, source, clone, clones);
}

Vector3 Divide(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return Vector3(d(a.X, b.X), d(a.Y, b.Y), d(a.Z, b.Z));
}
}  // namespace

Object* Object::InstantiateObject(Object& original, const Vector3* position, const Quaternion* rotation,
                                  Transform* parent, bool worldPositionStays) {
    return Detail::World::Get().Instantiate(original, position, rotation, parent, worldPositionStays);
}

namespace Detail {

SceneObject* World::CloneTree(const SceneObject& source, SceneObject* parentClone, CloneMap& clones,
                              std::vector<std::pair<Component*, Component*>>& pairs) {
    SceneObject* o = NewSceneObject(source.Name());
    o->tag_ = source.tag_;
    o->layer_ = source.layer_;
    o->activeSelf_ = source.activeSelf_;
    o->Flags(source.Flags());
    if (source.transform_->IsRectTransform()) o->ReplaceTransform(source.transform_->Type());
    o->transform_->CopyPlacementFrom(*source.transform_);
    clones[source.GetInstanceID()] = o;
    clones[source.transform_->GetInstanceID()] = o->transform_;
    pairs.emplace_back(source.transform_, o->transform_);
    if (parentClone != nullptr) {
        o->transform_->parent_ = parentClone->transform_;
        parentClone->transform_->children_.push_back(o->transform_);
    } else {
        AddRoot(*o, 0);
    }
    for (size_t i = 1; i < source.components_.size(); ++i) {
        Component& c = *source.components_[i];
        const ComponentType& type = c.Type();
        if (type.Factory == nullptr) {
            Log::Error(String("Instantiate: ") + type.Name + String(" on '") + source.Name() +
                       String("' can't be cloned (no default constructor)."));
            continue;
        }
        std::unique_ptr<Component> made(type.Factory());
        made->owner_ = o;
        made->type_ = &type;
        if (auto* b = dynamic_cast<const Behaviour*>(&c)) static_cast<Behaviour&>(*made).Enabled(b->Enabled());
        Component* k = made.get();
        o->components_.push_back(std::move(made));
        if (type.IsScript) RegisterPhases(static_cast<ScriptComponent&>(*k));
        clones[c.GetInstanceID()] = k;
        pairs.emplace_back(&c, k);
    }
    for (const Transform* child : source.transform_->children_) CloneTree(child->Owner(), o, clones, pairs);
    return o;
}

Object* World::Instantiate(Object& original, const Vector3* position, const Quaternion* rotation, Transform* parent,
                           bool worldPositionStays) {
    SceneObject* source = dynamic_cast<SceneObject*>(&original);
    Component* sourceComponent = nullptr;
    if (source == nullptr) {
        sourceComponent = dynamic_cast<Component*>(&original);
        if (sourceComponent == nullptr) {
            throw ArgumentException("Instantiate clones scene objects and components.", "original");
        }
        source = &sourceComponent->Owner();
    }
    CloneMap clones;
    std::vector<std::pair<Component*, Component*>> pairs;
    SceneObject* root = CloneTree(*source, nullptr, clones, pairs);
    for (auto& [from, to] : pairs) CopyFields(*from, *to, clones);
    root->Name(source->Name() + String("(Clone)"));

    // Place the clone, then let it join the scene (which wakes it when active).
    const Transform& src = *source->transform_;
    Transform& t = *root->transform_;
    Detach(*root);
    if (parent != nullptr) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
        SetSceneRecursive(*root, parent->Owner().sceneHandle_);
    } else {
        AddRoot(*root, CreationScene());
    }
    if (position != nullptr) {
        t.MarkChanged();
        t.SetPositionAndRotation(*position, *rotation);
    } else if (parent == nullptr) {
        t.localPosition_ = src.Position();
        t.localRotation_ = src.Rotation();
    } else if (worldPositionStays) {
        t.localPosition_ = parent->InverseTransformPoint(src.Position());
        t.localRotation_ = Quaternion::Inverse(parent->Rotation()) * src.Rotation();
        t.localScale_ = Divide(src.LossyScale(), parent->LossyScale());
    }
    t.MarkChanged();
    Ref<Object> result(root);
    if (sourceComponent != nullptr) {
        auto it = clones.find(sourceComponent->GetInstanceID());
        result = Ref<Object>(it != clones.end() ? it->second : nullptr);
    }
    RefreshActive(*root);  // Awake may destroy what it wakes; the Ref tells
    return result.Get();
}

}  // namespace Detail
}  // namespace Engine
