/*
 * Replaces or empties the points of a line renderer and hands the same reference back, so that
 * calls can be chained.
 */
#include "framework/extension/line_renderer_extension.h"

namespace Veko::Extension::LineRendererExtension {

LineRef SetPath(const LineRef& lineRenderer, const std::vector<Engine::Vector3>& path) {
    // The explicit span selects the other overload; passing the vector itself would call this
    // function again without end.
    return SetPath(lineRenderer, std::span<const Engine::Vector3>(path));
}

LineRef SetPath(const LineRef& lineRenderer, std::span<const Engine::Vector3> path) {
    Engine::LineRenderer& line = *lineRenderer;
    // An empty path sets the count to 0, as Clear does.
    line.PositionCount(static_cast<int32_t>(path.size()));
    line.SetPositions(std::vector<Engine::Vector3>(path.begin(), path.end()));
    return lineRenderer;
}

LineRef Clear(const LineRef& lineRenderer) {
    lineRenderer->PositionCount(0);
    return lineRenderer;
}

}  // namespace Veko::Extension::LineRendererExtension
