#pragma once
// The world form of MeshText: drawn by the renderers, laid out in its RectTransform like the
// canvas form.
#include "platform/text/mesh_text.h"

namespace Engine {

class MeshTextWorld : public MeshText {};

}  // namespace Engine
