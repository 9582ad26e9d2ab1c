// Registrations of the value, editor-event and property tweeners (the scene and material ones
// have their own files, so that no translation unit grows too large to compile).
#include "tween/tweeners/tweener_registration.h"
#include "tween/tweeners/value/value_tweeners.h"

using Engine::Reflection::AsField;
using namespace Veko::Mirel::Registration;

// Runs during static initialization and gives the runtime type system the names and fields through
// which these tweeners are created and loaded. Value tweeners go through CodeOnly and carry no
// display text, while the transform, event and property ones go through Authored with a display
// name and group. Both helpers add the shared fields first; the two macros then reopen the same
// class name to add Event or PropertyData. PropertyData is bound to a getter and a loader instead
// of a field, so loading calls LoadPropertyData. The macros build the registered name from the
// class name, so renaming a class there also changes the name that saved data must match.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;

    CodeOnly<TweenBoolean>("Veko.Mirel.TweenBoolean");
    CodeOnly<TweenFloat>("Veko.Mirel.TweenFloat");
    CodeOnly<TweenDouble>("Veko.Mirel.TweenDouble");
    CodeOnly<TweenInteger>("Veko.Mirel.TweenInteger");
    CodeOnly<TweenLong>("Veko.Mirel.TweenLong");
    CodeOnly<TweenVector2>("Veko.Mirel.TweenVector2");
    CodeOnly<TweenVector3>("Veko.Mirel.TweenVector3");
    CodeOnly<TweenVector4>("Veko.Mirel.TweenVector4");
    CodeOnly<TweenColor>("Veko.Mirel.TweenColor");
    CodeOnly<TweenQuaternion>("Veko.Mirel.TweenQuaternion");
    CodeOnly<TweenRect>("Veko.Mirel.TweenRect");
    CodeOnly<TweenRectOffset>("Veko.Mirel.TweenRectOffset");
    CodeOnly<TweenString>("Veko.Mirel.TweenString");
    Authored<TweenTransform>("Veko.Mirel.TweenTransform", "Transform", "Transform");

#define VEKO_MIREL_EVENT(Name, Display)                                 \
    Authored<Name>("Veko.Mirel." #Name, Display, "Editor Event");       \
    rttr::registration::class_<Name>("Veko.Mirel." #Name).property("Event", &Name::Event)(AsField());
    VEKO_MIREL_EVENT(TweenEditorEventBoolean, "Boolean")
    VEKO_MIREL_EVENT(TweenEditorEventColor, "Color")
    VEKO_MIREL_EVENT(TweenEditorEventFloat, "Float")
    VEKO_MIREL_EVENT(TweenEditorEventInteger, "Integer")
    VEKO_MIREL_EVENT(TweenEditorEventQuaternion, "Quaternion")
    VEKO_MIREL_EVENT(TweenEditorEventRect, "Rect")
    VEKO_MIREL_EVENT(TweenEditorEventString, "String")
    VEKO_MIREL_EVENT(TweenEditorEventVector2, "Vector2")
    VEKO_MIREL_EVENT(TweenEditorEventVector3, "Vector3")
    VEKO_MIREL_EVENT(TweenEditorEventVector4, "Vector4")
#undef VEKO_MIREL_EVENT

    Engine::RegisterHeldClass<TweenPropertyData>("Veko.Mirel.TweenPropertyData")
        .property("Property", &TweenPropertyData::Property)(AsField());
#define VEKO_MIREL_PROPERTY(Name, Display)                                                 \
    Authored<Name>("Veko.Mirel." #Name, Display, "Property");                              \
    rttr::registration::class_<Name>("Veko.Mirel." #Name)                                  \
        .property("PropertyData", &Name::GetPropertyData, &Name::LoadPropertyData)(AsField());
    VEKO_MIREL_PROPERTY(TweenPropertyBoolean, "Boolean")
    VEKO_MIREL_PROPERTY(TweenPropertyColor, "Color")
    VEKO_MIREL_PROPERTY(TweenPropertyFloat, "Float")
    VEKO_MIREL_PROPERTY(TweenPropertyInteger, "Integer")
    VEKO_MIREL_PROPERTY(TweenPropertyQuaternion, "Quaternion")
    VEKO_MIREL_PROPERTY(TweenPropertyRect, "Rect")
    VEKO_MIREL_PROPERTY(TweenPropertyString, "String")
    VEKO_MIREL_PROPERTY(TweenPropertyVector2, "Vector2")
    VEKO_MIREL_PROPERTY(TweenPropertyVector3, "Vector3")
    VEKO_MIREL_PROPERTY(TweenPropertyVector4, "Vector4")
#undef VEKO_MIREL_PROPERTY

}
