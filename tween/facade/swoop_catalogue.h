/*
 * Generates the one-call tween functions by expanding two tables of rows through shape macros;
 * functions sharing a name form an overload set told apart by target and argument types. The
 * macros hold little more than signatures, while the helpers in Detail create the tweener, fill it
 * in and play it. Where a start value is read from the target, whatever selects the value must be
 * set before the read that counts. Free values take another path, where the value type picks the
 * tweener class. Stop works in the opposite direction, searching the manager's playing list by
 * target.
 */
#pragma once
// The factory groups of the facade, produced from one table: a row per group (name, target,
// tweener, shape). Shapes: AB a to form (start read from the target) and a from-to form; ABE adds
// a gradient form; H the transform groups with a space; F target-less to and from-to forms.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/math/gradient.h"
#include "platform/math/vector3.h"
#include "tween/engine/swoop_manager.h"
#include "tween/facade/swoop.h"
#include "tween/tweeners/material/material_tweeners.h"
#include "tween/tweeners/scene/scene_tweeners.h"
#include "tween/tweeners/value/value_tweeners.h"

namespace Veko::Mirel::Swoop {

// name, target type, tweener, shape
#define VEKO_MIREL_SWOOP_GROUPS(X)                                                     \
    X(Position, Engine::Transform, TweenPosition, H)                                   \
    X(EulerAngles, Engine::Transform, TweenEulerAngles, H)                             \
    X(Rotation, Engine::Transform, TweenRotation, H)                                   \
    X(Scale, Engine::Transform, TweenScale, AB)                                        \
    X(Transform, Engine::Transform, TweenTransform, B)                                 \
    X(Position, Engine::Rigidbody, TweenRigidbodyPosition, AB)                         \
    X(Rotation, Engine::Rigidbody, TweenRigidbodyRotation, AB)                         \
    X(EulerAngles, Engine::Rigidbody, TweenRigidbodyEulerAngles, AB)                   \
    X(Position, Engine::Rigidbody2D, TweenRigidbody2DPosition, AB)                     \
    X(Rotation, Engine::Rigidbody2D, TweenRigidbody2DRotation, AB)                     \
    X(Color, Engine::Light, TweenLightColor, ABE)                                      \
    X(Intensity, Engine::Light, TweenLightIntensity, AB)                               \
    X(Range, Engine::Light, TweenLightRange, AB)                                       \
    X(StartColor, Engine::LineRenderer, TweenLineRendererStartColor, ABE)              \
    X(EndColor, Engine::LineRenderer, TweenLineRendererEndColor, ABE)                  \
    X(StartWidth, Engine::LineRenderer, TweenLineRendererStartWidth, AB)               \
    X(EndWidth, Engine::LineRenderer, TweenLineRendererEndWidth, AB)                   \
    X(StartWidth, Engine::TrailRenderer, TweenTrailRendererStartWidth, AB)             \
    X(EndWidth, Engine::TrailRenderer, TweenTrailRendererEndWidth, AB)                 \
    X(Time, Engine::TrailRenderer, TweenTrailRendererTime, AB)                         \
    X(Time, Engine::ParticleSystem, TweenParticleSystem, AB)                           \
    X(Color, Engine::SpriteRenderer, TweenSpriteColor, ABE)                            \
    X(Alpha, Engine::SpriteRenderer, TweenSpriteAlpha, AB)                             \
    X(PlaybackSpeed, Engine::VideoPlayer, TweenVideoPlaybackSpeed, AB)                 \
    X(FogColor, void, TweenFogColor, FE)

namespace Detail {

// ValueOf<T> is a nested type, from which T cannot be deduced. Helpers whose parameters all have
// this form must therefore be called with T spelled out, as in Play<T>(...).
template <class T>
using ValueArg = const ValueOf<T>&;

// Shape H: the to form reads its start in World first, then again in the requested space.
template <class T>
std::shared_ptr<T> SpaceTo(const TargetOf<T>& target, ValueArg<T> to, float duration, SpaceMode spaceMode) {
    // Play already sets the target, the end, the duration and a first start value, so only the
    // space and the start are left to correct. Changing them after Play works because the first
    // tick has not happened yet.
    auto tweener = Play<T>(target, to, duration);
    TweenerExtension::SetSpace(tweener, spaceMode);
    // Must follow SetSpace. Take a child at world x = 10 and parent-relative x = 2, tweened to 5
    // in the parent's space: the first read left 10 as the start, this one replaces it with 2, and
    // the tween runs from 2 to 5. Without it, a world start would be mixed with a parent-relative
    // end.
    tweener->SetCurrent2From();
    return tweener;
}
template <class T>
std::shared_ptr<T> SpaceFromTo(const TargetOf<T>& target, ValueArg<T> from, ValueArg<T> to, float duration,
                               SpaceMode spaceMode) {
    // Both ends come from the caller and are taken as coordinates in spaceMode, so nothing has to
    // be read again after the space changes.
    return TweenerExtension::SetSpace(Play<T>(target, from, to, duration), spaceMode);
}
// Shape E.
template <class T>
std::shared_ptr<T> Gradient(const TargetOf<T>& target, std::shared_ptr<Engine::Gradient> gradient, float duration) {
    // The two-argument Play is used because a gradient form has no from and to. The colour mode
    // and the gradient may follow it, since they are in place before the first tick.
    auto tweener = Play<T>(target, duration);
    tweener->SetColorMode(ColorMode::Gradient);
    tweener->SetGradient(std::move(gradient));
    return tweener;
}
// The tail of shapes F, M and N: the start (read from the target without from), the end, the
// duration, and the play.
template <class T>
std::shared_ptr<T> FromToPlay(const std::shared_ptr<T>& tweener, const ValueOf<T>* from, ValueArg<T> to, float duration) {
    // A null from asks for the current value, which is read right here. Callers must therefore
    // have set the target and any property name on the tweener already. The pointer is used only
    // during this call, so it may point at the caller's argument.
    if (from)
        tweener->SetFrom(*from);
    else
        tweener->SetCurrent2From();
    tweener->SetTo(to);
    TweenerExtension::SetDuration(tweener, duration);
    return TweenerExtension::Play(tweener, true);
}
// Shape F.
template <class T>
std::shared_ptr<T> TargetLess(const ValueOf<T>* from, ValueArg<T> to, float duration) {
    // No target is set, so T must be able to read its current value without one when from is null.
    return FromToPlay(Create<T>(), from, to, duration);
}
template <class T>
std::shared_ptr<T> TargetLessGradient(std::shared_ptr<Engine::Gradient> gradient, float duration) {
    // Repeats the steps of Gradient by hand, because the Play helpers all require a target to
    // bind.
    auto tweener = Create<T>();
    TweenerExtension::SetDuration(tweener, duration);
    tweener->SetColorMode(ColorMode::Gradient);
    tweener->SetGradient(std::move(gradient));
    return TweenerExtension::Play(tweener, true);
}

}  // namespace Detail

// The from-to form alone. Used directly in a row, it gives a group with no to form, as for
// Transform; the AB shape uses it for its second half.
#define VEKO_MIREL_SHAPE_B(Name, TargetT, T)                                                                     \
    inline std::shared_ptr<T> Name(const Engine::Ref<TargetT>& target, Detail::ValueArg<T> from, Detail::ValueArg<T> to, \
                                   float duration) {                                                              \
        return Play<T>(target, from, to, duration);                                                               \
    }
// The number of arguments separates the two forms. The Scale row, for example, gives Scale(target,
// to, duration) and Scale(target, from, to, duration).
#define VEKO_MIREL_SHAPE_AB(Name, TargetT, T)                                                                   \
    inline std::shared_ptr<T> Name(const Engine::Ref<TargetT>& target, Detail::ValueArg<T> to, float duration) { \
        return Play<T>(target, to, duration);                                                                    \
    }                                                                                                            \
    VEKO_MIREL_SHAPE_B(Name, TargetT, T)
// The gradient form has as many arguments as the to form, so the type of the second argument
// decides: a colour value selects the to form, a shared pointer to a gradient selects this one.
#define VEKO_MIREL_SHAPE_ABE(Name, TargetT, T)                                                                 \
    VEKO_MIREL_SHAPE_AB(Name, TargetT, T)                                                                       \
    inline std::shared_ptr<T> Name(const Engine::Ref<TargetT>& target, std::shared_ptr<Engine::Gradient> gradient, \
                                   float duration) {                                                            \
        return Detail::Gradient<T>(target, std::move(gradient), duration);                                     \
    }
// Because the space is optional, both forms can be called with four arguments. The types settle
// it: after the first value, the to form expects a float and a SpaceMode, the from-to form a
// second value and a float.
#define VEKO_MIREL_SHAPE_H(Name, TargetT, T)                                                                   \
    inline std::shared_ptr<T> Name(const Engine::Ref<TargetT>& target, Detail::ValueArg<T> to, float duration,  \
                                   SpaceMode spaceMode = SpaceMode::World) {                                     \
        return Detail::SpaceTo<T>(target, to, duration, spaceMode);                                            \
    }                                                                                                           \
    inline std::shared_ptr<T> Name(const Engine::Ref<TargetT>& target, Detail::ValueArg<T> from, Detail::ValueArg<T> to, \
                                   float duration, SpaceMode spaceMode = SpaceMode::World) {                     \
        return Detail::SpaceFromTo<T>(target, from, to, duration, spaceMode);                                  \
    }
// TargetT is accepted but not used, because every shape is invoked with the same three arguments;
// the row writes void there. The to form passes a null from, which makes FromToPlay read the
// start, while the other form passes the address of its own parameter, valid until the call
// returns.
#define VEKO_MIREL_SHAPE_F(Name, TargetT, T)                                                                   \
    inline std::shared_ptr<T> Name(Detail::ValueArg<T> to, float duration) {                                   \
        return Detail::TargetLess<T>(nullptr, to, duration);                                                   \
    }                                                                                                           \
    inline std::shared_ptr<T> Name(Detail::ValueArg<T> from, Detail::ValueArg<T> to, float duration) {         \
        return Detail::TargetLess<T>(&from, to, duration);                                                     \
    }
// Adds the gradient form to the two of F. It also takes two arguments like the to form, so the
// type of the first one decides.
#define VEKO_MIREL_SHAPE_FE(Name, TargetT, T)                                                                  \
    VEKO_MIREL_SHAPE_F(Name, TargetT, T)                                                                        \
    inline std::shared_ptr<T> Name(std::shared_ptr<Engine::Gradient> gradient, float duration) {               \
        return Detail::TargetLessGradient<T>(std::move(gradient), duration);                                   \
    }
// Pastes the last column onto the macro prefix, so a row ending in AB invokes VEKO_MIREL_SHAPE_AB.
// A new shape name in a table needs a macro with the matching suffix, defined before the table is
// expanded.
#define VEKO_MIREL_GROUP(Name, TargetT, T, Shape) VEKO_MIREL_SHAPE_##Shape(Name, TargetT, T)
// Rows may share a name as long as the resulting parameter lists differ: Position appears for
// Transform, Rigidbody and Rigidbody2D, and the target argument selects among them. Two rows with
// the same name, target and value type would define the same function twice, since the return type
// does not tell overloads apart.
VEKO_MIREL_SWOOP_GROUPS(VEKO_MIREL_GROUP)
#undef VEKO_MIREL_GROUP

// Groups with class setters, name, target type, tweener, shape. SLOT: a renderer's material slot
// and shader property (C and D, slot 0 without materialIndex); SLOTE adds the gradient form;
// NAMED: a material's shader property (C and D); NAMEDE adds the gradient form; M: a component's
// member by name; L: the material blends (LSLOT with a renderer's slot).
#define VEKO_MIREL_SWOOP_SETTING_GROUPS(X)                                      \
    X(Alpha, Engine::Renderer, TweenMaterialPropertyAlpha, SLOT)                \
    X(Color, Engine::Renderer, TweenMaterialPropertyColor, SLOTE)               \
    X(Float, Engine::Renderer, TweenMaterialPropertyFloat, SLOT)                \
    X(Vector4, Engine::Renderer, TweenMaterialPropertyVector4, SLOT)            \
    X(Alpha, Engine::Material, TweenMaterialAlpha, NAMED)                       \
    X(Color, Engine::Material, TweenMaterialColor, NAMEDE)                      \
    X(Float, Engine::Material, TweenMaterialFloat, NAMED)                       \
    X(Offset, Engine::Material, TweenMaterialOffset, NAMED)                     \
    X(Tilling, Engine::Material, TweenMaterialTilling, NAMED)                   \
    X(Vector4, Engine::Material, TweenMaterialVector4, NAMED)                   \
    X(Property, Engine::Component, TweenPropertyBoolean, M)                     \
    X(Property, Engine::Component, TweenPropertyColor, M)                       \
    X(Property, Engine::Component, TweenPropertyFloat, M)                       \
    X(Property, Engine::Component, TweenPropertyInteger, M)                     \
    X(Property, Engine::Component, TweenPropertyQuaternion, M)                  \
    X(Property, Engine::Component, TweenPropertyRect, M)                        \
    X(Property, Engine::Component, TweenPropertyString, M)                      \
    X(Property, Engine::Component, TweenPropertyVector2, M)                     \
    X(Property, Engine::Component, TweenPropertyVector3, M)                     \
    X(Property, Engine::Component, TweenPropertyVector4, M)                     \
    X(Properties, Engine::Renderer, TweenMaterialProperties, LSLOT)                 \
    X(Properties, Engine::Material, TweenMaterial, L)

namespace Detail {

// Shape C: the settings go in before the start is read, since they name what is read.
template <class T, class Settings>
std::shared_ptr<T> SettingsTo(const TargetOf<T>& target, ValueArg<T> to, float duration, Settings settings) {
    // The steps are written out instead of calling Play<T>, which reads the start inside the call
    // and would leave no point at which to apply the settings first.
    auto tweener = Create<T>();
    TweenerExtension::SetTarget(tweener, target);
    TweenerExtension::SetDuration(tweener, duration);
    settings(*tweener);
    tweener->SetCurrent2From();
    tweener->SetTo(to);
    return TweenerExtension::Play(tweener, true);
}
// Shape D: no sample happens before the settings are in place.
template <class T, class Settings>
std::shared_ptr<T> SettingsFromTo(const TargetOf<T>& target, ValueArg<T> from, ValueArg<T> to, float duration,
                                  Settings settings) {
    // Play<T> can be reused here because both ends are given, so nothing is read through the slot
    // or property before the settings arrive.
    auto tweener = Play<T>(target, from, to, duration);
    settings(*tweener);
    return tweener;
}
// The material gradient forms.
template <class T, class Settings>
std::shared_ptr<T> SettingsGradient(const TargetOf<T>& target, std::shared_ptr<Engine::Gradient> gradient, float duration,
                                    Settings settings) {
    // From and to are not set and keep the values the tweener came with; the gradient supplies the
    // colours.
    auto tweener = Create<T>();
    TweenerExtension::SetTarget(tweener, target);
    settings(*tweener);
    tweener->SetColorMode(ColorMode::Gradient);
    tweener->SetGradient(std::move(gradient));
    TweenerExtension::SetDuration(tweener, duration);
    return TweenerExtension::Play(tweener, true);
}
// Builds the settings step as a function object, so one set of helpers serves both slot and named
// properties. The copy capture stores the string itself, although the parameter is a reference.
// The generic parameter accepts any tweener with MaterialData, which is dereferenced here and so
// must exist once the tweener has been created.
inline auto Slot(int32_t materialIndex, const Engine::String& propertyName) {
    return [=](auto& tweener) {
        tweener.MaterialData->Index = materialIndex;
        tweener.MaterialData->Property = propertyName;
    };
}
// The counterpart of Slot for tweeners that hold the property name directly and need no material
// index.
inline auto Named(const Engine::String& propertyName) {
    return [=](auto& tweener) { tweener.Property = propertyName; };
}
// Shape M.
template <class T>
std::shared_ptr<T> Member(const TargetOf<T>& target, const Engine::String& propertyName, const ValueOf<T>* from,
                          ValueArg<T> to, float duration) {
    auto tweener = Create<T>();
    TweenerExtension::SetTarget(tweener, target);
    // Goes between SetTarget and FromToPlay, because a null from makes FromToPlay read the named
    // member at once. PropertyData must already exist on the created tweener.
    tweener->PropertyData->Property = propertyName;
    return FromToPlay(tweener, from, to, duration);
}
// Shape L; a material target has no slot.
template <class T>
std::shared_ptr<T> Blend(const TargetOf<T>& target, int32_t materialIndex, float from, float to,
                         Engine::Ref<Engine::Material> startMaterial, Engine::Ref<Engine::Material> endMaterial,
                         float duration) {
    // The from value is always supplied, so nothing is read from the target and the order of the
    // setters before Play is free.
    auto tweener = Create<T>();
    TweenerExtension::SetTarget(tweener, target);
    // Checked at compile time: for a tweener class without a MaterialIndex member the assignment
    // is dropped and the index argument has no effect. This lets one helper serve both the
    // renderer and the material rows.
    if constexpr (requires { tweener->MaterialIndex; }) tweener->MaterialIndex = materialIndex;
    tweener->Start = std::move(startMaterial);
    tweener->End = std::move(endMaterial);
    tweener->SetFrom(from);
    tweener->SetTo(to);
    TweenerExtension::SetDuration(tweener, duration);
    return TweenerExtension::Play(tweener, true);
}

}  // namespace Detail

// Fixes the parameter name as target, which the bodies of the macros below rely on.
#define VEKO_MIREL_TARGET(TargetT) const Engine::Ref<TargetT>& target
// Params is a parenthesised parameter list, so that its commas do not split it into several macro
// arguments. Settings is an expression pasted into each function body, where it can use the
// parameter names declared in Params; renaming a parameter in one means renaming it in the other.
#define VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, Params, Settings)                                            \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), VEKO_MIREL_UNPAREN Params, Detail::ValueArg<T> to, \
                                   float duration) {                                                          \
        return Detail::SettingsTo<T>(target, to, duration, Settings);                                         \
    }                                                                                                         \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), VEKO_MIREL_UNPAREN Params, Detail::ValueArg<T> from, \
                                   Detail::ValueArg<T> to, float duration) {                                  \
        return Detail::SettingsFromTo<T>(target, from, to, duration, Settings);                               \
    }
