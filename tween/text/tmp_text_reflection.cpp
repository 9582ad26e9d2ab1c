// Registrations of the text-mesh tweeners: the pool makes them through these.
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tween/text/tween_tmp_text.h"

namespace {

template <class T>
rttr::registration::class_<T> Pooled(const char* name) {
    Engine::Boxed::RegisterSharedOwner<T>();
    return Engine::RegisterHeldClass<T>(name);
}

}  // namespace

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
}
