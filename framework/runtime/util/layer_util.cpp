/*
 * Folds layer names or indexes into one 32-bit mask by OR-ing a bit for each, so order and
 * duplicates do not matter and an empty list gives 0. Names are first resolved to indexes by the
 * engine.
 */
#include "framework/runtime/util/layer_util.h"

namespace Veko::Util::LayerUtil {

namespace {
// The shift count is taken mod 32, as 32-bit shifts are.
int32_t Bit(int32_t index) { return static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(index) & 31u)); }
Engine::LayerMask Mask(int32_t bits) {
    Engine::LayerMask mask;
    mask.Value(bits);
    return mask;
}
}  // namespace

Engine::LayerMask NameToMask(std::span<const Engine::String> layerNames) {
    int32_t bits = 0;
    for (const Engine::String& name : layerNames) bits |= Bit(Engine::LayerMask::NameToLayer(name));
    return Mask(bits);
}

// {0, 3, 3} gives 1 | 8 | 8 = 9; index 35 wraps to bit 3.
Engine::LayerMask GetLayerMaskByIndex(std::span<const int32_t> layerIndexs) {
    int32_t bits = 0;
    for (int32_t index : layerIndexs) bits |= Bit(index);
    return Mask(bits);
}

// The span's element type picks the overload.
Engine::LayerMask Create(std::span<const Engine::String> layerNames) { return NameToMask(layerNames); }
Engine::LayerMask Create(std::span<const int32_t> layerIndexs) { return GetLayerMaskByIndex(layerIndexs); }

}  // namespace Veko::Util::LayerUtil