// Kept apart from the to and from-to forms because only the colour tweeners have SetGradient.
#define VEKO_MIREL_SETTINGS_E(Name, TargetT, T, Params, Settings)                                             \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), VEKO_MIREL_UNPAREN Params,                    \
                                   std::shared_ptr<Engine::Gradient> gradient, float duration) {              \
        return Detail::SettingsGradient<T>(target, std::move(gradient), duration, Settings);                  \
    }
// Written before a parenthesised list, it becomes a macro call that yields the list without its
// parentheses: VEKO_MIREL_UNPAREN (int a, int b) becomes int a, int b. It may stand below the
// macros that use it, since they are expanded only later.
#define VEKO_MIREL_UNPAREN(...) __VA_ARGS__
// Gives four functions. The to form with an index and the from-to form without one both take five
// arguments, and the second argument separates them: an integer for the index, a string for the
// property. Leaving the index out, as in Float(renderer, name, 0.5f, 1.0f), does the same as
// passing 0 before the name.
#define VEKO_MIREL_SHAPE_SLOT(Name, TargetT, T)                                                          \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (int32_t materialIndex, const Engine::String& propertyName), \
                           Detail::Slot(materialIndex, propertyName))                                    \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& propertyName), Detail::Slot(0, propertyName))
// Six functions in all: the four of SLOT and a gradient form with and without the index.
#define VEKO_MIREL_SHAPE_SLOTE(Name, TargetT, T)                                                         \
    VEKO_MIREL_SHAPE_SLOT(Name, TargetT, T)                                                              \
    VEKO_MIREL_SETTINGS_E(Name, TargetT, T, (int32_t materialIndex, const Engine::String& propertyName),  \
                          Detail::Slot(materialIndex, propertyName))                                     \
    VEKO_MIREL_SETTINGS_E(Name, TargetT, T, (const Engine::String& propertyName), Detail::Slot(0, propertyName))
