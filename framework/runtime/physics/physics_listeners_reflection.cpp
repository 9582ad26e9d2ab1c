// The physics listener components by name, for scene files.
#include "framework/runtime/physics/collider_listener.h"
#include "framework/runtime/physics/collider_listener2d.h"
#include "framework/runtime/physics/collision_listener.h"
#include "framework/runtime/physics/collision_listener2d.h"
#include "platform/engine/component_registry.h"

// Ties four listener types to fixed strings during static initialisation, so no code has to call
// it. Scene data finds a component by its string, so changing one cuts off scenes saved with the
// old name.
RTTR_REGISTRATION {
    using namespace Veko::Physics;
    Engine::RegisterComponent<ColliderListener>("Veko.Physics.ColliderListener");
    Engine::RegisterComponent<ColliderListener2D>("Veko.Physics.ColliderListener2D");
    Engine::RegisterComponent<CollisionListener>("Veko.Physics.CollisionListener");
    Engine::RegisterComponent<CollisionListener2D>("Veko.Physics.CollisionListener2D");
}
