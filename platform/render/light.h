/*
 * Holds a light's values behind getter and setter pairs that share one name. Setters for
 * intensity, range, spot angle and shadow strength bring out-of-range input to the nearest limit
 * instead of rejecting it, and the others store what they are given.
 */
#pragma once
// A light's settings (nothing is lit: the software frame is flat-shaded).
#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"

namespace Engine {
enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
public:
    LightType Type() const noexcept { return type_; }
    void Type(LightType value) noexcept { type_ = value; }
    // Inside the class the name Color means these accessors, so the type has to be written as
    // Engine::Color.
    Engine::Color Color() const noexcept { return color_; }
    void Color(Engine::Color value) noexcept { color_ = value; }
    float Intensity() const noexcept { return intensity_; }
    // Clamped at 0.
    void Intensity(float value) noexcept { intensity_ = value < 0.0f ? 0.0f : value; }
    float Range() const noexcept { return range_; }
    // A negative range becomes 0, as with intensity; there is no upper limit.
    void Range(float value) noexcept { range_ = value < 0.0f ? 0.0f : value; }
    // Degrees, clamped to 1..179.
    float SpotAngle() const noexcept { return spotAngle_; }
    void SpotAngle(float value) noexcept;
    LightShadows Shadows() const noexcept { return shadows_; }
    void Shadows(LightShadows value) noexcept { shadows_ = value; }
    // 0..1 (clamped).
    float ShadowStrength() const noexcept { return shadowStrength_; }
    void ShadowStrength(float value) noexcept;
    int32_t CullingMask() const noexcept { return cullingMask_; }
    void CullingMask(int32_t value) noexcept { cullingMask_ = value; }

private:
    LightType type_ = LightType::Point;
    Engine::Color color_ = Engine::Color(1, 1, 1, 1);
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
    // -1 has every bit set, so the default mask includes all 32 layers.
    int32_t cullingMask_ = -1;
};
}  // namespace Engine