// Two functions, to and from-to; a material is addressed by property name only, so there is no
// index variant.
#define VEKO_MIREL_SHAPE_NAMED(Name, TargetT, T) \
    VEKO_MIREL_SETTINGS_CD(Name, TargetT, T, (const Engine::String& propertyName), Detail::Named(propertyName))
// Adds one gradient form, which has four arguments like the to form and differs from it in the
// type of the third.
#define VEKO_MIREL_SHAPE_NAMEDE(Name, TargetT, T)  \
    VEKO_MIREL_SHAPE_NAMED(Name, TargetT, T)       \
    VEKO_MIREL_SETTINGS_E(Name, TargetT, T, (const Engine::String& propertyName), Detail::Named(propertyName))
// The Property rows share one name and one target type, so the value type alone picks the tweener:
// 0.5f selects the float one, true the boolean one. A double such as 0.5 converts equally well to
// bool, float and int32_t and is ambiguous among these overloads. From and to should have the same
// type for the same reason.
#define VEKO_MIREL_SHAPE_M(Name, TargetT, T)                                                                  \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), const Engine::String& propertyName,            \
                                   Detail::ValueArg<T> to, float duration) {                                  \
        return Detail::Member<T>(target, propertyName, nullptr, to, duration);                               \
    }                                                                                                         \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), const Engine::String& propertyName,            \
                                   Detail::ValueArg<T> from, Detail::ValueArg<T> to, float duration) {        \
        return Detail::Member<T>(target, propertyName, &from, to, duration);                                 \
    }
