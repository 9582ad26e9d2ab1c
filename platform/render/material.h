#pragma once
// Materials: a shader plus named property values (colours, floats, ints, vectors, textures),
// keywords and a render queue. Property names map to ids through Shader::PropertyToID, and every
// accessor takes either.
#include <cstdint>
#include <map>
#include <vector>
#include "platform/engine/object.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector4.h"

namespace Engine {
class Shader;

// Property values as stored by a material or a property block.
class MaterialProperties {
public:
    void SetColor(int32_t id, Color value) { colors_[id] = value; }
    void SetFloat(int32_t id, float value) { floats_[id] = value; }
    void SetInt(int32_t id, int32_t value) { ints_[id] = value; }
    void SetVector(int32_t id, Vector4 value) { vectors_[id] = value; }
    void SetTexture(int32_t id, const Ref<Object>& value) { textures_[id] = value; }
    bool FindColor(int32_t id, Color& value) const;
    bool FindFloat(int32_t id, float& value) const;
    bool FindInt(int32_t id, int32_t& value) const;
    bool FindVector(int32_t id, Vector4& value) const;
    bool FindTexture(int32_t id, Ref<Object>& value) const;
    bool Has(int32_t id) const;
    bool IsEmpty() const;
    void Clear();

    const std::map<int32_t, Color>& Colors() const noexcept { return colors_; }
    const std::map<int32_t, float>& Floats() const noexcept { return floats_; }

private:
    std::map<int32_t, Color> colors_;
    std::map<int32_t, float> floats_;
    std::map<int32_t, int32_t> ints_;
    std::map<int32_t, Vector4> vectors_;
    std::map<int32_t, Ref<Object>> textures_;
};

class Material : public Object {
public:
    // ArgumentNullException for an empty shader.
    explicit Material(const Ref<Engine::Shader>& shader);
    // A copy of every value, keyword and the queue; named like the source.
    Material(const Material& source);

    Ref<Engine::Shader> Shader() const { return shader_; }
    void Shader(const Ref<Engine::Shader>& value);

    // Declared by the shader or given a value on this material.
    bool HasProperty(const String& name) const;
    bool HasProperty(int32_t id) const;

    // Reads give the stored value, else the type's default (black, 0, null).
    Engine::Color GetColor(const String& name) const;
    Engine::Color GetColor(int32_t id) const;
    void SetColor(const String& name, Engine::Color value);
    void SetColor(int32_t id, Engine::Color value);
    float GetFloat(const String& name) const;
    float GetFloat(int32_t id) const;
    void SetFloat(const String& name, float value);
    void SetFloat(int32_t id, float value);
    int32_t GetInt(const String& name) const;
    int32_t GetInt(int32_t id) const;
    void SetInt(const String& name, int32_t value);
    void SetInt(int32_t id, int32_t value);
    Vector4 GetVector(const String& name) const;
    Vector4 GetVector(int32_t id) const;
    void SetVector(const String& name, Vector4 value);
    void SetVector(int32_t id, Vector4 value);
    Ref<Object> GetTexture(const String& name) const;
    Ref<Object> GetTexture(int32_t id) const;
    void SetTexture(const String& name, const Ref<Object>& value);
    void SetTexture(int32_t id, const Ref<Object>& value);
    // Offset and scale of a texture property (kept as its "<name>_ST" vector: scale xy, offset zw).
    Vector2 GetTextureOffset(const String& name) const;
    void SetTextureOffset(const String& name, Vector2 value);
    Vector2 GetTextureScale(const String& name) const;
    void SetTextureScale(const String& name, Vector2 value);

    // "_Color" and "_MainTex".
    Engine::Color Color() const { return GetColor("_Color"); }
    void Color(Engine::Color value) { SetColor("_Color", value); }
    Ref<Object> MainTexture() const { return GetTexture("_MainTex"); }
    void MainTexture(const Ref<Object>& value) { SetTexture("_MainTex", value); }
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void MainTextureOffset(Vector2 value) { SetTextureOffset("_MainTex", value); }
    Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void MainTextureScale(Vector2 value) { SetTextureScale("_MainTex", value); }

    void EnableKeyword(const String& keyword);
    void DisableKeyword(const String& keyword);
    bool IsKeywordEnabled(const String& keyword) const;
    const std::vector<String>& ShaderKeywords() const noexcept { return keywords_; }
    void ShaderKeywords(std::vector<String> value) { keywords_ = std::move(value); }

    // -1 reads as the shader's queue.
    int32_t RenderQueue() const;
    void RenderQueue(int32_t value) noexcept { renderQueue_ = value; }
    // The raw value as set (-1: the shader's own).
    int32_t RawRenderQueue() const noexcept { return renderQueue_; }

    // Colours, floats and vectors blended from start to end (t clamped to 0..1); other values
    // and the shader are kept.
    void Lerp(const Material& start, const Material& end, float t);
    // Every value of the other material that this shader declares.
    void CopyPropertiesFromMaterial(const Material& other);

    const MaterialProperties& Properties() const noexcept { return values_; }

private:
    Ref<Engine::Shader> shader_;
    MaterialProperties values_;
    std::vector<String> keywords_;
    int32_t renderQueue_ = -1;
};

// Values applied to one renderer on top of its materials, without making material instances.
class MaterialPropertyBlock {
public:
    void SetColor(const String& name, Color value);
    void SetColor(int32_t id, Color value) { values_.SetColor(id, value); }
    void SetFloat(const String& name, float value);
    void SetFloat(int32_t id, float value) { values_.SetFloat(id, value); }
    void SetInt(const String& name, int32_t value);
    void SetInt(int32_t id, int32_t value) { values_.SetInt(id, value); }
    void SetVector(const String& name, Vector4 value);
    void SetVector(int32_t id, Vector4 value) { values_.SetVector(id, value); }
    void SetTexture(const String& name, const Ref<Object>& value);
    void SetTexture(int32_t id, const Ref<Object>& value) { values_.SetTexture(id, value); }
    Color GetColor(const String& name) const;
    Color GetColor(int32_t id) const;
    float GetFloat(const String& name) const;
    float GetFloat(int32_t id) const;
    int32_t GetInt(const String& name) const;
    Vector4 GetVector(const String& name) const;
    Ref<Object> GetTexture(const String& name) const;
    bool HasProperty(const String& name) const;
    bool IsEmpty() const { return values_.IsEmpty(); }
    void Clear() { values_.Clear(); }
    const MaterialProperties& Properties() const noexcept { return values_; }

private:
    MaterialProperties values_;
};
}  // namespace Engine
