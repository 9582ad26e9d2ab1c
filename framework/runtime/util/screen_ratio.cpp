#include "framework/runtime/util/screen_ratio.h"

#include <cmath>

#include "platform/lang/exceptions.h"

namespace Veko::Util::AspectRatio {

namespace {
// Half to even, as the default floating-point rounding mode does.
double RoundTwoDecimals(double value) { return std::nearbyint(value * 100.0) / 100.0; }
}  // namespace

Engine::Vector2 GetAspectRatio(Engine::Vector2 size) {
    const float q = size.X / size.Y;
    // An infinite or undefined ratio (a zero height) never reaches a whole multiple.
    if (!std::isfinite(q))
        throw Engine::ArgumentOutOfRangeException(Engine::String("size"), Engine::String("The ratio of the sides must be finite."));
    for (int32_t n = 1;; ++n) {
        const float v = q * static_cast<float>(n);
        const double twoDecimals = RoundTwoDecimals(v);
        if (std::fabs(twoDecimals - std::nearbyint(static_cast<double>(v))) < 1e-6)
            return Engine::Vector2(static_cast<float>(twoDecimals), static_cast<float>(n));
    }
}

Engine::Vector2 GetAspectRatio(int32_t x, int32_t y) {
    return GetAspectRatio(Engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
}

}  // namespace Veko::Util::AspectRatio
