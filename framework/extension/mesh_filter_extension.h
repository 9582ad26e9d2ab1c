#pragma once
// Mesh-filter bounding boxes. The filter must be live.
#include "platform/math/bounds.h"
#include "platform/render/mesh_renderer.h"

namespace Veko::Extension::MeshFilterExtension {

// Without children: the box of the filter's mesh as the mesh stores it (the mesh's own space; the
// null-reference error without a mesh). With children: a box from the filter's world position grown
// by the box of every live mesh of the filters of its object and its active descendants, each
// moved into world space by its filter's transform first.
Engine::Bounds GetBounds(const Engine::Ref<Engine::MeshFilter>& meshFilter, bool includeChildren = true);

}  // namespace Veko::Extension::MeshFilterExtension
