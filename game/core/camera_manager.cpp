/*
 * Makes one keyed camera entry live by switching the entries' scene objects on or off, and
 * remembers it so that later follow and look-at targets reach it.
 */
#include "game/core/camera_manager.h"

void CameraManager::Awake() {
    GameEntity<CameraManager>::Awake();
    Switch(DefaultCamera, nullptr, nullptr);
}

void CameraManager::Switch(const Engine::String& key, const Engine::Ref<Engine::Transform>& follow,
                           const Engine::Ref<Engine::Transform>& lookAt) {
    // This return also skips the targets, so new ones for the current camera have to go through
    // SetFollow and SetLookAt.
    if (key == CurrentKey || !GetCamera(key)) return;
    for (const auto& entry : Cameras) {
        if (!entry) continue;
        const bool on = entry->Key == key;
        if (on) {
            CurrentKey = key;
            Current = entry;
        }
        if (entry->Camera) entry->Camera->SceneObject()->SetActive(on);
    }
    // Both setters act on Current, so they come after the loop; a null target keeps the earlier
    // one.
    SetFollow(follow);
    SetLookAt(lookAt);
}

std::shared_ptr<CameraData> CameraManager::GetCamera(const Engine::String& key) const {
    for (const auto& entry : Cameras)
        if (entry && entry->Key == key) return entry;
    return nullptr;
}

void CameraManager::SetFollow(const Engine::Ref<Engine::Transform>& target) {
    if (target && Current && Current->Camera) Current->Camera->Follow(target);
}

void CameraManager::SetLookAt(const Engine::Ref<Engine::Transform>& target) {
    if (target && Current && Current->Camera) Current->Camera->LookAt(target);
}
