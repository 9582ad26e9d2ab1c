/*
 * Computes the bounding box of one mesh, or of a whole object hierarchy. The single-mesh path
 * returns the stored box untouched, while the hierarchy path converts boxes with ToWorld and
 * merges them, so the two results are in different spaces.
 */
#include "framework/extension/mesh_filter_extension.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"

namespace Veko::Extension::MeshFilterExtension {

namespace {

// The world box around the eight corners of a box in the transform's local space.
Engine::Bounds ToWorld(const Engine::Transform& transform, const Engine::Bounds& local) {
    const Engine::Vector3 lo = local.Min(), hi = local.Max();
    // Starting from corner 0 and not from the origin keeps the origin out of the box unless the
    // corners enclose it.
    Engine::Bounds world(transform.TransformPoint(lo), Engine::Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner pick the high or low X, Y and Z: corner 5 is (hi.X, lo.Y,
        // hi.Z). All eight are needed because a rotation can make any corner the extreme one.
        world.Encapsulate(transform.TransformPoint(Engine::Vector3((corner & 1) ? hi.X : lo.X, (corner & 2) ? hi.Y : lo.Y,
                                                                   (corner & 4) ? hi.Z : lo.Z)));
    }
    return world;
}

}  // namespace

Engine::Bounds GetBounds(const Engine::Ref<Engine::MeshFilter>& meshFilter, bool includeChildren) {
    const Engine::MeshFilter& f = *meshFilter;
    if (!includeChildren) {
        const Engine::Ref<Engine::Mesh> mesh = f.SharedMesh();
        if (!mesh) throw Engine::NullReferenceException("The mesh filter has no mesh.");
        return mesh->Bounds();
    }
    const Engine::Ref<Engine::SceneObject> owner = f.SceneObject();
    // The object's position is part of the result even when it lies outside the meshes. With no
    // mesh found, the result is a zero-size box at that point.
    Engine::Bounds box(owner->Transform()->Position(), Engine::Vector3::Zero());
    for (const Engine::Ref<Engine::MeshFilter>& each : owner->GetComponentsInChildren<Engine::MeshFilter>()) {
        if (!each) continue;
        if (const Engine::Ref<Engine::Mesh> mesh = each->SharedMesh())
            box.Encapsulate(ToWorld(*each->SceneObject()->Transform(), mesh->Bounds()));
    }
    return box;
}

}  // namespace Veko::Extension::MeshFilterExtension
