#pragma once
// Which physics callbacks a scene object's components listen to. The answer per component class
// is cached, so the per-step test costs a table lookup per component, not a cross-cast.
#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace Engine::Detail {

enum ReceiverBits : uint8_t {
    HearsTrigger = 1,
    HearsCollision = 2,
    HearsTrigger2D = 4,
    HearsCollision2D = 8,
};

uint8_t ReceiversOf(const SceneObject& object);

}  // namespace Engine::Detail
