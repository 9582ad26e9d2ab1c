#pragma once
// A shadow in four directions (the four diagonal offsets of effectDistance): an outline.
#include "platform/ui/shadow.h"

namespace Engine {

class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Engine
