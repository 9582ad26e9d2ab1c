#pragma once
// Scene switching. One active scene at a time, plus the "DontDestroyOnLoad" scene that keeps the
// objects marked to survive loads.
//
// The scene loader builds a scene's objects: the resources module installs one that reads the
// scene's JSON asset; tests install their own that builds in code. While the loader runs,
// SceneObject::Create puts objects into the scene being loaded, and no Awake runs; when it
// returns true the engine unloads the previous scene (OnDisable / OnDestroy for all its objects),
// marks the new one loaded and active, wakes and enables its objects in hierarchy order, then
// raises the scene-loaded callbacks. Start runs in the next frame, so every Awake of the scene
// has run before any Start.
#include <cstdint>
#include <functional>

#include "platform/engine/scene.h"
#include "platform/lang/string.h"

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    SceneManager() = delete;

    // Builds the scene's objects into `scene` (via SceneObject::Create); false when there is no
    // scene of that name (the load is then refused with an error log and nothing changes).
    using SceneLoader = std::function<bool(const String& name, Scene scene)>;

    // Replaces the loader; an empty function removes it (then every load is refused).
    static void SetSceneLoader(SceneLoader loader);

    static Scene GetActiveScene();
    // Loads `name` at the end of the current frame (or of the next one, when called between
    // frames). A second request before then replaces the first.
    static void LoadScene(const String& name);
    // A new empty loaded scene that becomes the active one; the previous active scene is unloaded.
    // For tests and tools that build a scene in code.
    static Scene CreateScene(const String& name);
    // Loaded scenes, the active scene first, then "DontDestroyOnLoad" when it holds anything.
    static int32_t SceneCount();
    static Scene GetSceneAt(int32_t index);

    // Scene-loaded callbacks, in order of addition; the id removes one.
    static int32_t AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(int32_t id);
    static int32_t AddSceneUnloaded(std::function<void(Scene)> callback);
    static void RemoveSceneUnloaded(int32_t id);
};

}  // namespace Engine
