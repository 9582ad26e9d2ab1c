/*
 * Stores shader settings in separate tables by value type, keyed by integer id; property names are
 * turned into ids before any lookup. Material adds a shader, keywords and a render queue to such a
 * set of values, while MaterialPropertyBlock works on the values alone. Reading something that was
 * not set gives a default instead of an error. Material also looks in a related table first, from
 * float to int and back and from vector to colour, which the block does not do.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/lang/exceptions.h"
#include "platform/math/mathf.h"
#include "platform/render/shader.h"

namespace Engine {
namespace {
// On a miss the value is left untouched. Callers rely on this: they put their default in the
// variable first and can then ignore the result.
template <typename M, typename V>
bool FindIn(const M& map, int32_t id, V& value) {
    auto it = map.find(id);
    if (it == map.end()) return false;
    value = it->second;
    return true;
}
int32_t Id(const String& name) { return Shader::PropertyToID(name); }
// Scale and offset of a texture live together in one vector under the texture's name plus this
// suffix, so "_MainTex" uses "_MainTex_ST".
String StName(const String& name) { return name + "_ST"; }
}  // namespace

bool MaterialProperties::FindColor(int32_t id, Color& value) const { return FindIn(colors_, id, value); }
bool MaterialProperties::FindFloat(int32_t id, float& value) const { return FindIn(floats_, id, value); }
bool MaterialProperties::FindInt(int32_t id, int32_t& value) const { return FindIn(ints_, id, value); }
bool MaterialProperties::FindVector(int32_t id, Vector4& value) const { return FindIn(vectors_, id, value); }
bool MaterialProperties::FindTexture(int32_t id, Ref<Object>& value) const { return FindIn(textures_, id, value); }
// True when the id is present in at least one table, whatever the type of its value.
bool MaterialProperties::Has(int32_t id) const {
    return colors_.count(id) || floats_.count(id) || ints_.count(id) || vectors_.count(id) || textures_.count(id);
}
bool MaterialProperties::IsEmpty() const {
    return colors_.empty() && floats_.empty() && ints_.empty() && vectors_.empty() && textures_.empty();
}
void MaterialProperties::Clear() {
    colors_.clear();
    floats_.clear();
    ints_.clear();
    vectors_.clear();
    textures_.clear();
}

// The base is constructed before the body runs, so the name has to tolerate a null shader for the
// exception below to be reached.
Material::Material(const Ref<Engine::Shader>& shader) : Object(shader ? shader->Name() : String()), shader_(shader) {
    if (!shader) throw ArgumentNullException("shader");
}

// The copy takes its own tables and keyword list, but shares the shader through the same
// reference.
Material::Material(const Material& source)
    : Object(source.Name()),
      shader_(source.shader_),
      values_(source.values_),
      keywords_(source.keywords_),
      renderQueue_(source.renderQueue_) {}

void Material::Shader(const Ref<Engine::Shader>& value) {
    if (!value) throw ArgumentNullException("value");
    // Values, keywords and an explicit render queue survive the change. Values set for the old
    // shader therefore still count in HasProperty, even if the new one does not declare them.
    shader_ = value;
}

bool Material::HasProperty(const String& name) const { return HasProperty(Id(name)); }
bool Material::HasProperty(int32_t id) const {
    // A property that the shader declares counts even when no value was set. The getters read only
    // the stored values, so such a property can exist here and still read as zero.
    return values_.Has(id) || (shader_ && shader_->Declares(id));
}

Color Material::GetColor(const String& name) const { return GetColor(Id(name)); }
Color Material::GetColor(int32_t id) const {
    Engine::Color c(0, 0, 0, 0);
    values_.FindColor(id, c);
    return c;
}
void Material::SetColor(const String& name, Engine::Color value) { SetColor(Id(name), value); }
void Material::SetColor(int32_t id, Engine::Color value) { values_.SetColor(id, value); }

float Material::GetFloat(const String& name) const { return GetFloat(Id(name)); }
float Material::GetFloat(int32_t id) const {
    float f = 0.0f;
    // A stored float wins; the int is consulted only when there is none under this id.
    if (!values_.FindFloat(id, f)) {
        int32_t i = 0;
        if (values_.FindInt(id, i)) f = static_cast<float>(i);
    }
    return f;
}
void Material::SetFloat(const String& name, float value) { SetFloat(Id(name), value); }
void Material::SetFloat(int32_t id, float value) { values_.SetFloat(id, value); }

// Ints and floats share a slot in the engine's materials; a read of either finds both.
int32_t Material::GetInt(const String& name) const { return GetInt(Id(name)); }
int32_t Material::GetInt(int32_t id) const {
    int32_t i = 0;
    if (values_.FindInt(id, i)) return i;
    float f = 0.0f;
    // The cast cuts towards zero, so 2.9 reads as 2 and -2.9 as -2.
    if (values_.FindFloat(id, f)) return static_cast<int32_t>(f);
    return 0;
}
void Material::SetInt(const String& name, int32_t value) { SetInt(Id(name), value); }
void Material::SetInt(int32_t id, int32_t value) { values_.SetInt(id, value); }

Vector4 Material::GetVector(const String& name) const { return GetVector(Id(name)); }
Vector4 Material::GetVector(int32_t id) const {
    Vector4 v{};
    if (!values_.FindVector(id, v)) {
        Engine::Color c;
        // A colour can be read as a vector, its channels becoming the components. GetColor has no
        // matching fallback to vectors.
        if (values_.FindColor(id, c)) v = c;
    }
    return v;
}
void Material::SetVector(const String& name, Vector4 value) { SetVector(Id(name), value); }
void Material::SetVector(int32_t id, Vector4 value) { values_.SetVector(id, value); }

Ref<Object> Material::GetTexture(const String& name) const { return GetTexture(Id(name)); }
Ref<Object> Material::GetTexture(int32_t id) const {
    Ref<Object> t;
    values_.FindTexture(id, t);
    return t;
}
void Material::SetTexture(const String& name, const Ref<Object>& value) { SetTexture(Id(name), value); }
void Material::SetTexture(int32_t id, const Ref<Object>& value) { values_.SetTexture(id, value); }

Vector2 Material::GetTextureOffset(const String& name) const {
    // X and Y hold the scale, Z and W the offset. The starting value, scale 1 and offset 0, is
    // what an unset texture reports.
    Vector4 st(1, 1, 0, 0);
    values_.FindVector(Id(StName(name)), st);
    return {st.Z, st.W};
}
void Material::SetTextureOffset(const String& name, Vector2 value) {
    Vector4 st(1, 1, 0, 0);
    const int32_t id = Id(StName(name));
    // The stored vector is read first so that the scale survives: (2, 2, 0, 0) with offset (0.5,
    // 0.25) becomes (2, 2, 0.5, 0.25). Without a stored vector the scale is written as 1.
    values_.FindVector(id, st);
    values_.SetVector(id, Vector4(st.X, st.Y, value.X, value.Y));
}
Vector2 Material::GetTextureScale(const String& name) const {
    Vector4 st(1, 1, 0, 0);
    values_.FindVector(Id(StName(name)), st);
    return {st.X, st.Y};
}
void Material::SetTextureScale(const String& name, Vector2 value) {
    Vector4 st(1, 1, 0, 0);
    const int32_t id = Id(StName(name));
    // Read first for the same reason, here to keep the offset in Z and W.
    values_.FindVector(id, st);
    values_.SetVector(id, Vector4(value.X, value.Y, st.Z, st.W));
}

void Material::EnableKeyword(const String& keyword) {
    // The check keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}
void Material::DisableKeyword(const String& keyword) {
    // remove only moves the kept keywords forward; erase then cuts off the tail. Disabling a
    // keyword that is not enabled changes nothing.
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}
bool Material::IsKeywordEnabled(const String& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

int32_t Material::RenderQueue() const {
    // A negative value means no queue was chosen for this material, so the shader decides, with
    // 2000 when there is no shader. Zero counts as a chosen queue.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->RenderQueue() : 2000;
}

void Material::Lerp(const Material& start, const Material& end, float t) {
    // Blends only colours and floats that both materials have set; everything else in this
    // material keeps its value. The factor is held to 0..1, so 1.5 gives the end values rather
    // than going past them.
    t = Mathf::Clamp01(t);
    for (const auto& [id, a] : start.values_.Colors()) {
        Engine::Color b;
        if (end.values_.FindColor(id, b)) values_.SetColor(id, Engine::Color::Lerp(a, b, t));
    }
    for (const auto& [id, a] : start.values_.Floats()) {
        float b;
        // b has a value only after a successful find, so it must not be read outside this
        // condition. With a = 2, b = 6 and t = 0.25 the result is 3.
        if (end.values_.FindFloat(id, b)) values_.SetFloat(id, a + (b - a) * t);
    }
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Replaces all values rather than merging, so a property set only here is lost. The shader,
    // the name and the render queue stay as they were.
    values_ = other.values_;
    keywords_ = other.keywords_;
}

void MaterialPropertyBlock::SetColor(const String& name, Color value) { SetColor(Id(name), value); }
void MaterialPropertyBlock::SetFloat(const String& name, float value) { SetFloat(Id(name), value); }
void MaterialPropertyBlock::SetInt(const String& name, int32_t value) { SetInt(Id(name), value); }
void MaterialPropertyBlock::SetVector(const String& name, Vector4 value) { SetVector(Id(name), value); }
void MaterialPropertyBlock::SetTexture(const String& name, const Ref<Object>& value) { SetTexture(Id(name), value); }
Color MaterialPropertyBlock::GetColor(const String& name) const { return GetColor(Id(name)); }
Color MaterialPropertyBlock::GetColor(int32_t id) const {
    Color c(0, 0, 0, 0);
    values_.FindColor(id, c);
    return c;
}
float MaterialPropertyBlock::GetFloat(const String& name) const { return GetFloat(Id(name)); }
// Reads floats only: a number stored with SetInt is not looked up here, unlike in
// Material::GetFloat.
float MaterialPropertyBlock::GetFloat(int32_t id) const {
    float f = 0.0f;
    values_.FindFloat(id, f);
    return f;
}
int32_t MaterialPropertyBlock::GetInt(const String& name) const {
    int32_t i = 0;
    values_.FindInt(Id(name), i);
    return i;
}
// An unset vector reads as all zeros, even when a colour is stored under the same name.
Vector4 MaterialPropertyBlock::GetVector(const String& name) const {
    Vector4 v{};
    values_.FindVector(Id(name), v);
    return v;
}
Ref<Object> MaterialPropertyBlock::GetTexture(const String& name) const {
    Ref<Object> t;
    values_.FindTexture(Id(name), t);
    return t;
}
// Asks only what was set in this block; no shader declarations are involved, so an empty block has
// no properties.
bool MaterialPropertyBlock::HasProperty(const String& name) const { return values_.Has(Id(name)); }
}  // namespace Engine
