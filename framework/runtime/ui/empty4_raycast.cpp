/*
 * Clears the vertex helper, so the graphic contributes no geometry.
 */
#include "framework/runtime/ui/empty4_raycast.h"

namespace Veko::UI {

void Empty4Raycast::OnPopulateMesh(Engine::VertexHelper& vh) { vh.Clear(); }

}  // namespace Veko::UI
