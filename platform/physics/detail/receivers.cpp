/*
 * Combines the callback bits of a scene object's components, working them out once per component
 * class and reusing the stored byte for later components.
 */
#include "platform/physics/detail/receivers.h"

#include <unordered_map>

#include "platform/engine/scene_object.h"
#include "platform/physics/physics2d_receivers.h"
#include "platform/physics/physics_receivers.h"

namespace Engine::Detail {

uint8_t ReceiversOf(const SceneObject& object) {
    static std::unordered_map<const ComponentType*, uint8_t> byClass;
    uint8_t bits = 0;
    const int32_t n = object.ComponentCount();
    for (int32_t i = 0; i < n; ++i) {
        Ref<Component> c = object.GetComponentAtIndex(i);
        auto [it, fresh] = byClass.try_emplace(&c->Type(), uint8_t(0));
        // The casts depend on the class alone, so the first component seen settles it for the
        // rest. A class with ITriggerReceiver and ICollisionReceiver2D stores 1 | 8 = 9.
        if (fresh) {
            const Component* p = c.Get();
            it->second = uint8_t((dynamic_cast<const ITriggerReceiver*>(p) ? HearsTrigger : 0) |
                                 (dynamic_cast<const ICollisionReceiver*>(p) ? HearsCollision : 0) |
                                 (dynamic_cast<const ITriggerReceiver2D*>(p) ? HearsTrigger2D : 0) |
                                 (dynamic_cast<const ICollisionReceiver2D*>(p) ? HearsCollision2D : 0));
        }
        bits |= it->second;
    }
    return bits;
}

}  // namespace Engine::Detail
