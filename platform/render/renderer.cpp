/*
 * Tracks live renderers and manages their materials, property blocks, world bounds and visibility.
 * Each material slot has a parallel owned_ flag: reading through Material or Materials swaps a
 * shared material for a private copy and sets the flag, and flagged materials are destroyed when
 * they are replaced or the component goes away. materials_ and owned_ must therefore keep the same
 * length. DrawColor layers the property blocks over the first material's colour.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/render/camera.h"
#include "platform/render/shader.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so renderers constructed during static
// initialisation still find a ready list.
std::vector<Ref<Renderer>>& Registry() {
    static std::vector<Ref<Renderer>> all;
    return all;
}
}  // namespace

Renderer::Renderer() { Registry().push_back(Ref<Renderer>(this)); }

Renderer::~Renderer() = default;

void Renderer::ComponentDestroyed() { DropInstances(); }

// Destroys only the flagged materials and leaves both lists as they were; the setters that call
// this replace the lists straight afterwards.
void Renderer::DropInstances() {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (owned_[i] && materials_[i]) Object::Destroy(materials_[i]);
}

// Drops entries whose reference has become empty before handing out pointers, so the registry
// shrinks here and not when a renderer dies. The result is a separate list, which stays intact if
// renderers are created while a caller walks it.
std::vector<Renderer*> Renderer::AllLive() {
    auto& all = Registry();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Ref<Renderer>& r) { return !r; }), all.end());
    std::vector<Renderer*> out;
    out.reserve(all.size());
    for (const auto& r : all) out.push_back(r.Get());
    return out;
}

Engine::Bounds Renderer::Bounds() const {
    const Engine::Bounds local = LocalBounds();
    const Engine::Transform& t = Owner().TransformRef();
    const Vector3 c = local.Center(), e = local.Extents();
    // Starts as a zero-size box at the transformed centre, so the world origin isn't pulled in by
    // mistake.
    Engine::Bounds world(t.TransformPoint(c), Vector3::Zero());
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: i = 5 (binary 101) gives +X, -Y, +Z. All eight
        // corners are needed because a rotation can make any of them the outermost one.
        const Vector3 corner(c.X + ((i & 1) ? e.X : -e.X), c.Y + ((i & 2) ? e.Y : -e.Y), c.Z + ((i & 4) ? e.Z : -e.Z));
        world.Encapsulate(t.TransformPoint(corner));
    }
    return world;
}

Ref<Engine::Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? Ref<Engine::Material>() : materials_[0];
}

void Renderer::SharedMaterial(const Ref<Engine::Material>& value) {
    if (materials_.empty()) {
        materials_.push_back(value);
        owned_.push_back(false);
    } else {
        // Assigning the instance already in the slot must not destroy it, hence the comparison.
        if (owned_[0] && materials_[0] && materials_[0] != value) Object::Destroy(materials_[0]);
        materials_[0] = value;
        owned_[0] = false;
    }
}

void Renderer::SharedMaterials(std::vector<Ref<Engine::Material>> value) {
    DropInstances();
    materials_ = std::move(value);
    owned_.assign(materials_.size(), false);
}

// An empty list or empty first slot gives an empty reference and no copy. Later calls return the
// same instance, because the flag is then set.
Ref<Engine::Material> Renderer::Material() {
    if (materials_.empty() || !materials_[0]) return SharedMaterial();
    if (!owned_[0]) {
        Ref<Engine::Material> copy = Object::Create<Engine::Material>(*materials_[0]);
        copy->Name(materials_[0]->Name() + " (Instance)");
        materials_[0] = copy;
        owned_[0] = true;
    }
    return materials_[0];
}

void Renderer::Material(const Ref<Engine::Material>& value) {
    SharedMaterial(value);
    // Slot 0 exists by now, since SharedMaterial adds it to an empty list. An empty value isn't
    // marked as owned.
    owned_[0] = static_cast<bool>(value);
}

// Copies each filled slot that isn't owned yet, so a second call makes no further copies.
std::vector<Ref<Engine::Material>> Renderer::Materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (owned_[i] || !materials_[i]) continue;
        Ref<Engine::Material> copy = Object::Create<Engine::Material>(*materials_[i]);
        copy->Name(materials_[i]->Name() + " (Instance)");
        materials_[i] = copy;
        owned_[i] = true;
    }
    return materials_;
}

void Renderer::Materials(std::vector<Ref<Engine::Material>> value) {
    DropInstances();
    materials_ = std::move(value);
    // Every given material now counts as this renderer's own and is destroyed with it, unlike in
    // SharedMaterials.
    owned_.assign(materials_.size(), true);
}

void Renderer::CheckSlot(int32_t materialIndex) const {
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials_.size())
        throw IndexOutOfRangeException("Material index " + std::to_string(materialIndex) + " is outside the " +
                                       std::to_string(materials_.size()) + " materials of the renderer.");
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex) {
    CheckSlot(materialIndex);
    const auto slot = static_cast<size_t>(materialIndex);
    // Grows only as far as the written slot: writing slot 2 first makes three blocks, with 0 and 1
    // default-constructed.
    if (slot >= slotBlocks_.size()) slotBlocks_.resize(slot + 1);
    slotBlocks_[slot] = block;
}

// A valid slot that was never written clears the caller's block, so no old values linger in it.
void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int32_t materialIndex) const {
    CheckSlot(materialIndex);
    const auto slot = static_cast<size_t>(materialIndex);
    if (slot < slotBlocks_.size())
        block = slotBlocks_[slot];
    else
        block.Clear();
}

bool Renderer::HasPropertyBlock() const {
    return !block_.IsEmpty() ||
           std::any_of(slotBlocks_.begin(), slotBlocks_.end(), [](const auto& b) { return !b.IsEmpty(); });
}

// Later sources win: white, then the material's _Color, then the renderer-wide block, then the
// block of slot 0. Other slots don't affect this colour.
Color Renderer::DrawColor() const {
    static const int32_t colorId = Shader::PropertyToID("_Color");
    Color c = Color::White();
    if (Engine::Material* m = SharedMaterial().Get())
        if (m->HasProperty(colorId) && m->Properties().FindColor(colorId, c)) {}
    block_.Properties().FindColor(colorId, c);
    if (!slotBlocks_.empty()) slotBlocks_[0].Properties().FindColor(colorId, c);
    return c;
}

void Renderer::SetSeen(bool seen) {
    // Receivers hear only about changes, not every render pass.
    if (seen == visible_) return;
    // Set before the callbacks, so a receiver that asks IsVisible gets the new state.
    visible_ = seen;
    Owner().ForEachReceiver<IVisibilityReceiver>([seen](IVisibilityReceiver& r) {
        if (seen)
            r.OnBecameVisible();
        else
            r.OnBecameInvisible();
    });
}
}  // namespace Engine
