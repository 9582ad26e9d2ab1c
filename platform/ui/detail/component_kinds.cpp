/*
 * Classifies a component by the UI types it derives from and remembers the answer per concrete
 * type, so the series of dynamic casts runs once for each type. Callers test the bits and then use
 * a static_cast.
 */
#include "platform/ui/detail/component_kinds.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/ui/canvas.h"
#include "platform/ui/maskable_graphic.h"
#include "platform/ui/rect_mask_2d.h"

namespace Engine::Detail {

uint32_t KindsOf(const Component& c) {
    // Keyed by the type's descriptor address: one per type in the linked program, and cheaper
    // to hash and compare than its name.
    static std::unordered_map<const std::type_info*, uint32_t> kinds;
    // Component is polymorphic, so typeid yields the object's actual type, not Component.
    const std::type_info* key = &typeid(c);
    auto it = kinds.find(key);
    // Presence is tested, not the value, so types with no bits are remembered too.
    if (it != kinds.end()) return it->second;
    uint32_t k = 0;
    // Bits add up: a MaskableGraphic also carries KindGraphic.
    if (dynamic_cast<const Canvas*>(&c) != nullptr) k |= KindCanvas;
    if (dynamic_cast<const Graphic*>(&c) != nullptr) k |= KindGraphic;
    if (dynamic_cast<const MaskableGraphic*>(&c) != nullptr) k |= KindMaskableGraphic;
    if (dynamic_cast<const RectMask2D*>(&c) != nullptr) k |= KindRectMask2D;
    if (dynamic_cast<const ILayoutElement*>(&c) != nullptr) k |= KindLayoutElement;
    if (dynamic_cast<const ILayoutController*>(&c) != nullptr) k |= KindLayoutController;
    if (dynamic_cast<const ILayoutGroup*>(&c) != nullptr) k |= KindLayoutGroup;
    if (dynamic_cast<const ILayoutIgnorer*>(&c) != nullptr) k |= KindLayoutIgnorer;
    if (dynamic_cast<const Behaviour*>(&c) != nullptr) k |= KindBehaviour;
    kinds.emplace(key, k);
    return k;
}

}  // namespace Engine::Detail
