// Registrations of the text-mesh tweeners: the pool makes them through these.
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "platform/engine/component_registry.h"
#include "tween/text/tween_tmp_per_char.h"
#include "tween/text/tween_tmp_text.h"

namespace {

// Common first step for the tweeners registered here. It returns the class_ object, so a caller
// can chain the properties that only its own type has.
template <class T>
rttr::registration::class_<T> Pooled(const char* name) {
    Engine::Boxed::RegisterSharedOwner<T>();
    return Engine::RegisterHeldClass<T>(name);
}

// Adds the fields that all six per-character tweeners share. T has to expose ValueType and
// EffectData, which both come from TweenTMPPerCharBase; a tweener built on another base does not
// compile here.
template <class T>
rttr::registration::class_<T> PerChar(const char* name) {
    using Typed = Veko::Mirel::Tweener<Engine::MeshText, typename T::ValueType>;
    using Engine::Reflection::AsField;
    // Each member pointer names the tweener base it is reached through: Target needs only the text
    // type, while From and To also depend on the value type and so go through Typed.
    return Pooled<T>(name)
        .property("Target", &Veko::Mirel::Tweener<Engine::MeshText>::Target)(AsField())
        .property("From", &Typed::From)(AsField())
        .property("To", &Typed::To)(AsField())
        .property("EffectData", &T::EffectData)(AsField());
}

}  // namespace

// RTTR runs this block during static initialisation, and a translation unit can hold only one. The
// strings are the names the types are looked up by, so renaming a C++ class does not require
// changing them, but changing a string breaks lookups by the old one. The effect data is a plain
// member of its tweener and is registered without the shared owner step. Only its four settings
// are listed; the text, the handler and the index list are working state that Cache sets up again.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using Engine::Reflection::AsField;
    Pooled<TweenTMPTextAlpha>("Veko.Mirel.TweenTMPTextAlpha");
    Pooled<TweenTMPTextCharacterSpacing>("Veko.Mirel.TweenTMPTextCharacterSpacing");
    Pooled<TweenTMPTextColor>("Veko.Mirel.TweenTMPTextColor");
    Pooled<TweenTMPTextContent>("Veko.Mirel.TweenTMPTextContent");
    Pooled<TweenTMPTextFontSize>("Veko.Mirel.TweenTMPTextFontSize");
    Pooled<TweenTMPTextFormatNumber>("Veko.Mirel.TweenTMPTextFormatNumber")
        .property("Format", &TweenTMPTextFormatNumber::Format)(AsField());
    Pooled<TweenTMPTextLineSpacing>("Veko.Mirel.TweenTMPTextLineSpacing");
    Pooled<TweenTMPTextParagraphSpacing>("Veko.Mirel.TweenTMPTextParagraphSpacing");
    Pooled<TweenTMPTextTyper>("Veko.Mirel.TweenTMPTextTyper")
        .property("RichText", &TweenTMPTextTyper::RichText)(AsField())
        .property("RecordText", &TweenTMPTextTyper::RecordText)(AsField());
    Pooled<TweenTMPTextWordSpacing>("Veko.Mirel.TweenTMPTextWordSpacing");

    Engine::RegisterComponent<SwoopTMPPerCharEffectHandler>("Veko.Mirel.SwoopTMPPerCharEffectHandler");
    Engine::RegisterHeldClass<TMPPerCharEffectData>("Veko.Mirel.TMPPerCharEffectData")
        .property("RangeMode", &TMPPerCharEffectData::RangeMode)(AsField())
        .property("RangeValue", &TMPPerCharEffectData::RangeValue)(AsField())
        .property("OrderMode", &TMPPerCharEffectData::OrderMode)(AsField())
        .property("Curve", &TMPPerCharEffectData::Curve)(AsField());
    PerChar<TweenTMPPerCharAlpha>("Veko.Mirel.TweenTMPPerCharAlpha");
    PerChar<TweenTMPPerCharColor>("Veko.Mirel.TweenTMPPerCharColor").property("Overlay", &TweenTMPPerCharColor::Overlay)(AsField());
    PerChar<TweenTMPPerCharGlitch>("Veko.Mirel.TweenTMPPerCharGlitch");
    PerChar<TweenTMPPerCharPosition>("Veko.Mirel.TweenTMPPerCharPosition");
    PerChar<TweenTMPPerCharRotation>("Veko.Mirel.TweenTMPPerCharRotation")
        .property("CharacterSpace", &TweenTMPPerCharRotation::CharacterSpace)(AsField());
    PerChar<TweenTMPPerCharScale>("Veko.Mirel.TweenTMPPerCharScale")
        .property("CharacterSpace", &TweenTMPPerCharScale::CharacterSpace)(AsField());
}
