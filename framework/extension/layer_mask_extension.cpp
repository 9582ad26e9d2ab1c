/*
 * Converts layer masks to indices and names and back. Name lists pass through NameToMask, whose
 * result AddToMask ORs in and RemoveFromMask clears, so the three agree on how a name resolves.
 * MaskToNames goes the other way and feeds both MaskToString overloads. No state is kept, and the
 * mask passed in is not changed.
 */
#include "framework/extension/layer_mask_extension.h"

#include "platform/lang/log.h"

namespace Veko::Extension::LayerMaskExtension {

int32_t GetLayerIndex(Engine::LayerMask mask) {
    const int32_t value = mask.Value();
    // 33 tries, the last repeating shift 0, as the engine's own helper does.
    for (int32_t i = 0; i <= 32; ++i) {
        // The shift is arithmetic on a signed value, so it gives 1 exactly when the highest set
        // bit reaches position 0: mask 10 (bits 1 and 3) goes 10, 5, 2, 1 and returns 3. A
        // negative value shrinks to -1 and does not match.
        if ((value >> (i % 32)) == 1) return i;
    }
    Engine::Log::Error("Get LayerMask Index Error");
    return -1;
}

bool Contains(Engine::LayerMask mask, int32_t layerIndex) { return HasLayerBit(mask.Value(), layerIndex); }

bool Contains(Engine::LayerMask mask, Engine::LayerMask otherLayerMask) {
    // An empty otherLayerMask gives true, since 0 equals 0.
    return (mask.Value() & otherLayerMask.Value()) == otherLayerMask.Value();
}

Engine::LayerMask Inverse(Engine::LayerMask mask) { return Engine::LayerMask(~mask.Value()); }

Engine::LayerMask NameToMask(const std::vector<Engine::String>& layerNames) {
    uint32_t bits = 0;
    for (const Engine::String& name : layerNames) {
        const int32_t layer = Engine::LayerMask::NameToLayer(name);
        // An unknown name would otherwise set bit 31 (a shift by -1).
        if (layer >= 0) bits |= 1u << static_cast<uint32_t>(layer);
    }
    return Engine::LayerMask(static_cast<int32_t>(bits));
}

Engine::LayerMask AddToMask(Engine::LayerMask mask, const std::vector<Engine::String>& layerNames) {
    return Engine::LayerMask(mask.Value() | NameToMask(layerNames).Value());
}

Engine::LayerMask RemoveFromMask(Engine::LayerMask mask, const std::vector<Engine::String>& layerNames) {
    // A name that resolves to no layer sets no bit in the inner mask, so it removes nothing.
    return Engine::LayerMask(mask.Value() & ~NameToMask(layerNames).Value());
}

std::vector<Engine::String> MaskToNames(Engine::LayerMask mask) {
    std::vector<Engine::String> names;
    const auto bits = static_cast<uint32_t>(mask.Value());
    for (int32_t i = 0; i < Engine::LayerMask::LayerCount; ++i) {
        if ((bits & (1u << static_cast<uint32_t>(i))) == 0) continue;
        Engine::String name = Engine::LayerMask::LayerToName(i);
        // Dropping unnamed layers means that a mask rebuilt from these names can lack bits this
        // one has.
        if (!Engine::String::IsNullOrEmpty(name)) names.push_back(std::move(name));
    }
    return names;
}

Engine::String MaskToString(Engine::LayerMask mask) { return MaskToString(mask, ", "); }

Engine::String MaskToString(Engine::LayerMask mask, const Engine::String& delimiter) {
    return Engine::String::Join(delimiter, MaskToNames(mask));
}

}  // namespace Veko::Extension::LayerMaskExtension
