/*
 * Connects meshes to scene objects. A MeshFilter holds either a shared mesh or its own copy, and
 * the MeshRenderer on the same object takes its bounds from there. A SkinnedMeshRenderer holds its
 * mesh directly and adds a weight per blend shape; its name-based calls look the index up in the
 * mesh, then go through the index-based ones.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"

namespace Engine {
void MeshFilter::Primitive(int32_t value) {
    if (value == -1) return;
    if (value < static_cast<int32_t>(PrimitiveType::Sphere) || value > static_cast<int32_t>(PrimitiveType::Quad))
        throw ArgumentOutOfRangeException(String("value"), String("No primitive shape of that number."));
    // One slot for each PrimitiveType number 0 to 5, common to all filters, so the range check
    // above must come first and the array must grow with the enum.
    static Ref<Engine::Mesh> shared[6];
    Ref<Engine::Mesh>& mesh = shared[value];
    if (!mesh) mesh = Engine::Mesh::CreatePrimitive(static_cast<PrimitiveType>(value));
    mesh_ = mesh;
    owned_ = false;
    primitive_ = value;
}

Ref<Engine::Mesh> MeshFilter::Mesh() {
    // Only a shared mesh is copied, so later calls return the same instance and edits to it do not
    // reach other users of the shared one. With no mesh the result is null.
    if (mesh_ && !owned_) {
        Ref<Engine::Mesh> copy = Object::Create<Engine::Mesh>(*mesh_);
        copy->Name(mesh_->Name() + " Instance");
        mesh_ = copy;
        owned_ = true;
    }
    return mesh_;
}

Engine::Bounds MeshRenderer::LocalBounds() const {
    if (auto filter = GetComponent<MeshFilter>())
        if (auto mesh = filter->SharedMesh()) return mesh->Bounds();
    return Engine::Bounds();
}

void SkinnedMeshRenderer::SharedMesh(const Ref<Mesh>& value) {
    mesh_ = value;
    weights_.assign(value ? static_cast<size_t>(value->BlendShapeCount()) : 0u, 0.0f);
}

Engine::Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (customBounds_ || !mesh_) return localBounds_;
    return mesh_->Bounds();
}

// Checks against weights_, which SharedMesh sizes to the mesh's shape count, so with no mesh every
// index throws.
void SkinnedMeshRenderer::CheckIndex(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(weights_.size()))
        throw ArgumentOutOfRangeException("index", "Blend shape index out of range.");
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int32_t index) const {
    CheckIndex(index);
    return weights_[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int32_t index, float value) {
    CheckIndex(index);
    weights_[static_cast<size_t>(index)] = value;
}

int32_t SkinnedMeshRenderer::IndexOf(const String& name) const {
    const int32_t index = mesh_ ? mesh_->GetBlendShapeIndex(name) : -1;
    if (index < 0) throw ArgumentException("No blend shape named " + name, "name");
    return index;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(const String& name) const { return GetBlendShapeWeight(IndexOf(name)); }
void SkinnedMeshRenderer::SetBlendShapeWeight(const String& name, float value) { SetBlendShapeWeight(IndexOf(name), value); }
}  // namespace Engine
