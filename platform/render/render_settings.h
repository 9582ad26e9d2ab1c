/*
 * Declares pairs of static overloads for ambient light, fog and the skybox: the call without an
 * argument reads a setting, the call with one writes it. The deleted constructor rules out
 * instances, so callers share one state. Material is only forward declared, which is enough to
 * name it in a Ref.
 */
#pragma once
// Scene-wide lighting and fog settings (one set; Reset gives the defaults of a new scene).
#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/math/color.h"

namespace Engine {
class Material;

// The values are explicit and skip 2, so they don't work as dense array indexes.
enum class AmbientMode : int32_t { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    RenderSettings() = delete;
    static Color AmbientLight();
    static void AmbientLight(Color value);
    static float AmbientIntensity();
    static void AmbientIntensity(float value);
    // The accessor's name hides the enum of the same name inside the class, hence the Engine::
    // qualifier.
    static Engine::AmbientMode AmbientMode();
    static void AmbientMode(Engine::AmbientMode value);
    static Color AmbientSkyColor();
    static void AmbientSkyColor(Color value);
    static Color AmbientEquatorColor();
    static void AmbientEquatorColor(Color value);
    static Color AmbientGroundColor();
    static void AmbientGroundColor(Color value);
    static bool Fog();
    static void Fog(bool value);
    static Engine::FogMode FogMode();
    static void FogMode(Engine::FogMode value);
    static Color FogColor();
    static void FogColor(Color value);
    static float FogDensity();
    static void FogDensity(float value);
    static float FogStartDistance();
    static void FogStartDistance(float value);
    static float FogEndDistance();
    static void FogEndDistance(float value);
    static Ref<Material> Skybox();
    static void Skybox(const Ref<Material>& value);
    static void Reset();
};
}  // namespace Engine
