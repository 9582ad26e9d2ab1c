#pragma once
// Base of every engine object (scene objects, components, loaded assets).
//
// Ownership: the engine owns every object. Scene objects and assets are owned by the object
// registry, components by their scene object. Code outside the engine keeps `Ref<T>` (ref.h),
// never a raw pointer: a Ref tests false once the object is destroyed.
//
// Objects are made only through the engine: `SceneObject::Create`, `SceneObject::AddComponent`,
// `Object::Instantiate`, `Object::Create<T>` (assets), or the scene and resource loaders.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/lang/string.h"

namespace Engine {

class SceneObject;
class Transform;
class Component;
struct Vector3;
struct Quaternion;

// Editor and save flags. Only bookkeeping here: the hierarchy views and savers read them.
enum class HideFlags : int32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) { return HideFlags(int32_t(a) | int32_t(b)); }
constexpr HideFlags operator&(HideFlags a, HideFlags b) { return HideFlags(int32_t(a) & int32_t(b)); }
constexpr bool HasFlag(HideFlags value, HideFlags flag) { return (int32_t(value) & int32_t(flag)) == int32_t(flag); }

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    String Name() const;
    void Name(String value);
    // Unique for the run; ids are never reused, even after the object is destroyed.
    int32_t GetInstanceID() const noexcept { return id_; }
    HideFlags Flags() const noexcept { return hideFlags_; }
    void Flags(HideFlags value) noexcept { hideFlags_ = value; }
    // True from the engine's Destroy call until the object is gone at the end of the frame.
    bool IsDestroyRequested() const noexcept { return destroyRequested_; }
    // True while the engine tears the object down (its destruction callbacks are running).
    bool IsDying() const noexcept { return dying_; }

    // The object's type name for logs ("Mover"); the registered name when the type is registered.
    virtual String TypeName() const;

    // Destruction at the end of the frame (or after `delay` seconds of scaled time). A scene
    // object takes its components and children with it; a component leaves its scene object.
    // A null or already destroyed object is ignored. Destroying a Transform is refused (logged).
    static void Destroy(const Ref<Object>& obj, float delay = 0.0f);
    // Destruction now, callbacks included. Prefer Destroy inside frame callbacks.
    static void DestroyImmediate(const Ref<Object>& obj);
    // Keeps a root scene object (or a component's root object) alive across scene loads.
    static void DontDestroyOnLoad(const Ref<Object>& obj);

    // Deep clone of a scene object (or of a component's scene object, giving the clone's matching
    // component): the object tree, each component and its registered fields; references to objects
    // and components inside the original's tree are remapped to the clone's. The clone is named
    // like the original with "(Clone)", placed in the active scene (or under `parent`) and, when
    // active, awoken and enabled before the call returns. Throws ArgumentException for null.
    template <typename T>
    static Ref<T> Instantiate(const Ref<T>& original);
    template <typename T>
    static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation);
    template <typename T>
    static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                              const Ref<Transform>& parent);
    // worldPositionStays false keeps the original's local placement under the parent.
    template <typename T>
    static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays = false);

    // Components of type T (or scene objects, for T = SceneObject) on objects of the loaded scenes,
    // in hierarchy order; inactive objects only with includeInactive. Templates are never found.
    template <typename T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

    // The live object with this id, or null.
    static Ref<Object> FindObjectFromInstanceID(int32_t id);

    // Makes an engine-owned asset object (a non-scene object such as a data asset). Destroyed by
    // Destroy or when the host is reset.
    template <typename T, typename... Args>
    static Ref<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<Object, T>, "Create makes engine objects");
        auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = owned.get();
        Adopt(std::move(owned));
        return Ref<T>(raw);
    }

    const std::shared_ptr<Detail::ObjectHandle>& Handle() const noexcept { return handle_; }

protected:
    Object();
    explicit Object(String name);
    // Called once just before the object is freed (after OnDestroy for components).
    virtual void OnObjectDestroyed() {}

private:
    friend struct Detail::World;
    static void Adopt(std::unique_ptr<Object> owned);
    static Object* InstantiateObject(Object& original, const Vector3* position, const Quaternion* rotation,
                                     Transform* parent, bool worldPositionStays);
    static void FindObjects(bool includeInactive, bool (*match)(Object&), std::vector<Object*>& out, bool firstOnly);

    std::shared_ptr<Detail::ObjectHandle> handle_;
    String name_;
    int32_t id_ = 0;  // the handle's, kept here too: read without a trip to the handle
    HideFlags hideFlags_ = HideFlags::None;
    bool destroyRequested_ = false;
    bool dying_ = false;  // destruction under way
};

namespace Detail {
inline const std::shared_ptr<ObjectHandle>& HandleOf(const Object* object) noexcept { return object->Handle(); }

template <typename T>
Ref<T> CastInstantiated(Object* clone) {
    if (clone == nullptr) return Ref<T>();
    if constexpr (std::is_same_v<T, Object>) {
        return Ref<T>(clone);
    } else {
        return Ref<T>(dynamic_cast<T*>(clone));
    }
}
void ThrowNullInstantiate();
Object* Require(const Ref<Object>& original);
}  // namespace Detail

template <typename T>
Ref<T> Object::Instantiate(const Ref<T>& original) {
    return Detail::CastInstantiated<T>(
        InstantiateObject(*Detail::Require(original), nullptr, nullptr, nullptr, false));
}

template <typename T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation) {
    return Detail::CastInstantiated<T>(
        InstantiateObject(*Detail::Require(original), &position, &rotation, nullptr, true));
}

template <typename T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                           const Ref<Transform>& parent) {
    return Detail::CastInstantiated<T>(
        InstantiateObject(*Detail::Require(original), &position, &rotation, parent.Get(), true));
}

template <typename T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays) {
    return Detail::CastInstantiated<T>(
        InstantiateObject(*Detail::Require(original), nullptr, nullptr, parent.Get(), worldPositionStays));
}

template <typename T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    std::vector<Object*> found;
    FindObjects(includeInactive, [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; }, found, true);
    return found.empty() ? Ref<T>() : Ref<T>(dynamic_cast<T*>(found.front()));
}

template <typename T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Object*> found;
    FindObjects(includeInactive, [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; }, found, false);
    std::vector<Ref<T>> result;
    result.reserve(found.size());
    for (Object* o : found) result.push_back(Ref<T>(dynamic_cast<T*>(o)));
    return result;
}

}  // namespace Engine
