#pragma once
// Base of everything a camera draws. Holds the materials (shared, or per-renderer instances
// made on first write access), a property block, sorting and shadow settings, and whether any
// camera saw it in the last render.
#include <cstdint>
#include <vector>
#include "platform/engine/behaviour.h"
#include "platform/math/bounds.h"
#include "platform/render/material.h"

namespace Engine {
enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // World-space box: the local bounds carried through the transform.
    Engine::Bounds Bounds() const;
    // The box in the object's own space (overridden by each kind of renderer).
    virtual Engine::Bounds LocalBounds() const { return Engine::Bounds(); }
    // Seen by some camera in the last render.
    bool IsVisible() const noexcept { return visible_; }

    Ref<Engine::Material> SharedMaterial() const;
    void SharedMaterial(const Ref<Engine::Material>& value);
    const std::vector<Ref<Engine::Material>>& SharedMaterials() const noexcept { return materials_; }
    void SharedMaterials(std::vector<Ref<Engine::Material>> value);
    // The shared materials as one authorable field (material assets in templates and scenes).
    std::vector<Ref<Engine::Material>> MaterialList() const { return materials_; }
    void MaterialList(std::vector<Ref<Engine::Material>> value) { SharedMaterials(std::move(value)); }
    // The renderer's own copy of the first material, made on first access; the shared one is
    // left as it was. Setting assigns the given material as this renderer's own.
    Ref<Engine::Material> Material();
    void Material(const Ref<Engine::Material>& value);
    std::vector<Ref<Engine::Material>> Materials();
    void Materials(std::vector<Ref<Engine::Material>> value);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies the renderer's block into `block` (emptied when the renderer has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    // A block for one material slot, drawn on top of the renderer-wide block for that slot only.
    // IndexOutOfRangeException for a slot outside the materials.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex);
    void GetPropertyBlock(MaterialPropertyBlock& block, int32_t materialIndex) const;
    // The renderer-wide block or any slot's block holds values.
    bool HasPropertyBlock() const;

    String SortingLayerName() const { return sortingLayerName_; }
    void SortingLayerName(const String& value) { sortingLayerName_ = value; }
    int32_t SortingLayerID() const noexcept { return sortingLayerId_; }
    void SortingLayerID(int32_t value) noexcept { sortingLayerId_ = value; }
    int32_t SortingOrder() const noexcept { return sortingOrder_; }
    void SortingOrder(int32_t value) noexcept { sortingOrder_ = value; }
    Engine::ShadowCastingMode ShadowCastingMode() const noexcept { return shadowCasting_; }
    void ShadowCastingMode(Engine::ShadowCastingMode value) noexcept { shadowCasting_ = value; }
    bool ReceiveShadows() const noexcept { return receiveShadows_; }
    void ReceiveShadows(bool value) noexcept { receiveShadows_ = value; }

    // The flat colour this renderer shows in the software frame.
    virtual Color DrawColor() const;

    // Engine access: the live renderers, and the visibility update after a render pass.
    static std::vector<Renderer*> AllLive();
    void SetSeen(bool seen);
    // Called once per render pass before drawing (trails sample their positions).
    virtual void PrepareFrame() {}

protected:
    Renderer();
    void ComponentDestroyed() override;

private:
    void DropInstances();
    std::vector<Ref<Engine::Material>> materials_;
    std::vector<bool> owned_;  // per slot: the material is this renderer's instance
    void CheckSlot(int32_t materialIndex) const;
    MaterialPropertyBlock block_;
    std::vector<MaterialPropertyBlock> slotBlocks_;  // grown on first per-slot write
    String sortingLayerName_ = "Default";
    int32_t sortingLayerId_ = 0;
    int32_t sortingOrder_ = 0;
    Engine::ShadowCastingMode shadowCasting_ = Engine::ShadowCastingMode::On;
    bool receiveShadows_ = true;
    bool visible_ = false;
};
}  // namespace Engine
