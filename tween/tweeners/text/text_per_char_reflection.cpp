// Registrations of the per-character effects of UI text: the pool makes the tweeners through
// them and authored tween data load their fields by these names.
#include "platform/engine/component_registry.h"
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tween/tweeners/text/tween_per_char.h"

namespace {

using namespace Veko::Mirel;
using Engine::Reflection::AsField;

// extra(c) registers the class's own settings.
template <class T, class Extra>
void PerChar(const char* name, Extra extra) {
    using Typed = Tweener<Engine::Text, typename T::ValueType>;
    // The fields sit at different levels of the hierarchy: Target on the text tweener, From and To
    // on the tweener typed by T::ValueType, and EffectData on the per-character base. Taking the
    // type from T lets one template serve tweeners with different value types.
    auto c = Engine::RegisterHeldClass<T>(name);
    // The strings are what stored data refers to, so a C++ member can be renamed freely as long as
    // its string stays the same.
    c.property("Target", &Tweener<Engine::Text>::Target)(AsField())
        .property("From", &Typed::From)(AsField())
        .property("To", &Typed::To)(AsField())
        .property("EffectData", &T::EffectData)(AsField());
    // Properties added by extra land on the same class as the four above. A tweener without
    // settings of its own passes a callable that does nothing.
    extra(c);
    Engine::Boxed::RegisterSharedOwner<T>();
}

}  // namespace

// RTTR runs this block during static initialisation, before main for code linked into the program,
// and allows one such block per source file. A new enumerator needs its own value entry here, or
// RTTR cannot convert it to or from its name. Of the effect data only the four authored settings
// are registered; the length, the runtime range, the handler and the orders are caches that Cache
// fills again.
RTTR_REGISTRATION {
    using namespace rttr;

    registration::enumeration<TextRangeMode>("Veko.Mirel.TextRangeMode")(value("Length", TextRangeMode::Length),
                                                                        value("Percent", TextRangeMode::Percent));
    registration::enumeration<TextOrderMode>("Veko.Mirel.TextOrderMode")(
        value("Normal", TextOrderMode::Normal), value("UniformRandom", TextOrderMode::UniformRandom),
        value("SelfRandom", TextOrderMode::SelfRandom));
    registration::enumeration<CharacterSpaceMode>("Veko.Mirel.CharacterSpaceMode")(
        value("Character", CharacterSpaceMode::Character), value("Text", CharacterSpaceMode::Text));
    registration::enumeration<ColorOverlayMode>("Veko.Mirel.ColorOverlayMode")(
        value("Multiply", ColorOverlayMode::Multiply), value("Add", ColorOverlayMode::Add), value("Minus", ColorOverlayMode::Minus));

    Engine::RegisterHeldClass<TextPerCharEffectData>("Veko.Mirel.TextPerCharEffectData")
        .property("RangeMode", &TextPerCharEffectData::RangeMode)(AsField())
        .property("RangeValue", &TextPerCharEffectData::RangeValue)(AsField())
        .property("OrderMode", &TextPerCharEffectData::OrderMode)(AsField())
        .property("Curve", &TextPerCharEffectData::Curve)(AsField());

    Engine::RegisterComponent<SwoopPerCharEffectHandler>("Veko.Mirel.SwoopPerCharEffectHandler");

    using ColorBase = TweenValueColor<Engine::Text>;
    const auto none = [](auto&) {};
    PerChar<TweenPerCharAlpha>("Veko.Mirel.TweenPerCharAlpha", none);
    PerChar<TweenPerCharColor>("Veko.Mirel.TweenPerCharColor", [](auto& c) {
        // ColorMode and Gradient belong to the colour base, so their pointers are taken from
        // there. GradientValue is overloaded as getter and setter, and each cast picks one of the
        // two; without them the compiler could not tell which is meant. The property therefore
        // trades in a plain Engine::Gradient value.
        c.property("Overlay", &TweenPerCharColor::Overlay)(AsField())
            .property("ColorMode", &ColorBase::ColorMode)(AsField())
            .property("Gradient", static_cast<Engine::Gradient (ColorBase::*)() const>(&ColorBase::GradientValue),
                      static_cast<void (ColorBase::*)(Engine::Gradient)>(&ColorBase::GradientValue));
    });
    PerChar<TweenPerCharGlitch>("Veko.Mirel.TweenPerCharGlitch", none);
    PerChar<TweenPerCharPosition>("Veko.Mirel.TweenPerCharPosition", none);
    PerChar<TweenPerCharRotation>("Veko.Mirel.TweenPerCharRotation",
                                  [](auto& c) { c.property("CharacterSpace", &TweenPerCharRotation::CharacterSpace)(AsField()); });
    PerChar<TweenPerCharScale>("Veko.Mirel.TweenPerCharScale",
                               [](auto& c) { c.property("CharacterSpace", &TweenPerCharScale::CharacterSpace)(AsField()); });
}
