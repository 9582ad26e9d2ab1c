#pragma once
// What a component is to the UI, found once per component class: the UI walks every object
// each frame, and a dynamic cast per component and question costs more than the rest of it.
#include <cstdint>

namespace Engine {
class Component;
}

namespace Engine::Detail {

enum UiKind : uint32_t {
    KindCanvas = 1u << 0,
    KindGraphic = 1u << 1,
    KindMaskableGraphic = 1u << 2,
    KindRectMask2D = 1u << 3,
    KindLayoutElement = 1u << 4,
    KindLayoutController = 1u << 5,
    KindLayoutGroup = 1u << 6,
    KindLayoutIgnorer = 1u << 7,
    KindBehaviour = 1u << 8,
};

// The kinds of the component's own (most derived) class.
uint32_t KindsOf(const Component& component);

}  // namespace Engine::Detail
