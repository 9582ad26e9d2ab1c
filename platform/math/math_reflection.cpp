// Registrations of the math value types: their fields (as fields) and property pairs, so the
// object mapper, the asset loader and tweens by member name can reach them.
#include "platform/lang/reflection_registration.h"
#include "platform/math/math.h"

namespace Engine::Detail {
// Referenced from vector3.cpp so that this file is linked whenever the math types are.
void MathTypesRegistered() {}
}  // namespace Engine::Detail

namespace {

// The parameter type selects the const overload without arguments from a name that also has a
// setter, such as Rect::X. Passing &Rect::X straight to property() would be ambiguous. T and V are
// deduced and the pointer comes back unchanged.
template <typename T, typename V>
auto Getter(V (T::*getter)() const) {
    return getter;
}
// Selects the other half of the pair: a non-const member that takes one argument and returns void.
// A setter that returned a value, for instance a reference for chaining, would not match and its
// registration would fail to compile.
template <typename T, typename V>
auto Setter(void (T::*setter)(V)) {
    return setter;
}

// Combines the members' hash codes so that the zero value hashes to 0.
int32_t Combine(std::initializer_list<int32_t> parts) {
    // Unsigned arithmetic wraps modulo 2^32, where a signed overflow would be undefined behaviour.
    // The start value matters too: any other seed would give a non-zero result for a list of
    // zeros.
    uint32_t h = 0;
    // Order counts: {1, 2} gives 1 * 31 + 2 = 33, while {2, 1} gives 63. Leading zeros leave no
    // trace, so {0, 5} and {5} would match, but each type here passes a fixed number of parts.
    for (int32_t p : parts) h = h * 31u + static_cast<uint32_t>(p);
    // Sums of 2^31 and above come back as negative hash codes.
    return static_cast<int32_t>(h);
}

// Adapts a typed hash function to the variant form that is registered: the lambda unpacks a T and
// passes it on to hash.
template <typename T>
void RegisterValueHash(int32_t (*hash)(const T&)) {
    // Being static, fn can be used by the lambda without a capture, and each T has its own. It is
    // set only on the first call for a T, so registering the same type again with another function
    // would still run the first one.
    static int32_t (*const fn)(const T&) = hash;
    // get_value<T> does not convert, so the variant has to hold exactly a T; keying the entry by
    // T's type is what ties the two together.
    Engine::Boxed::detail::RegisterHashFunction(rttr::type::get<T>(),
                                                [](const rttr::variant& v) { return fn(v.get_value<T>()); });
}

// T is spelled out on each call because it cannot be deduced from a lambda; the lambdas capture
// nothing, so they convert to the plain function pointer. The property registrations below add no
// hash of their own, so a new value type needs a line here as well.
void RegisterMathHashes() {
    using namespace Engine;
    using Boxed::HashCode;
    // Float components go through HashCode first because Combine works on integers; a plain cast
    // would turn 0.25 and 0.75 into the same 0.
    RegisterValueHash<Vector2>([](const Vector2& v) { return Combine({HashCode(v.X), HashCode(v.Y)}); });
    RegisterValueHash<Vector3>([](const Vector3& v) { return Combine({HashCode(v.X), HashCode(v.Y), HashCode(v.Z)}); });
    RegisterValueHash<Vector4>(
        [](const Vector4& v) { return Combine({HashCode(v.X), HashCode(v.Y), HashCode(v.Z), HashCode(v.W)}); });
    // Integer components go in as they are: (3, 4) gives 3 * 31 + 4 = 97.
    RegisterValueHash<Vector2Int>([](const Vector2Int& v) { return Combine({v.X, v.Y}); });
    RegisterValueHash<Vector3Int>([](const Vector3Int& v) { return Combine({v.X, v.Y, v.Z}); });
    // q and -q describe the same rotation but are not folded together here; the hash follows the
    // stored components.
    RegisterValueHash<Quaternion>(
        [](const Quaternion& v) { return Combine({HashCode(v.X), HashCode(v.Y), HashCode(v.Z), HashCode(v.W)}); });
    RegisterValueHash<Color>(
        [](const Color& c) { return Combine({HashCode(c.R), HashCode(c.G), HashCode(c.B), HashCode(c.A)}); });
    // The byte channels widen to int32_t without loss. A channel can exceed the factor 31, so
    // different colours may share a hash: (0, 0, 1, 0) and (0, 0, 0, 31) both give 31.
    RegisterValueHash<Color32>([](const Color32& c) { return Combine({c.R, c.G, c.B, c.A}); });
    RegisterValueHash<Rect>([](const Rect& r) {
        return Combine({HashCode(r.X()), HashCode(r.Y()), HashCode(r.Width()), HashCode(r.Height())});
    });
    RegisterValueHash<RectInt>([](const RectInt& r) { return Combine({r.X(), r.Y(), r.Width(), r.Height()}); });
    RegisterValueHash<Bounds>([](const Bounds& b) {
        // The centre's parts go in before those of the extents; swapping them would change the
        // resulting hashes.
        const Vector3 c = b.Center(), e = b.Extents();
        return Combine({HashCode(c.X), HashCode(c.Y), HashCode(c.Z), HashCode(e.X), HashCode(e.Y), HashCode(e.Z)});
    });
    RegisterValueHash<BoundsInt>([](const BoundsInt& b) {
        const Vector3Int p = b.Position(), s = b.Size();
        return Combine({p.X, p.Y, p.Z, s.X, s.Y, s.Z});
    });
}

}  // namespace

