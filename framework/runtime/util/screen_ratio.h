#pragma once
// Reduces a size to its aspect ratio: 1920 x 1080 gives (16, 9).
#include <cstdint>

#include "platform/math/vector2.h"

namespace Veko::Util::AspectRatio {

// Sizes are expected positive; a ratio that is not finite (zero height) is an
// ArgumentOutOfRangeException, since the search for a whole multiple would never end.
Engine::Vector2 GetAspectRatio(int32_t x, int32_t y);
Engine::Vector2 GetAspectRatio(Engine::Vector2 size);

}  // namespace Veko::Util::AspectRatio
