#pragma once
// Keeps the named virtual cameras and activates one by key, handing it its targets.
#include <memory>
#include <vector>

#include "game/core/game_entity.h"
#include "platform/vcam/virtual_camera.h"

class CameraData {
public:
    Engine::String Key;
    Engine::Ref<Engine::VirtualCamera> Camera;
};

class CameraManager : public GameEntity<CameraManager> {
public:
    Engine::String DefaultCamera;
    Engine::Ref<Engine::Camera> Camera;
    std::vector<std::shared_ptr<CameraData>> Cameras;
    Engine::String CurrentKey;
    std::shared_ptr<CameraData> Current;

    void Awake() override;

    // Activates the entries of that key (the last one becomes Current) and deactivates the rest;
    // the current key or one no entry has changes nothing.
    void Switch(const Engine::String& key, const Engine::Ref<Engine::Transform>& follow = nullptr,
                const Engine::Ref<Engine::Transform>& lookAt = nullptr);
    std::shared_ptr<CameraData> GetCamera(const Engine::String& key) const;
    void SetFollow(const Engine::Ref<Engine::Transform>& target);
    void SetLookAt(const Engine::Ref<Engine::Transform>& target);
};
