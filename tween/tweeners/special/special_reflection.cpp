// Registrations of the shake, path, gravity, remark and sub-animation tweeners.
#include "tween/tweeners/special/special_tweeners.h"
#include "tween/tweeners/tweener_registration.h"

// Describes the types to RTTR during static initialisation: the enumerations and setting classes
// come first, then the tweeners that hold them. TweenShake holds its data by shared pointer, hence
// RegisterHeldClass; TargetPositionData is a plain member of the paths, so as_object makes RTTR
// construct it by value instead of behind its default shared pointer. Precision is listed on each
// concrete path, not on their base. The recorded start position, cached lists and length are
// public too but are not listed, being filled at run time. Gravity and the sub-animation add no
// settings, so Authored alone is enough for them.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Veko::Mirel;
    using namespace Veko::Mirel::Registration;
    using Engine::Reflection::AsField;

    registration::enumeration<ShakeMode>("Veko.Mirel.ShakeMode")(value("Random", ShakeMode::Random),
                                                                  value("Definite", ShakeMode::Definite));
    registration::enumeration<TargetPositionMode>("Veko.Mirel.TargetPositionMode")(
        value("Transform", TargetPositionMode::Transform), value("Position", TargetPositionMode::Position));
    Engine::RegisterHeldClass<TweenShakeData>("Veko.Mirel.TweenShakeData")
        .property("Mode", &TweenShakeData::Mode)(AsField())
        .property("Position", &TweenShakeData::Position)(AsField())
        .property("Rotation", &TweenShakeData::Rotation)(AsField())
        .property("Scale", &TweenShakeData::Scale)(AsField())
        .property("Count", &TweenShakeData::Count)(AsField())
        .property("Curve", &TweenShakeData::Curve)(AsField());
    registration::class_<TargetPositionData>("Veko.Mirel.TargetPositionData")
        .constructor<>()(policy::ctor::as_object)
        .property("Mode", &TargetPositionData::Mode)(AsField())
        .property("Transform", &TargetPositionData::Transform)(AsField())
        .property("Position", &TargetPositionData::Position)(AsField());

    Authored<TweenShake>("Veko.Mirel.TweenShake", "Shake", "Transform");
    registration::class_<TweenShake>("Veko.Mirel.TweenShake").property("ShakeData", &TweenShake::ShakeData)(AsField());
    Authored<TweenRevolution>("Veko.Mirel.TweenRevolution", "Revolution", "Path");
    registration::class_<TweenRevolution>("Veko.Mirel.TweenRevolution")
        .property("Precision", &TweenRevolution::Precision)(AsField())
        .property("Center", &TweenRevolution::Center)(AsField())
        .property("Radius", &TweenRevolution::Radius)(AsField())
        .property("Deviation", &TweenRevolution::Deviation)(AsField());
    Authored<TweenSpiral>("Veko.Mirel.TweenSpiral", "Spiral", "Path");
    registration::class_<TweenSpiral>("Veko.Mirel.TweenSpiral")
        .property("Precision", &TweenSpiral::Precision)(AsField())
        .property("Start", &TweenSpiral::Start)(AsField())
        .property("Turn", &TweenSpiral::Turn)(AsField())
        .property("Radius", &TweenSpiral::Radius)(AsField())
        .property("Normal", &TweenSpiral::Normal)(AsField());
    Authored<TweenGravity>("Veko.Mirel.TweenGravity", "Gravity", "Physics");
    Authored<TweenRemark>("Veko.Mirel.TweenRemark", "Remark", "Misc");
    registration::class_<TweenRemark>("Veko.Mirel.TweenRemark").property("Remark", &TweenRemark::Remark)(AsField());
    Authored<TweenSubAnimation>("Veko.Mirel.TweenSubAnimation", "Sub Animation", "Misc");
}