// RTTR runs this block during static initialisation, so static initialisers in other files cannot
// count on it having run. The as_object policy makes constructors yield the value itself instead
// of RTTR's default shared pointer. Public members are bound directly and marked with AsField;
// state behind accessors uses a Getter and Setter pair. Types such as RectInt and Keyframe list
// only the default constructor, so reflection creates them first and sets properties afterwards.
// AnimationCurve and Gradient expose their modes here, not their keys.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine;
    using Engine::Reflection::AsField;

    registration::class_<Vector2>("Engine.Vector2")
        .constructor<>()(policy::ctor::as_object)
        .constructor<float, float>()(policy::ctor::as_object)
        .property("X", &Vector2::X)(AsField())
        .property("Y", &Vector2::Y)(AsField());
    registration::class_<Vector3>("Engine.Vector3")
        .constructor<>()(policy::ctor::as_object)
        .constructor<float, float, float>()(policy::ctor::as_object)
        .property("X", &Vector3::X)(AsField())
        .property("Y", &Vector3::Y)(AsField())
        .property("Z", &Vector3::Z)(AsField());
    registration::class_<Vector4>("Engine.Vector4")
        .constructor<>()(policy::ctor::as_object)
        .constructor<float, float, float, float>()(policy::ctor::as_object)
        .property("X", &Vector4::X)(AsField())
        .property("Y", &Vector4::Y)(AsField())
        .property("Z", &Vector4::Z)(AsField())
        .property("W", &Vector4::W)(AsField());
    registration::class_<Vector2Int>("Engine.Vector2Int")
        .constructor<>()(policy::ctor::as_object)
        .constructor<int32_t, int32_t>()(policy::ctor::as_object)
        .property("X", &Vector2Int::X)(AsField())
        .property("Y", &Vector2Int::Y)(AsField());
    registration::class_<Vector3Int>("Engine.Vector3Int")
        .constructor<>()(policy::ctor::as_object)
        .constructor<int32_t, int32_t, int32_t>()(policy::ctor::as_object)
        .property("X", &Vector3Int::X)(AsField())
        .property("Y", &Vector3Int::Y)(AsField())
        .property("Z", &Vector3Int::Z)(AsField());
    registration::class_<Quaternion>("Engine.Quaternion")
        .constructor<>()(policy::ctor::as_object)
        .constructor<float, float, float, float>()(policy::ctor::as_object)
        .property("X", &Quaternion::X)(AsField())
        .property("Y", &Quaternion::Y)(AsField())
        .property("Z", &Quaternion::Z)(AsField())
        .property("W", &Quaternion::W)(AsField());
    registration::class_<Color>("Engine.Color")
        .constructor<>()(policy::ctor::as_object)
        .constructor<float, float, float, float>()(policy::ctor::as_object)
        .property("R", &Color::R)(AsField())
        .property("G", &Color::G)(AsField())
        .property("B", &Color::B)(AsField())
        .property("A", &Color::A)(AsField());
    registration::class_<Color32>("Engine.Color32")
        .constructor<>()(policy::ctor::as_object)
        .constructor<uint8_t, uint8_t, uint8_t, uint8_t>()(policy::ctor::as_object)
        .property("R", &Color32::R)(AsField())
        .property("G", &Color32::G)(AsField())
        .property("B", &Color32::B)(AsField())
        .property("A", &Color32::A)(AsField());
    registration::class_<Rect>("Engine.Rect")
        .constructor<>()(policy::ctor::as_object)
        .constructor<float, float, float, float>()(policy::ctor::as_object)
        .property("X", Getter(&Rect::X), Setter(&Rect::X))
        .property("Y", Getter(&Rect::Y), Setter(&Rect::Y))
        .property("Width", Getter(&Rect::Width), Setter(&Rect::Width))
        .property("Height", Getter(&Rect::Height), Setter(&Rect::Height));
    registration::class_<RectInt>("Engine.RectInt")
        .constructor<>()(policy::ctor::as_object)
        .property("X", Getter(&RectInt::X), Setter(&RectInt::X))
        .property("Y", Getter(&RectInt::Y), Setter(&RectInt::Y))
        .property("Width", Getter(&RectInt::Width), Setter(&RectInt::Width))
        .property("Height", Getter(&RectInt::Height), Setter(&RectInt::Height));
    registration::class_<RectOffset>("Engine.RectOffset")
        .constructor<>()(policy::ctor::as_object)
        .constructor<int32_t, int32_t, int32_t, int32_t>()(policy::ctor::as_object)
        .property("Left", &RectOffset::Left)(AsField())
        .property("Right", &RectOffset::Right)(AsField())
        .property("Top", &RectOffset::Top)(AsField())
        .property("Bottom", &RectOffset::Bottom)(AsField());
    registration::class_<Bounds>("Engine.Bounds")
        .constructor<>()(policy::ctor::as_object)
        .constructor<Vector3, Vector3>()(policy::ctor::as_object)
        .property("Center", Getter(&Bounds::Center), Setter(&Bounds::Center))
        .property("Extents", Getter(&Bounds::Extents), Setter(&Bounds::Extents));
    registration::class_<BoundsInt>("Engine.BoundsInt")
        .constructor<>()(policy::ctor::as_object)
        .property("Position", Getter(&BoundsInt::Position), Setter(&BoundsInt::Position))
        .property("Size", Getter(&BoundsInt::Size), Setter(&BoundsInt::Size));
    registration::class_<LayerMask>("Engine.LayerMask")
        .constructor<>()(policy::ctor::as_object)
        .property("Value", Getter(&LayerMask::Value), Setter(&LayerMask::Value));
    registration::class_<Keyframe>("Engine.Keyframe")
        .constructor<>()(policy::ctor::as_object)
        .property("Time", &Keyframe::Time)(AsField())
        .property("Value", &Keyframe::Value)(AsField())
        .property("InTangent", &Keyframe::InTangent)(AsField())
        .property("OutTangent", &Keyframe::OutTangent)(AsField())
        .property("InWeight", &Keyframe::InWeight)(AsField())
        .property("OutWeight", &Keyframe::OutWeight)(AsField())
        .property("WeightedMode", &Keyframe::WeightedMode)(AsField());
    registration::class_<AnimationCurve>("Engine.AnimationCurve")
        .constructor<>()(policy::ctor::as_object)
        .property("PreWrapMode", Getter(&AnimationCurve::PreWrapMode), Setter(&AnimationCurve::PreWrapMode))
        .property("PostWrapMode", Getter(&AnimationCurve::PostWrapMode), Setter(&AnimationCurve::PostWrapMode));
    registration::class_<GradientColorKey>("Engine.GradientColorKey")
        .constructor<>()(policy::ctor::as_object)
        .property("Color", &GradientColorKey::Color)(AsField())
        .property("Time", &GradientColorKey::Time)(AsField());
    registration::class_<GradientAlphaKey>("Engine.GradientAlphaKey")
        .constructor<>()(policy::ctor::as_object)
        .property("Alpha", &GradientAlphaKey::Alpha)(AsField())
        .property("Time", &GradientAlphaKey::Time)(AsField());
    registration::class_<Gradient>("Engine.Gradient")
        .constructor<>()(policy::ctor::as_object)
        .property("Mode", Getter(&Gradient::Mode), Setter(&Gradient::Mode));

    registration::enumeration<WrapMode>("Engine.WrapMode")(
        value("Default", WrapMode::Default), value("Once", WrapMode::Once), value("Clamp", WrapMode::Clamp),
        value("Loop", WrapMode::Loop), value("PingPong", WrapMode::PingPong),
        value("ClampForever", WrapMode::ClampForever));
    registration::enumeration<WeightedMode>("Engine.WeightedMode")(
        value("None", WeightedMode::None), value("In", WeightedMode::In), value("Out", WeightedMode::Out),
        value("Both", WeightedMode::Both));
    registration::enumeration<GradientMode>("Engine.GradientMode")(value("Blend", GradientMode::Blend),
                                                                   value("Fixed", GradientMode::Fixed));
    RegisterMathHashes();
}
