/*
 * Wraps a plain type made of floats so that its components are held only as cFloat.
 * ComponentLayout describes each plain type by member pointers and names, and AntiCheatComponents
 * loops over that description, so one template serves all five types. Values are scrambled on the
 * way in and rebuilt as a plain copy on each read; comparison works on the components, while
 * hashing and text go through the plain copy.
 */
#pragma once
// Vectors, the rotation and the colour kept scrambled in memory, one cFloat per component.
// Two scrambled values compare within the cFloat tolerance per component.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "framework/data/security/anti_cheat_floating.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Veko::Data::Security {

// Which members a plain type has, in order, and their serialised entry names.
template <typename T>
struct ComponentLayout;

// Members and Names are walked with the same index, so both must have the same length and order.
// The names are also the keys under which GetObjectData writes and the constructor reads, so
// renaming one makes data written earlier unreadable.
template <>
struct ComponentLayout<Engine::Vector2> {
    static constexpr std::array<float Engine::Vector2::*, 2> Members{&Engine::Vector2::X, &Engine::Vector2::Y};
    static constexpr std::array<const char*, 2> Names{"X", "Y"};
    // Equals with a plain value goes through the cFloat comparison and its tolerance.
    static constexpr bool ExactPlainEquals = false;
};
template <>
struct ComponentLayout<Engine::Vector3> {
    static constexpr std::array<float Engine::Vector3::*, 3> Members{&Engine::Vector3::X, &Engine::Vector3::Y,
                                                                    &Engine::Vector3::Z};
    static constexpr std::array<const char*, 3> Names{"X", "Y", "Z"};
    static constexpr bool ExactPlainEquals = false;
};
template <>
struct ComponentLayout<Engine::Vector4> {
    static constexpr std::array<float Engine::Vector4::*, 4> Members{&Engine::Vector4::X, &Engine::Vector4::Y,
                                                                    &Engine::Vector4::Z, &Engine::Vector4::W};
    static constexpr std::array<const char*, 4> Names{"X", "Y", "Z", "W"};
    static constexpr bool ExactPlainEquals = false;
};
// Uses the same four entry names as Vector4, so the serialised entries alone do not tell the two
// types apart.
template <>
struct ComponentLayout<Engine::Quaternion> {
    static constexpr std::array<float Engine::Quaternion::*, 4> Members{&Engine::Quaternion::X, &Engine::Quaternion::Y,
                                                                       &Engine::Quaternion::Z, &Engine::Quaternion::W};
    static constexpr std::array<const char*, 4> Names{"X", "Y", "Z", "W"};
    static constexpr bool ExactPlainEquals = false;
};
template <>
struct ComponentLayout<Engine::Color> {
    static constexpr std::array<float Engine::Color::*, 4> Members{&Engine::Color::R, &Engine::Color::G,
                                                                  &Engine::Color::B, &Engine::Color::A};
    static constexpr std::array<const char*, 4> Names{"R", "G", "B", "A"};
    // A colour equals a plain colour only channel for channel exactly.
    static constexpr bool ExactPlainEquals = true;
};

template <typename T>
class AntiCheatComponents : public IAntiCheatValue {
    using Layout = ComponentLayout<T>;
    // Taken from the layout, so storage and loops follow when a layout gains a member.
    static constexpr size_t Count = Layout::Members.size();

public:
    AntiCheatComponents() noexcept = default;
    AntiCheatComponents(const T& value) noexcept { Value(value); }  // NOLINT: implicit, as the plain type
    explicit AntiCheatComponents(const SerializationInfo& info);

    T Value() const noexcept {
        T v{};
        // Applies the i-th member pointer to the new value: for Vector3, i = 1 fills v.Y from
        // components_[1].
        for (size_t i = 0; i < Count; ++i) v.*Layout::Members[i] = components_[i].Value();
        return v;
    }
    void Value(T value) noexcept {
        for (size_t i = 0; i < Count; ++i) components_[i].Value(value.*Layout::Members[i]);
    }
    // Yields an unscrambled copy; changing that copy does not write back, so a changed value has
    // to be assigned again.
    operator T() const noexcept { return Value(); }

    // AntiCheatExtension reaches this and TryParseSource by name through reflection, so a search
    // for direct calls does not find that use.
    static AntiCheatComponents TryParseAntiCheat(const T& value) noexcept { return AntiCheatComponents(value); }
    static T TryParseSource(const AntiCheatComponents& value) noexcept { return value.Value(); }

    // Stops at the first component that differs; all of them must match under cFloat's own
    // comparison.
    friend bool operator==(const AntiCheatComponents& a, const AntiCheatComponents& b) noexcept {
        for (size_t i = 0; i < Count; ++i)
            if (!(a.components_[i] == b.components_[i])) return false;
        return true;
    }
    // Scrambles the plain value first, so the tolerance applies here for a colour too, unlike in
    // Equals(const T&) below.
    friend bool operator==(const AntiCheatComponents& a, const T& b) noexcept { return a == AntiCheatComponents(b); }
    bool Equals(const AntiCheatComponents& other) const noexcept { return *this == other; }
    bool Equals(const T& other) const noexcept {
        // Decided at compile time by the layout. The exact branch compares unscrambled channels,
        // so a colour channel that is off by less than the tolerance already makes the result
        // false.
        if constexpr (Layout::ExactPlainEquals) {
            for (size_t i = 0; i < Count; ++i)
                if (!FloatIntBytesUnion::Exact(components_[i].Value(), other.*Layout::Members[i])) return false;
            return true;
        } else {
            return *this == other;
        }
    }
    // True only for a boxed value of the same scrambled type that compares equal.
    bool Equals(const rttr::variant& obj) const;

    // Those of the engine's plain value.
    int32_t GetHashCode() const { return static_cast<int32_t>(std::hash<T>()(Value())); }
    Engine::String ToString() const { return Value().ToString(); }
    Engine::String ToString(const Engine::String& format) const { return Value().ToString(format); }

    // Each plain component as a single under its name ("X", ... or "R", ...).
    void GetObjectData(SerializationInfo& info) const;

private:
    // Component i belongs to Layout::Members[i]; for a colour, index 3 is A.
    std::array<cFloat, Count> components_{};
};

using cVector2 = AntiCheatComponents<Engine::Vector2>;
using cVector3 = AntiCheatComponents<Engine::Vector3>;
using cVector4 = AntiCheatComponents<Engine::Vector4>;
using cQuaternion = AntiCheatComponents<Engine::Quaternion>;
using cColor = AntiCheatComponents<Engine::Color>;

// Other source files use the instantiations in anti_cheat_components.cpp, where the members not
// defined in this header live. A further plain type needs a ComponentLayout, a line here and a
// matching one there; without the latter, linking fails.
extern template class AntiCheatComponents<Engine::Vector2>;
extern template class AntiCheatComponents<Engine::Vector3>;
extern template class AntiCheatComponents<Engine::Vector4>;
extern template class AntiCheatComponents<Engine::Quaternion>;
extern template class AntiCheatComponents<Engine::Color>;

}  // namespace Veko::Data::Security

// Lets every scrambled component type serve as a key in unordered containers. It is the same hash
// that GetHashCode narrows to 32 bits.
template <typename T>
struct std::hash<Veko::Data::Security::AntiCheatComponents<T>> {
    size_t operator()(const Veko::Data::Security::AntiCheatComponents<T>& v) const noexcept { return std::hash<T>()(v.Value()); }
};
