// Registration of the sample component and its authored fields.
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "tween/samples/swoop_samples_stagger.h"

// RTTR runs this block during static initialisation, before main. The quoted names are registered
// separately from the C++ identifiers, so renaming a member does not rename its property; a new
// field needs its own entry.
RTTR_REGISTRATION {
    using Veko::Samples::SwoopSamplesStagger;
    using Engine::Reflection::AsField;
    Engine::RegisterComponent<SwoopSamplesStagger>("Veko.Samples.SwoopSamplesStagger")
        .property("Transforms", &SwoopSamplesStagger::Transforms)(AsField())
        .property("Duration", &SwoopSamplesStagger::Duration)(AsField())
        .property("Offset", &SwoopSamplesStagger::Offset)(AsField())
        .property("Curve", &SwoopSamplesStagger::Curve)(AsField());
}
