#pragma once
// The canvas form of MeshText.
#include "platform/text/mesh_text.h"

namespace Engine {

class MeshTextUI : public MeshText {};

}  // namespace Engine