// Shapes L and O: the shorter forms forward with slot 0, from 0 and to 1.
#define VEKO_MIREL_SHAPE_LSLOT(Name, TargetT, T)                                                              \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), int32_t materialIndex, float from, float to,   \
                                   Engine::Ref<Engine::Material> startMaterial,                               \
                                   Engine::Ref<Engine::Material> endMaterial, float duration) {               \
        return Detail::Blend<T>(target, materialIndex, from, to, std::move(startMaterial), std::move(endMaterial), \
                                duration);                                                                    \
    }                                                                                                         \
    VEKO_MIREL_SHAPE_L(Name, TargetT, T)
// The three forms take six, five and four arguments, so the count is enough to choose.
// Properties(material, a, b, 2.0f) becomes a blend from 0 to 1 between a and b lasting 2, with
// index 0. The LSLOT form adds a seventh argument, the index, in front of from.
#define VEKO_MIREL_SHAPE_L(Name, TargetT, T)                                                                  \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), float from, float to,                          \
                                   Engine::Ref<Engine::Material> startMaterial,                               \
                                   Engine::Ref<Engine::Material> endMaterial, float duration) {               \
        return Detail::Blend<T>(target, 0, from, to, std::move(startMaterial), std::move(endMaterial), duration); \
    }                                                                                                         \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), float to, Engine::Ref<Engine::Material> startMaterial, \
                                   Engine::Ref<Engine::Material> endMaterial, float duration) {               \
        return Detail::Blend<T>(target, 0, 0.0f, to, std::move(startMaterial), std::move(endMaterial), duration); \
    }                                                                                                         \
    inline std::shared_ptr<T> Name(VEKO_MIREL_TARGET(TargetT), Engine::Ref<Engine::Material> startMaterial,   \
                                   Engine::Ref<Engine::Material> endMaterial, float duration) {               \
        return Detail::Blend<T>(target, 0, 0.0f, 1.0f, std::move(startMaterial), std::move(endMaterial), duration); \
    }
