/*
 * Decides arrival from the agent's current state, consulting the distances only once the agent is
 * enabled and its path is ready.
 */
#include "framework/extension/nav_mesh_agent_extension.h"

namespace Veko::Extension::NavMeshAgentExtension {

bool IsArrive(const Engine::Ref<Engine::NavMeshAgent>& agent) {
    const Engine::NavMeshAgent& a = *agent;
    if (!a.Enabled() || a.PathPending()) return false;
    return a.RemainingDistance() <= a.StoppingDistance();
}

}  // namespace Veko::Extension::NavMeshAgentExtension
