/*
 * Stores the global ambient, fog and skybox settings behind static accessors. The getters and
 * setters go through one shared Settings object, so a change is visible to the next read anywhere
 * in the process. Setters store the value as given and touch no other setting, apart from the
 * ambient light and sky colour, which share one field.
 */
#include "platform/render/render_settings.h"

#include "platform/render/material.h"

namespace Engine {
namespace {
struct Settings {
    float AmbientIntensity = 1.0f;
    // Engine:: is needed because the member has the same name as its type and hides it inside the
    // struct.
    Engine::AmbientMode AmbientMode = Engine::AmbientMode::Skybox;
    Color AmbientSky = Color(0.212f, 0.227f, 0.259f, 1.0f);
    Color AmbientEquator = Color(0.114f, 0.125f, 0.133f, 1.0f);
    Color AmbientGround = Color(0.047f, 0.043f, 0.035f, 1.0f);
    bool Fog = false;
    Engine::FogMode FogMode = Engine::FogMode::ExponentialSquared;
    Color FogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    float FogDensity = 0.01f;
    float FogStart = 0.0f;
    float FogEnd = 300.0f;
    Ref<Material> Skybox;
};
Settings& S() {
    // Created on first use, which avoids depending on the order in which source files initialise
    // their statics.
    static Settings settings;
    return settings;
}
}  // namespace

// The flat ambient colour is the sky colour of the gradient modes, as one setting.
Color RenderSettings::AmbientLight() { return S().AmbientSky; }
void RenderSettings::AmbientLight(Color value) { S().AmbientSky = value; }
float RenderSettings::AmbientIntensity() { return S().AmbientIntensity; }
void RenderSettings::AmbientIntensity(float value) { S().AmbientIntensity = value; }
Engine::AmbientMode RenderSettings::AmbientMode() { return S().AmbientMode; }
void RenderSettings::AmbientMode(Engine::AmbientMode value) { S().AmbientMode = value; }
Color RenderSettings::AmbientSkyColor() { return S().AmbientSky; }
// Also changes what AmbientLight returns, as both use AmbientSky.
void RenderSettings::AmbientSkyColor(Color value) { S().AmbientSky = value; }
Color RenderSettings::AmbientEquatorColor() { return S().AmbientEquator; }
void RenderSettings::AmbientEquatorColor(Color value) { S().AmbientEquator = value; }
Color RenderSettings::AmbientGroundColor() { return S().AmbientGround; }
void RenderSettings::AmbientGroundColor(Color value) { S().AmbientGround = value; }
bool RenderSettings::Fog() { return S().Fog; }
void RenderSettings::Fog(bool value) { S().Fog = value; }
Engine::FogMode RenderSettings::FogMode() { return S().FogMode; }
void RenderSettings::FogMode(Engine::FogMode value) { S().FogMode = value; }
Color RenderSettings::FogColor() { return S().FogColor; }
void RenderSettings::FogColor(Color value) { S().FogColor = value; }
float RenderSettings::FogDensity() { return S().FogDensity; }
void RenderSettings::FogDensity(float value) { S().FogDensity = value; }
float RenderSettings::FogStartDistance() { return S().FogStart; }
void RenderSettings::FogStartDistance(float value) { S().FogStart = value; }
float RenderSettings::FogEndDistance() { return S().FogEnd; }
void RenderSettings::FogEndDistance(float value) { S().FogEnd = value; }
Ref<Material> RenderSettings::Skybox() { return S().Skybox; }
void RenderSettings::Skybox(const Ref<Material>& value) { S().Skybox = value; }
// Assigning a fresh Settings restores every default at once, including an empty skybox, so a new
// field only needs an initialiser in the struct to be covered.
void RenderSettings::Reset() { S() = Settings(); }
}  // namespace Engine