// Same definition as for the first table; it was undefined there, so it is introduced again for
// this one.
#define VEKO_MIREL_GROUP(Name, TargetT, T, Shape) VEKO_MIREL_SHAPE_##Shape(Name, TargetT, T)
// These functions join the overload sets begun by the first table, such as Color for a light and
// for a renderer.
VEKO_MIREL_SWOOP_SETTING_GROUPS(VEKO_MIREL_GROUP)
#undef VEKO_MIREL_GROUP

// A string literal names a string member, not a bool one.
inline std::shared_ptr<TweenPropertyString> Property(VEKO_MIREL_TARGET(Engine::Component), const Engine::String& propertyName,
                                                     const char* to, float duration) {
    // Without this overload a literal would reach the bool version: pointer to bool is a built-in
    // conversion and is preferred over the user-defined one to Engine::String. Converting
    // explicitly makes the String overload the exact match, so the call does not come back here.
    return Property(target, propertyName, Engine::String(to), duration);
}
inline std::shared_ptr<TweenPropertyString> Property(VEKO_MIREL_TARGET(Engine::Component), const Engine::String& propertyName,
                                                     const char* from, const char* to, float duration) {
    // Both ends are converted, so that the call lands on the from-to form for strings.
    return Property(target, propertyName, Engine::String(from), Engine::String(to), duration);
}

