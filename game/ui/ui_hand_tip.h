#pragma once
// A hand marker that follows the finger while it is down.
#include "game/core/game_entity.h"
#include "platform/ui/image.h"

class UIHandTip : public GameEntity<> {
public:
    Engine::Ref<Engine::Image> Target;

    // Target shown while the primary pointer (or the first touch) is held; the marker at the
    // pointer's screen position in pixels.
    void Update() override;
};
