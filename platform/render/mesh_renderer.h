#pragma once
// Mesh holders and the renderers that draw meshes.
#include <vector>
#include "platform/engine/component.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Engine {
class MeshFilter : public Component {
public:
    Ref<Engine::Mesh> SharedMesh() const { return mesh_; }
    void SharedMesh(const Ref<Engine::Mesh>& value) { mesh_ = value; owned_ = false; primitive_ = -1; }
    // This filter's own copy of the mesh, made on first access.
    Ref<Engine::Mesh> Mesh();
    void Mesh(const Ref<Engine::Mesh>& value) { mesh_ = value; owned_ = true; primitive_ = -1; }
    // An authorable look: the shared mesh of one of the engine's primitive shapes (a PrimitiveType
    // number; one mesh per shape, made on first use). -1 (a mesh set otherwise, or none) sets
    // nothing, so copying the field never replaces such a mesh.
    int32_t Primitive() const noexcept { return primitive_; }
    void Primitive(int32_t value);

private:
    Ref<Engine::Mesh> mesh_;
    bool owned_ = false;
    int32_t primitive_ = -1;
};

class MeshRenderer : public Renderer {
public:
    // The bounds of the mesh filter's mesh on the same object (empty without one).
    Engine::Bounds LocalBounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> SharedMesh() const { return mesh_; }
    // Resets the blend-shape weights to the new mesh's count.
    void SharedMesh(const Ref<Mesh>& value);
    Engine::Bounds LocalBounds() const override;
    void LocalBounds(const Engine::Bounds& value) { localBounds_ = value; customBounds_ = true; }
    // ArgumentOutOfRangeException for an index the mesh does not have.
    float GetBlendShapeWeight(int32_t index) const;
    void SetBlendShapeWeight(int32_t index, float value);
    // By name through the mesh; ArgumentException for an unknown name.
    float GetBlendShapeWeight(const String& name) const;
    void SetBlendShapeWeight(const String& name, float value);

private:
    int32_t IndexOf(const String& name) const;
    void CheckIndex(int32_t index) const;
    Ref<Mesh> mesh_;
    std::vector<float> weights_;
    Engine::Bounds localBounds_;
    bool customBounds_ = false;
};
}  // namespace Engine
