// Registrations of the particle system and its settings, so effect templates load from scene
// files and Instantiate copies their settings.
#include "platform/engine/component_registry.h"
#include "platform/fx/particle_system.h"
#include "platform/lang/reflection_registration.h"

// Describes the particle settings to RTTR in one block that runs during static initialisation,
// before main. It builds from the inside out: the mode enumerations, the curve and gradient values
// that use them, the two modules made of those values, and last the component that holds the
// modules. Lookups by name match the quoted strings, so changing a string changes the name that
// data must use, while renaming a C++ member does not. as_object makes the constructors produce
// plain values instead of shared pointers. Run state such as the clock, the live particles and a
// pending stop action is not listed, only settings; a new setting needs its own line to be
// visible.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine;
    using Engine::Reflection::AsField;
    registration::enumeration<ParticleSystemCurveMode>("Engine.ParticleSystemCurveMode")(
        value("Constant", ParticleSystemCurveMode::Constant), value("Curve", ParticleSystemCurveMode::Curve),
        value("TwoCurves", ParticleSystemCurveMode::TwoCurves), value("TwoConstants", ParticleSystemCurveMode::TwoConstants));
    registration::enumeration<ParticleSystemGradientMode>("Engine.ParticleSystemGradientMode")(
        value("Color", ParticleSystemGradientMode::Color), value("Gradient", ParticleSystemGradientMode::Gradient),
        value("TwoColors", ParticleSystemGradientMode::TwoColors),
        value("TwoGradients", ParticleSystemGradientMode::TwoGradients),
        value("RandomColor", ParticleSystemGradientMode::RandomColor));
    registration::enumeration<ParticleSystemStopAction>("Engine.ParticleSystemStopAction")(
        value("None", ParticleSystemStopAction::None), value("Disable", ParticleSystemStopAction::Disable),
        value("Destroy", ParticleSystemStopAction::Destroy), value("Callback", ParticleSystemStopAction::Callback));
    registration::class_<MinMaxCurve>("Engine.MinMaxCurve")
        .constructor<>()(policy::ctor::as_object)
        .property("Mode", &MinMaxCurve::Mode)(AsField())
        .property("CurveMultiplier", &MinMaxCurve::CurveMultiplier)(AsField())
        .property("CurveMin", &MinMaxCurve::CurveMin)(AsField())
        .property("CurveMax", &MinMaxCurve::CurveMax)(AsField())
        .property("ConstantMin", &MinMaxCurve::ConstantMin)(AsField())
        .property("ConstantMax", &MinMaxCurve::ConstantMax)(AsField());
    registration::class_<MinMaxGradient>("Engine.MinMaxGradient")
        .constructor<>()(policy::ctor::as_object)
        .property("Mode", &MinMaxGradient::Mode)(AsField())
        .property("ColorMin", &MinMaxGradient::ColorMin)(AsField())
        .property("ColorMax", &MinMaxGradient::ColorMax)(AsField())
        .property("GradientMin", &MinMaxGradient::GradientMin)(AsField())
        .property("GradientMax", &MinMaxGradient::GradientMax)(AsField());
    using Main = ParticleSystem::MainModule;
    registration::class_<Main>("Engine.ParticleSystem.MainModule")
        .constructor<>()(policy::ctor::as_object)
        .property("Duration", &Main::Duration)(AsField())
        .property("Loop", &Main::Loop)(AsField())
        .property("StartDelay", &Main::StartDelay)(AsField())
        .property("StartLifetime", &Main::StartLifetime)(AsField())
        .property("StartSpeed", &Main::StartSpeed)(AsField())
        .property("StartSize", &Main::StartSize)(AsField())
        .property("StartColor", &Main::StartColor)(AsField())
        .property("SimulationSpeed", &Main::SimulationSpeed)(AsField())
        .property("UseUnscaledTime", &Main::UseUnscaledTime)(AsField())
        .property("PlayOnAwake", &Main::PlayOnAwake)(AsField())
        .property("MaxParticles", &Main::MaxParticles)(AsField())
        .property("StopAction", &Main::StopAction)(AsField());
    using Emission = ParticleSystem::EmissionModule;
    registration::class_<Emission>("Engine.ParticleSystem.EmissionModule")
        .constructor<>()(policy::ctor::as_object)
        .property("Enabled", &Emission::Enabled)(AsField())
        .property("RateOverTime", &Emission::RateOverTime)(AsField());
    RegisterComponent<ParticleSystem>("ParticleSystem")
        .property("Main", &ParticleSystem::main_)(AsField())
        .property("Emission", &ParticleSystem::emission_)(AsField())
        .property("UseAutoRandomSeed", &ParticleSystem::useAutoRandomSeed_)(AsField())
        .property("RandomSeed", &ParticleSystem::randomSeed_)(AsField());
}
