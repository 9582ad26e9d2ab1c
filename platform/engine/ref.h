#pragma once
// Ref<T>: the one stored form of a reference to an engine object.
//
// Every object owns a shared handle (its id and a pointer that the engine clears when the object
// is destroyed). A Ref keeps that handle and a typed pointer, so it never dangles: once the object
// is gone it tests false, equals nullptr and Get() gives null. Dereferencing costs one load and a
// test, no lookup. T may also be an interface that components implement.
//
// Equality is identity (the same object). A Ref to a destroyed object equals nullptr and an empty
// Ref, as the engine's null test wants; hashing uses the instance id.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Object;

namespace Detail {
struct World;
struct ObjectHandle {
    Object* Target = nullptr;  // null once destroyed
    int32_t Id = 0;
};
[[noreturn]] void ThrowDestroyedAccess(int32_t id);
// Defined inline in object.h (every user of Ref<T>(T*) has a complete T, so it has object.h).
inline const std::shared_ptr<ObjectHandle>& HandleOf(const Object* object) noexcept;
}  // namespace Detail

template <typename T>
class Ref {
public:
    using element_type = T;

    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // From a live engine object (or null).
    Ref(T* object) {
        if (object != nullptr) {
            const Object* base;
            if constexpr (std::is_base_of_v<Object, T>) {
                base = static_cast<const Object*>(object);
            } else {
                base = dynamic_cast<const Object*>(object);
            }
            if (base != nullptr) {
                handle_ = Detail::HandleOf(base);
                ptr_ = object;
            }
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) noexcept : handle_(other.handle_), ptr_(other.ptr_) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(Ref<U>&& other) noexcept : handle_(std::move(other.handle_)), ptr_(other.ptr_) {
        other.ptr_ = nullptr;
    }

    // The object, or null when there is none or it was destroyed.
    T* Get() const noexcept { return Alive() ? ptr_ : nullptr; }
    // Throws NullReferenceException when empty or destroyed.
    T* operator->() const {
        if (!Alive()) Detail::ThrowDestroyedAccess(handle_ ? handle_->Id : 0);
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return Alive(); }
    bool Alive() const noexcept { return handle_ && handle_->Target != nullptr; }
    // The id of the object referred to, also after its destruction; 0 when empty.
    int32_t InstanceId() const noexcept { return handle_ ? handle_->Id : 0; }
    void Reset() noexcept {
        handle_.reset();
        ptr_ = nullptr;
    }

    // Checked downcast (or cross-cast to an interface): empty when the object is not a U.
    template <typename U>
    Ref<U> As() const {
        T* p = Get();
        if (p == nullptr) return Ref<U>();
        U* u = dynamic_cast<U*>(p);
        Ref<U> out;
        if (u != nullptr) {
            out.handle_ = handle_;
            out.ptr_ = u;
        }
        return out;
    }

    template <typename U>
    bool operator==(const Ref<U>& other) const noexcept {
        if (!handle_ || !other.handle_ || !Alive() || !other.Alive()) return !Alive() && !other.Alive();
        return handle_ == other.handle_;
    }
    bool operator==(std::nullptr_t) const noexcept { return !Alive(); }
    template <typename U>
        requires(std::is_convertible_v<U*, T*> || std::is_convertible_v<T*, U*>)
    bool operator==(const U* other) const noexcept {
        if constexpr (std::is_convertible_v<T*, U*>) {
            return static_cast<const U*>(Get()) == other;
        } else {
            return Get() == static_cast<const T*>(other);
        }
    }
    // Order by instance id, for sorted containers.
    template <typename U>
    std::strong_ordering operator<=>(const Ref<U>& other) const noexcept {
        return InstanceId() <=> other.InstanceId();
    }

    const std::shared_ptr<Detail::ObjectHandle>& Handle() const noexcept { return handle_; }

private:
    template <typename U>
    friend class Ref;
    std::shared_ptr<Detail::ObjectHandle> handle_;
    T* ptr_ = nullptr;
};

// Ref of an object (or of the engine object behind an interface pointer).
template <typename T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

}  // namespace Engine

template <typename T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& r) const noexcept { return std::hash<int32_t>()(r.InstanceId()); }
};