// Shape I: a uniform scale s stands for (s, s, s).
inline std::shared_ptr<TweenScale> Scale(const Engine::Ref<Engine::Transform>& target, float to, float duration) {
    // A scale of 1.5 becomes (1.5, 1.5, 1.5). The product is a Vector3, so the call goes to the
    // table's overload and not back to this one.
    return Scale(target, Engine::Vector3::One() * to, duration);
}
inline std::shared_ptr<TweenScale> Scale(const Engine::Ref<Engine::Transform>& target, float from, float to, float duration) {
    return Scale(target, Engine::Vector3::One() * from, Engine::Vector3::One() * to, duration);
}

// Shape G: free values. The value type picks the tweener; a type without one does not compile.
template <class V>
struct ValueTweener;
// Each use is a full specialisation that maps one value type to its tweener class. The primary
// template has no definition, which is what leaves unlisted types without a Type.
#define VEKO_MIREL_VALUE_TWEENER(V, T) \
    template <>                        \
    struct ValueTweener<V> {           \
        using Type = T;                \
    };
VEKO_MIREL_VALUE_TWEENER(bool, TweenBoolean)
VEKO_MIREL_VALUE_TWEENER(Engine::Color, TweenColor)
VEKO_MIREL_VALUE_TWEENER(double, TweenDouble)
VEKO_MIREL_VALUE_TWEENER(float, TweenFloat)
VEKO_MIREL_VALUE_TWEENER(int32_t, TweenInteger)
VEKO_MIREL_VALUE_TWEENER(int64_t, TweenLong)
VEKO_MIREL_VALUE_TWEENER(Engine::Quaternion, TweenQuaternion)
VEKO_MIREL_VALUE_TWEENER(Engine::Rect, TweenRect)
VEKO_MIREL_VALUE_TWEENER(Engine::RectOffset, TweenRectOffset)
VEKO_MIREL_VALUE_TWEENER(Engine::String, TweenString)
VEKO_MIREL_VALUE_TWEENER(Engine::Vector2, TweenVector2)
VEKO_MIREL_VALUE_TWEENER(Engine::Vector3, TweenVector3)
VEKO_MIREL_VALUE_TWEENER(Engine::Vector4, TweenVector4)
#undef VEKO_MIREL_VALUE_TWEENER
// Narrow integers ride the 32-bit tweener, 64-bit unsigned the 64-bit one.
template <class V>
    requires(std::is_same_v<V, uint8_t> || std::is_same_v<V, uint16_t> || std::is_same_v<V, int16_t> ||
             std::is_same_v<V, uint32_t> || std::is_same_v<V, uint64_t>)
