// Object::Instantiate: deep clone of a scene-object tree with its registered fields.
#include <string>
#include <unordered_map>

#include <rttr/type.h>
#include <rttr/instance.h>
#include <rttr/property.h>
#include <rttr/variant.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/detail/world.h"
#include "platform/engine/held_class.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace {
using CloneMap = std::unordered_map<int32_t, Object*>;

// Types whose values hold no Ref and no held object anywhere: copied as they are. Computed
// once per type; a type met again while it is being computed (a record holding lists of itself)
// counts as not plain.
bool IsPlain(const rttr::type& t) {
    static std::unordered_map<rttr::type::type_id, bool> known;
    if (auto it = known.find(t.get_id()); it != known.end()) return it->second;
    known[t.get_id()] = false;
    bool plain;
    if (FindRefType(t) != nullptr || Detail::IsHeldPointer(t)) {
        plain = false;
    } else if (t.is_arithmetic() || t.is_enumeration() || t.is_pointer() || t.is_wrapper()) {
        plain = true;
    } else if (t.is_sequential_container()) {
        const auto args = t.get_template_arguments();
        plain = args.begin() != args.end() && IsPlain(*args.begin());
    } else if (t.is_associative_container()) {
        plain = true;  // keys and values are copied as they are
    } else {
        plain = true;
        for (const rttr::property& p : t.get_properties()) {
            if (!p.is_readonly() && !p.is_static() && !IsPlain(p.get_type())) {
                plain = false;
                break;
            }
        }
    }
    known[t.get_id()] = plain;
    return plain;
}

// A clone's copy of a field value: references to objects of the original tree become references
// to their clones (others are kept), held objects get copies of their own, and lists and records
// are walked for both.
class ValueCloner {
public:
    explicit ValueCloner(const CloneMap& clones) : clones_(clones) {}

    // Replaces `value` by the clone's copy; false when a part of it could not be copied.
    void Clone(rttr::variant& value, const std::string& where) {
        const rttr::type t = value.get_type();
        if (IsPlain(t)) return;
        if (const Detail::RefType* refType = FindRefType(t)) {
            Remap(*refType, value);
        } else if (Detail::IsHeldPointer(t)) {
            CloneHeld(value, where);
        } else if (t.is_sequential_container()) {
            rttr::variant_sequential_view view = value.create_sequential_view();
            for (size_t i = 0; i < view.get_size(); ++i) {
                rttr::variant item = view.get_value(i).extract_wrapped_value();
                Clone(item, where);
                view.set_value(i, item);
            }
        } else {
            CopyProperties(t, value, value, where);
        }
    }

    // Sets each field of `to` from `from`'s, cloned.
    void CopyProperties(const rttr::type& t, const rttr::instance& from, const rttr::instance& to,
                        const std::string& where) {
        for (const rttr::property& p : t.get_properties()) {
            if (p.is_readonly() || p.is_static()) continue;
            rttr::variant field = p.get_value(from);
            if (!field.is_valid()) continue;
            const std::string at = where + "." + std::string(p.get_name());
            Clone(field, at);
            if (!p.set_value(to, field)) Problem(at, "could not be copied");
        }
    }

private:
    static constexpr int kMaxDepth = 64;  // held objects holding each other in a ring

    void Remap(const Detail::RefType& refType, rttr::variant& value) const {
        Ref<Object> target = refType.ToObject(value);
        if (!target) return;
        auto it = clones_.find(target.InstanceId());
        if (it == clones_.end()) return;
        rttr::variant out = refType.FromObject(Ref<Object>(it->second));
        if (out.is_valid()) value = out;
    }

    void CloneHeld(rttr::variant& value, const std::string& where) {
        const rttr::type cls = Detail::HeldClassOf(value);
        if (!cls.is_valid() || !Detail::IsHeldClass(cls)) return;  // null, or not ours to copy: shared
        if (depth_ >= kMaxDepth) {
            Problem(where, "holds objects nested deeper than 64 (a ring?); the rest stays shared");
            return;
        }
        std::string problem;
        rttr::variant copy = Detail::MakeHeld(cls, value.get_type(), problem);
        if (!copy.is_valid()) {
            Problem(where, problem + "; the clone shares it");
            return;
        }
        ++depth_;
        CopyProperties(cls, rttr::instance(value), rttr::instance(copy), where);
        --depth_;
        value = std::move(copy);
    }

    static void Problem(const std::string& where, const std::string& what) {
        Log::Error(String("Instantiate: the field '" + where + "' " + what + "."));
    }

    const CloneMap& clones_;
    int depth_ = 0;
};

void CopyFields(Component& source, Component& clone, const CloneMap& clones) {
    ValueCloner cloner(clones);
    for (const ComponentType* level : Detail::ReflectedLevels(source)) {
        cloner.CopyProperties(level->RttrType(), level->AsInstance(source), level->AsInstance(clone),
                              level->Name.ToUtf8());
    }
}

// A new asset of the same class with the registered fields of every level copied (held objects
// and lists deep, references to other objects kept), woken as a loaded asset is.
Object* CloneDataAsset(DataAsset& source) {
    const DataAssetType* own = Detail::DataAssetTypeOf(source);
    if (own == nullptr)
        throw ArgumentException("Instantiate: the data asset's class is not registered.", "original");
    DataAsset* copy = own->Create();
    const CloneMap none;
    ValueCloner cloner(none);
    for (const DataAssetType* level : Detail::DataAssetLevels(source, *own))
        cloner.CopyProperties(level->RttrType(), level->AsInstance(source), level->AsInstance(*copy),
                              level->Name.ToUtf8());
    copy->Name(source.Name() + String("(Clone)"));
    copy->Awake();
    copy->OnEnable();
    return copy;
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
    if (auto* asset = dynamic_cast<DataAsset*>(&original)) return CloneDataAsset(*asset);
    if (source == nullptr) {
        sourceComponent = dynamic_cast<Component*>(&original);
        if (sourceComponent == nullptr) {
            throw ArgumentException("Instantiate clones scene objects, components and data assets.", "original");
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
