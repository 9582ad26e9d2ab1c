// Registrations of the spline component and its points (authored in level templates).
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "platform/spline/spline.h"

// Runs during static initialisation and makes the spline types reachable by name, so that data can
// build and fill them. Getter and setter share one name in Spline, so each cast picks the overload
// meant; IsClosed has a name of its own and needs none. Spline's properties go through its
// setters, so a loaded value marks the length table as stale and a sample rate below 1 still
// throws. The point list is passed by value: changing a fetched list does nothing until it is set
// again. SplinePoint is created as a plain object and exposes its fields directly.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine;
    using Engine::Reflection::AsField;
    registration::enumeration<SplineType>("Engine.SplineType")(value("CatmullRom", SplineType::CatmullRom),
                                                                value("Bezier", SplineType::Bezier),
                                                                value("Linear", SplineType::Linear));
    registration::enumeration<SplineSpace>("Engine.SplineSpace")(value("World", SplineSpace::World),
                                                                  value("Local", SplineSpace::Local));
    registration::class_<SplinePoint>("Engine.SplinePoint")
        .constructor<>()(policy::ctor::as_object)
        .property("Position", &SplinePoint::Position)(AsField())
        .property("TangentIn", &SplinePoint::TangentIn)(AsField())
        .property("TangentOut", &SplinePoint::TangentOut)(AsField())
        .property("Normal", &SplinePoint::Normal)(AsField())
        .property("Size", &SplinePoint::Size)(AsField());
    RegisterComponent<Spline>("Spline")
        .property("Points", static_cast<PropertyGetter<Spline, std::vector<SplinePoint>>>(&Spline::Points),
                  static_cast<PropertySetter<Spline, std::vector<SplinePoint>>>(&Spline::Points))
        .property("Closed", &Spline::IsClosed, static_cast<PropertySetter<Spline, bool>>(&Spline::Closed))
        .property("Type", static_cast<PropertyGetter<Spline, SplineType>>(&Spline::Type), static_cast<PropertySetter<Spline, SplineType>>(&Spline::Type))
        .property("Space", static_cast<PropertyGetter<Spline, SplineSpace>>(&Spline::Space),
                  static_cast<PropertySetter<Spline, SplineSpace>>(&Spline::Space))
        .property("SampleRate", static_cast<PropertyGetter<Spline, int32_t>>(&Spline::SampleRate),
                  static_cast<PropertySetter<Spline, int32_t>>(&Spline::SampleRate));
}
