#pragma once
// How a material-property tweener reaches one material slot of a renderer: through a property
// block of its own (the materials stay untouched), the renderer's instance material, or the
// shared material asset.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "platform/math/vector4.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Veko::Mirel {

namespace Detail {
// The material at index; IndexOutOfRangeException outside the slots, NullReferenceException for
// an empty slot.
Engine::Material& MaterialSlot(const std::vector<Engine::Ref<Engine::Material>>& materials, int32_t index);
}  // namespace Detail

enum class TweenMaterialMode : int32_t { Property = 0, Instance = 1, Shared = 2 };

class TweenMaterialData {
public:
    TweenMaterialMode Mode = TweenMaterialMode::Property;
    int32_t Index = 0;  // negative: no slot
    Engine::String Property;
    // Not saved: the renderer of the last Cache, and the block of Property mode.
    Engine::Ref<Engine::Renderer> Renderer;
    std::optional<Engine::MaterialPropertyBlock> Block;

    // Called before every read and write. The block is fetched again whenever the renderer, the
    // slot or the mode differs from the last fetch, so a changed slot never receives another
    // slot's values.
    void Cache(const Engine::Ref<Engine::Renderer>& renderer);
    void SetColor(Engine::Color value);
    Engine::Color GetColor();
    void SetFloat(float value);
    float GetFloat();
    void SetVector(Engine::Vector4 value);
    Engine::Vector4 GetVector();
    // The authored settings (Mode, Index, Property) of other; the cache stays this object's.
    void CopySettings(const TweenMaterialData& other) {
        Mode = other.Mode;
        Index = other.Index;
        Property = other.Property;
    }
    // Also forgets the renderer: a pooled tweener used again fetches its slot's block afresh
    // instead of handing the renderer a block that holds only the animated property.
    void Reset();

private:
    // The material that a read or write of the current mode reaches (IndexOutOfRangeException for
    // a slot beyond the materials), or none when there is no renderer or slot.
    Engine::Material* Target(bool write);
    template <class Write>
    void Set(Write write);

    bool cached_ = false;
    int32_t cachedIndex_ = 0;
    TweenMaterialMode cachedMode_ = TweenMaterialMode::Property;
};

}  // namespace Veko::Mirel
