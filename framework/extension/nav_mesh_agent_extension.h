#pragma once
// Whether a navigation agent has arrived.
#include "platform/nav/nav_mesh_agent.h"

namespace Veko::Extension::NavMeshAgentExtension {

// False while the agent is disabled or its path is pending; else whether the remaining distance
// is at most the stopping distance.
bool IsArrive(const Engine::Ref<Engine::NavMeshAgent>& agent);

}  // namespace Veko::Extension::NavMeshAgentExtension
