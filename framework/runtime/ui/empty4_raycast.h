#pragma once
// An invisible touch area: draws nothing but still catches pointer rays over its rectangle.
#include "platform/ui/maskable_graphic.h"

namespace Veko::UI {

class Empty4Raycast : public Engine::MaskableGraphic {
protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
};

}  // namespace Veko::UI
