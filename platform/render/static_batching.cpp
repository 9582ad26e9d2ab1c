/*
 * Appends each Combine call to one process-wide log and changes no objects. The log grows until
 * ClearCalls, and Calls returns a reference to the live list, not a snapshot.
 */
#include "platform/render/static_batching.h"

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
std::vector<StaticBatchingUtility::Call>& Log() {
    static std::vector<StaticBatchingUtility::Call> calls;
    return calls;
}
}  // namespace

void StaticBatchingUtility::Combine(const Ref<SceneObject>& staticBatchRoot) {
    if (!staticBatchRoot) throw ArgumentNullException("staticBatchRoot");
    // The empty object list marks the root-only form.
    Log().push_back({staticBatchRoot, {}});
}

// Unlike the other overload, this one accepts an empty root.
void StaticBatchingUtility::Combine(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& staticBatchRoot) {
    Log().push_back({staticBatchRoot, objects});
}

const std::vector<StaticBatchingUtility::Call>& StaticBatchingUtility::Calls() { return Log(); }
void StaticBatchingUtility::ClearCalls() { Log().clear(); }
}  // namespace Engine
