// The orbit component by name, for templates and scene files.
#include "framework/runtime/util/revolution.h"
#include "platform/engine/component_registry.h"

// Ties members of Revolution to fixed texts under one component name, and RTTR runs the block
// during static initialisation. The texts are separate from the C++ identifiers: renaming a member
// leaves its text alone, while changing a text breaks data that uses the old one.
RTTR_REGISTRATION {
    using Veko::Util::Revolution;
    Engine::RegisterComponent<Revolution>("Veko.Util.Revolution")
        .property("RevolutionTarget", &Revolution::RevolutionTarget)
        .property("RevolutionSelf", &Revolution::RevolutionSelf)
        .property("XDeviation", &Revolution::XDeviation)
        .property("YDeviation", &Revolution::YDeviation)
        .property("ZDeviation", &Revolution::ZDeviation)
        .property("XRotateSpeed", &Revolution::XRotateSpeed)
        .property("YRotateSpeed", &Revolution::YRotateSpeed)
        .property("ZRotateSpeed", &Revolution::ZRotateSpeed)
        .property("RevolutionSpeed", &Revolution::RevolutionSpeed)
        .property("ShowGizmos", &Revolution::ShowGizmos);
}
