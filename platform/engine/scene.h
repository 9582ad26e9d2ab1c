#pragma once
// A scene as user code sees it: a small handle (copies compare equal) to the engine's scene.
// The default handle is invalid; the scene of a template is invalid and has no name.
#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/lang/string.h"

namespace Engine {

class SceneObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int32_t handle) : handle_(handle) {}

    // Names a scene that still exists (loaded, or being loaded).
    bool IsValid() const;
    // Empty for an invalid scene.
    String Name() const;
    // The asset path the scene was loaded from (its name for a scene made in code).
    String Path() const;
    bool IsLoaded() const;
    int32_t Handle() const noexcept { return handle_; }
    int32_t RootCount() const;
    // Root objects in order.
    std::vector<Ref<SceneObject>> GetRootSceneObjects() const;

    bool operator==(const Scene& other) const noexcept = default;

private:
    int32_t handle_ = 0;
};

}  // namespace Engine