struct ValueTweener<V> {
    using Type = std::conditional_t<sizeof(V) == 8, TweenLong, TweenInteger>;
};

// Examples: float gives TweenFloat, uint16_t gives TweenInteger and uint64_t gives TweenLong.
template <class V>
using ValueTweenerOf = typename ValueTweener<V>::Type;

namespace Detail {
// True when the tweener works in a type other than V: false for int32_t, true for uint16_t, which
// TweenInteger carries as int32_t. A tweener listed for a non-integer type must have exactly that
// type as its ValueType, or the wrappers chosen by this flag fail their static_assert.
template <class V>
constexpr bool Narrow = !std::is_same_v<ValueOf<ValueTweenerOf<V>>, V>;

// The callback (narrowed where the tweener is wider), the duration and the play of shape G.
template <class V, class T>
std::shared_ptr<T> PlayValue(const std::shared_ptr<T>& tweener, std::function<void(V)> onValue, float duration) {
    // V is named by the caller, since it cannot be recovered from the tweener: uint8_t and int16_t
    // both use TweenInteger. The wrapper keeps the low bits, so a tweener value of 260 reaches a
    // uint8_t callback as 4. It calls onValue without testing it, so a narrow callback must not be
    // empty.
    if constexpr (Narrow<V>)
        tweener->SetValueSetter(NarrowSetter<V>(std::move(onValue)));
    else
        tweener->SetValueSetter(std::move(onValue));
    TweenerExtension::SetDuration(tweener, duration);
    return TweenerExtension::Play(tweener, true);
}

template <class V>
std::shared_ptr<ValueTweenerOf<V>> GetterValue(std::function<V()> fromGetter, std::function<V()> toGetter, float duration,
                                               std::function<void(V)> onValue) {
    // No from or to is set; the getters stand in for both. The tweener keeps them after this call
    // returns, so anything they capture by reference must outlive the tween.
    auto tweener = Create<ValueTweenerOf<V>>();
    if constexpr (Narrow<V>) {
        tweener->SetFromGetter(WideGetter<V>(std::move(fromGetter)));
        tweener->SetToGetter(WideGetter<V>(std::move(toGetter)));
    } else {
        tweener->SetFromGetter(std::move(fromGetter));
        tweener->SetToGetter(std::move(toGetter));
    }
    return PlayValue<V>(tweener, std::move(onValue), duration);
}
}  // namespace Detail

