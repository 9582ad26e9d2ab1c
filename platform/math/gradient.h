#pragma once
// Colour gradient over 0..1 from colour keys (rgb; their alpha is not used) and alpha keys.
// Blend interpolates between neighbouring keys, Fixed takes the key at or after the time.
// A value type: copies are independent.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/color.h"

namespace Engine {

struct GradientColorKey {
    Engine::Color Color;
    float Time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Engine::Color color, float time) : Color(color), Time(time) {}
    friend bool operator==(const GradientColorKey& a, const GradientColorKey& b) {
        return a.Color.Equals(b.Color) && a.Time == b.Time;
    }
};

struct GradientAlphaKey {
    float Alpha = 0.0f;
    float Time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : Alpha(alpha), Time(time) {}
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode : int32_t {
    Blend = 0,
    Fixed = 1,
};

class Gradient {
public:
    // White and opaque from 0 to 1.
    Gradient();

    // Time clamped to 0..1.
    Color Evaluate(float time) const;

    // Keys are kept in time order. ArgumentException for an empty list.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    void ColorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    void AlphaKeys(std::vector<GradientAlphaKey> keys);
    GradientMode Mode() const { return mode_; }
    void Mode(GradientMode mode) { mode_ = mode; }

    friend bool operator==(const Gradient&, const Gradient&) = default;

    String ToString() const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

std::ostream& operator<<(std::ostream& os, const Gradient& gradient);

}  // namespace Engine
