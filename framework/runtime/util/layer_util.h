#pragma once
// Physics layer masks (bit i = layer i) from layer names or indexes.
#include <cstdint>
#include <span>

#include "platform/lang/string.h"
#include "platform/math/layer_mask.h"

namespace Veko::Util::LayerUtil {

// Bit (layer index mod 32) per name; an unknown name has index -1 and so sets bit 31.
Engine::LayerMask NameToMask(std::span<const Engine::String> layerNames);
// Bit (index mod 32) per index.
Engine::LayerMask GetLayerMaskByIndex(std::span<const int32_t> layerIndexs);
Engine::LayerMask Create(std::span<const Engine::String> layerNames);
Engine::LayerMask Create(std::span<const int32_t> layerIndexs);

}  // namespace Veko::Util::LayerUtil
