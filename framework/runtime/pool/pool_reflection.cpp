// The pool manager by name, for scene files that place it.
#include "framework/runtime/pool/pool_manager.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION { Engine::RegisterComponent<Veko::Pool::PoolManager>("Veko.Pool.PoolManager"); }
