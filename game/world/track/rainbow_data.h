#pragma once
// One stripe of an endless rainbow: its place in the rainbow's list, its renderer and its value.
#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/render/renderer.h"

struct RainbowData {
    // Position in the rainbow's list, set when the rainbow is created.
    int32_t Index = 0;
    Engine::Ref<Engine::Renderer> Renderer;
    float Value = 0.0f;

    bool operator==(const RainbowData& other) const {
        return Index == other.Index && Renderer == other.Renderer && Value == other.Value;
    }
};