// V is deduced from the first argument alone; the others are converted to fit, which lets a lambda
// be passed as onValue. Value(0.0f, 1, ...) tweens floats up to 1.0f, while Value(0, 1.5f, ...)
// deduces int32_t and cuts the end to 1.
template <class V>
std::shared_ptr<ValueTweenerOf<V>> Value(V from, std::type_identity_t<V> to, float duration,
                                         std::type_identity_t<std::function<void(V)>> onValue) {
    using T = ValueTweenerOf<V>;
    auto tweener = Create<T>();
    // Does nothing for types the tweener carries itself. For the others it keeps the bits: a
    // uint32_t of 4294967295 is stored as -1, and the narrowing setter turns -1 back into
    // 4294967295.
    tweener->SetFrom(static_cast<ValueOf<T>>(from));
    tweener->SetTo(static_cast<ValueOf<T>>(to));
    return Detail::PlayValue<V>(tweener, std::move(onValue), duration);
}

// The tweener asks the getters on every sample, so moving ends are followed.
template <class FromGetter, class ToGetter, class V = std::invoke_result_t<FromGetter&>>
    requires std::same_as<V, std::invoke_result_t<ToGetter&>>
std::shared_ptr<ValueTweenerOf<V>> Value(FromGetter fromGetter, ToGetter toGetter, float duration,
                                         std::type_identity_t<std::function<void(V)>> onValue) {
    // V is given explicitly because std::function<V()> cannot be deduced from a lambda. Both
    // getters must return exactly the same type; an int getter with a float getter is rejected by
    // the constraint.
    return Detail::GetterValue<V>(std::function<V()>(std::move(fromGetter)), std::function<V()>(std::move(toGetter)),
                                  duration, std::move(onValue));
}

// Stops the data of every playing tween whose first TTweener (class or subclass) animates target.
// Equality is Ref's: the same object, or both missing or destroyed. Queued plays are not seen.
template <class TTarget, class TTweener>
void Stop(const Engine::Ref<TTarget>& target) {
    const auto manager = SwoopManager::Ins();
    // Without a manager there is no playing list to search, so the call does nothing.
    if (!manager) return;
    const auto& playing = manager->PlayingList;
    for (int32_t i = 0; i < playing.Count(); ++i) {
        // A local copy of the entry, not a reference into the list, so data stays the same object
        // even if the list changes during Stop.
        const auto data = playing[i];
        for (const auto& tweener : data->TweenerList) {
            // Yields null for tweeners of unrelated classes, which the next test skips. A single
            // data may mix tweeners of several classes and targets, so each one is examined until
            // a match turns up.
            const auto typed = std::dynamic_pointer_cast<TTweener>(tweener);
            if (typed && typed->Target == target) {
                // Stopping acts on the whole data, so tweeners for other targets in the same data
                // stop as well.
                TweenerExtension::Stop(typed);
                // One match is enough to stop this data, and leaving at once means TweenerList is
                // not walked further after Stop. Only the inner loop ends; later entries are still
                // checked, so two separate tweens on one target are both stopped.
                break;
            }
        }
    }
}
// Covers tweeners of whatever property, provided they derive from Tweener<TTarget>. Tweener
// instances for different target types are separate classes, so the static type of the reference
// matters: it must be the type the tweeners were written for.
template <class TTarget>
void Stop(const Engine::Ref<TTarget>& target) {
    Stop<TTarget, Tweener<TTarget>>(target);
}

}  // namespace Veko::Mirel::Swoop

// The component groups: UI, animator, audio, camera, render settings and the special tweeners.
#include "tween/facade/swoop_catalogue_components.h"
