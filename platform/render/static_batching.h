#pragma once
// Static batching: merging meshes changes nothing in the software frame, so the calls are only
// recorded (which roots were combined, with which objects) for tests and tools.
#include <vector>

#include "platform/engine/ref.h"

namespace Engine {
class SceneObject;

class StaticBatchingUtility {
public:
    StaticBatchingUtility() = delete;
    struct Call {
        Ref<SceneObject> Root;                  // may be empty (the objects' own roots)
        std::vector<Ref<SceneObject>> Objects;  // empty for the root-only form
    };
    // ArgumentNullException for an empty root.
    static void Combine(const Ref<SceneObject>& staticBatchRoot);
    static void Combine(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& staticBatchRoot);
    static const std::vector<Call>& Calls();
    static void ClearCalls();
};
}  // namespace Engine
