// Registration of the navigation agent (saved fields).
#include "platform/engine/component_registry.h"
#include "platform/nav/nav_mesh_agent.h"

namespace {
// Getter and setter share one name, so a bare &NavMeshAgent::Speed is ambiguous; casting to this
// type picks the const overload without arguments.
template <typename V>
using Get = V (Engine::NavMeshAgent::*)() const;
// Picks the overload that takes a value and returns nothing.
template <typename V>
using Set = void (Engine::NavMeshAgent::*)(V);
}  // namespace

// Writes go through the setters, so a negative Speed or Acceleration becomes 0 here too.
// Reflection finds properties by these strings, so renaming one breaks lookups by the old name.
RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<NavMeshAgent>("NavMeshAgent")
        .property("Speed", static_cast<Get<float>>(&NavMeshAgent::Speed), static_cast<Set<float>>(&NavMeshAgent::Speed))
        .property("AngularSpeed", static_cast<Get<float>>(&NavMeshAgent::AngularSpeed),
                  static_cast<Set<float>>(&NavMeshAgent::AngularSpeed))
        .property("Acceleration", static_cast<Get<float>>(&NavMeshAgent::Acceleration),
                  static_cast<Set<float>>(&NavMeshAgent::Acceleration))
        .property("StoppingDistance", static_cast<Get<float>>(&NavMeshAgent::StoppingDistance),
                  static_cast<Set<float>>(&NavMeshAgent::StoppingDistance))
        .property("AutoBraking", static_cast<Get<bool>>(&NavMeshAgent::AutoBraking),
                  static_cast<Set<bool>>(&NavMeshAgent::AutoBraking));
}
