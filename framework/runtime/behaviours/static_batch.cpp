/*
 * Hands the object to the engine's static batching once, when the component starts.
 */
#include "framework/runtime/behaviours/static_batch.h"

#include "platform/engine/scene_object.h"
#include "platform/render/static_batching.h"

namespace Veko::Behaviours {

void StaticBatch::Start() { Engine::StaticBatchingUtility::Combine(SceneObject()); }

}  // namespace Veko::Behaviours
