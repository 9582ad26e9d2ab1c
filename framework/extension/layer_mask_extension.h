#pragma once
// Layer masks: index of a one-layer mask, membership, inversion, masks from and to layer names.
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/layer_mask.h"

namespace Veko::Extension::LayerMaskExtension {

// The index of the highest set layer bit; logs "Get LayerMask Index Error" and gives -1 for the
// empty mask (and for a mask with bit 31 set, which reads as negative).
int32_t GetLayerIndex(Engine::LayerMask mask);
// Whether bit (layerIndex modulo 32) is set; layer 31 never passes (signed test above zero).
bool Contains(Engine::LayerMask mask, int32_t layerIndex);
// Whether the mask holds every layer of otherLayerMask.
bool Contains(Engine::LayerMask mask, Engine::LayerMask otherLayerMask);
Engine::LayerMask Inverse(Engine::LayerMask mask);
// Names that name no layer are skipped.
Engine::LayerMask NameToMask(const std::vector<Engine::String>& layerNames);
Engine::LayerMask AddToMask(Engine::LayerMask mask, const std::vector<Engine::String>& layerNames);
Engine::LayerMask RemoveFromMask(Engine::LayerMask mask, const std::vector<Engine::String>& layerNames);
// Names of the set layers from bit 0 up, layers without a name left out.
std::vector<Engine::String> MaskToNames(Engine::LayerMask mask);
Engine::String MaskToString(Engine::LayerMask mask);
Engine::String MaskToString(Engine::LayerMask mask, const Engine::String& delimiter);

// The membership test every layer check shares: AND with the layer's bit, read as signed,
// passes above zero.
inline bool HasLayerBit(int32_t mask, int32_t layer) {
    return static_cast<int32_t>(mask & static_cast<int32_t>(1u << (static_cast<uint32_t>(layer) & 31u))) > 0;
}

}  // namespace Veko::Extension::LayerMaskExtension
