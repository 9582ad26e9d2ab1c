/*
 * Reads and writes one named material property by the route that Mode selects. Cache has to run
 * first, because it stores the renderer that every later step depends on; without a renderer, or
 * with a negative Index, writes do nothing and reads give zeros. The setters all pass a lambda to
 * Set, which applies it to the property block or to a material, while the getters go through
 * Target. In Property mode the two directions use different objects, so a read does not consult
 * the block that a write has just filled.
 */
#include "tween/tweeners/material/tween_material_data.h"

#include <string>
#include <vector>

#include "platform/lang/exceptions.h"

namespace Veko::Mirel {

namespace Detail {
Engine::Material& MaterialSlot(const std::vector<Engine::Ref<Engine::Material>>& materials, int32_t index) {
    // With 2 materials, indices 0 and 1 pass while 2 and -1 throw; an empty list rejects every
    // index. The cast keeps the comparison with size() unsigned on both sides.
    if (index < 0 || static_cast<size_t>(index) >= materials.size())
        throw Engine::IndexOutOfRangeException("Material slot " + std::to_string(index) + " is outside the " +
                                               std::to_string(materials.size()) + " materials of the renderer.");
    return *materials[static_cast<size_t>(index)];
}
}  // namespace Detail

void TweenMaterialData::Cache(const Engine::Ref<Engine::Renderer>& renderer) {
    // Repeated calls with nothing changed end here without a fetch. Property is not compared,
    // because the block belongs to the slot and not to a single property. The cached_ flag is
    // needed as well: the initial cachedIndex_ and cachedMode_ equal the default settings, so they
    // could match before anything was fetched.
    if (cached_ && renderer == Renderer && Index == cachedIndex_ && Mode == cachedMode_) return;
    Renderer = renderer;
    cached_ = true;
    cachedIndex_ = Index;
    cachedMode_ = Mode;
    // Instance and Shared work on materials directly and need no block. Their keys are already
    // stored above, so they also take the early return next time.
    if (Mode != TweenMaterialMode::Property) return;
    if (!Block) Block.emplace();
    // The block starts from what the slot already holds, since Set later hands the whole block
    // back and not just the one property.
    if (Index >= 0) renderer->GetPropertyBlock(*Block, Index);
}

Engine::Material* TweenMaterialData::Target(bool write) {
    if (!Renderer || Index < 0) return nullptr;
    switch (Mode) {
        case TweenMaterialMode::Shared:
            return &Detail::MaterialSlot(Renderer->SharedMaterials(), Index);
        case TweenMaterialMode::Instance:
            return &Detail::MaterialSlot(Renderer->Materials(), Index);
        case TweenMaterialMode::Property:
            // Writes go to the block; reads come from the instance material.
            return write ? nullptr : &Detail::MaterialSlot(Renderer->Materials(), Index);
    }
    // Reached only when Mode holds a number that is none of the enumerators, such as 3; reads then
    // give zeros and writes do nothing.
    return nullptr;
}

// The callable must accept both a property block and a material, which is why the setters pass
// lambdas with an auto parameter. The template body lives in this source file, so only code here
// can instantiate it.
template <class Write>
void TweenMaterialData::Set(Write write) {
    if (!Renderer || Index < 0) return;
    if (Mode == TweenMaterialMode::Property) {
        // Covers a Mode switched to Property since the last Cache, when there may be no block yet.
        if (!Block) Block.emplace();
        write(*Block);
        Renderer->SetPropertyBlock(*Block, Index);
    } else if (Engine::Material* material = Target(true)) {
        write(*material);
    }
}

void TweenMaterialData::SetColor(Engine::Color value) {
    Set([&](auto& to) { to.SetColor(Property, value); });
}
void TweenMaterialData::SetFloat(float value) {
    Set([&](auto& to) { to.SetFloat(Property, value); });
}
void TweenMaterialData::SetVector(Engine::Vector4 value) {
    Set([&](auto& to) { to.SetVector(Property, value); });
}

Engine::Color TweenMaterialData::GetColor() {
    Engine::Material* material = Target(false);
    // The fallback is transparent black: alpha is 0 as well.
    return material ? material->GetColor(Property) : Engine::Color(0, 0, 0, 0);
}
float TweenMaterialData::GetFloat() {
    Engine::Material* material = Target(false);
    return material ? material->GetFloat(Property) : 0.0f;
}
Engine::Vector4 TweenMaterialData::GetVector() {
    Engine::Material* material = Target(false);
    return material ? material->GetVector(Property) : Engine::Vector4(0, 0, 0, 0);
}

// Index becomes -1 here although a new object starts at 0, so a reused object addresses no slot
// until its settings are assigned again. The block is emptied but kept, which lets the next Cache
// fill it without creating another.
void TweenMaterialData::Reset() {
    Mode = TweenMaterialMode::Property;
    Index = -1;
    Property = "";
    if (Block) Block->Clear();
    Renderer = {};
    cached_ = false;
}

}  // namespace Veko::Mirel
