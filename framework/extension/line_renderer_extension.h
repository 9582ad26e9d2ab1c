#pragma once
// Line-renderer helpers (the extension library's own; the tween library's class of the same short
// name is unrelated). Each returns the line renderer, which must be live.
#include <span>
#include <vector>

#include "platform/render/line_renderer.h"

namespace Veko::Extension::LineRendererExtension {

using LineRef = Engine::Ref<Engine::LineRenderer>;

// Point count := the number of points, then every point in order.
LineRef SetPath(const LineRef& lineRenderer, const std::vector<Engine::Vector3>& path);
LineRef SetPath(const LineRef& lineRenderer, std::span<const Engine::Vector3> path);
// Point count := 0.
LineRef Clear(const LineRef& lineRenderer);

}  // namespace Veko::Extension::LineRendererExtension
