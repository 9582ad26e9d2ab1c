#pragma once
// Tweeners of material properties: on a material by shader property name, on one slot of a
// renderer through TweenMaterialData, and blends of a material between two others.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/lang/string.h"
#include "platform/math/vector2.h"
#include "platform/math/vector4.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tween/engine/tween_value.h"
#include "tween/tweeners/material/tween_material_data.h"

namespace Veko::Mirel {

namespace Detail {

// A tweener of the shader property Property of its target material.
template <class Base>
class NamedMaterialValue : public Base {
public:
    Engine::String Property;
    NamedMaterialValue& SetPropertyName(Engine::String propertyName) {
        Property = std::move(propertyName);
        return *this;
    }
    RTTR_ENABLE(Base)
};

// A tweener of one slot of its target renderer.
template <class Base>
class MaterialSlotValue : public Base {
public:
    // Made with the tweener and never replaced.
    const std::shared_ptr<TweenMaterialData> MaterialData = std::make_shared<TweenMaterialData>();

    void Reset() override {
        Base::Reset();
        MaterialData->Reset();
    }
    MaterialSlotValue& SetMaterialMode(TweenMaterialMode materialMode) {
        MaterialData->Mode = materialMode;
        return *this;
    }
    MaterialSlotValue& SetMaterialIndex(int32_t materialIndex) {
        MaterialData->Index = materialIndex;
        return *this;
    }
    MaterialSlotValue& SetPropertyName(Engine::String propertyName) {
        MaterialData->Property = std::move(propertyName);
        return *this;
    }
    // Authored data and clones reach MaterialData through these: the settings are copied into the
    // tweener's own data, which is never replaced (null leaves it as it is).
    std::shared_ptr<TweenMaterialData> GetMaterialData() const { return MaterialData; }
    void LoadMaterialData(std::shared_ptr<TweenMaterialData> data) {
        if (data && data != MaterialData) MaterialData->CopySettings(*data);
    }

protected:
    TweenMaterialData& Cached() {
        MaterialData->Cache(this->Target);
        return *MaterialData;
    }
    RTTR_ENABLE(Base)
};

// The two materials a blend runs between; the base resets its factor to run from 0 to 1.
template <class Base>
class MaterialBlend : public Base {
public:
    Engine::Ref<Engine::Material> Start;
    Engine::Ref<Engine::Material> End;

    float Value() override { return value_; }
    void Reset() override {
        Base::Reset();
        Start = {};
        End = {};
    }
    MaterialBlend& SetStartMaterial(Engine::Ref<Engine::Material> startMaterial) {
        Start = std::move(startMaterial);
        return *this;
    }
    MaterialBlend& SetEndMaterial(Engine::Ref<Engine::Material> endMaterial) {
        End = std::move(endMaterial);
        return *this;
    }

protected:
    // Missing materials are a NullReferenceException.
    void Blend(Engine::Material& target, float value) {
        value_ = value;
        target.Lerp(*Start, *End, value_);
    }
    float value_ = 0.0f;  // kept across Reset
    RTTR_ENABLE(Base)
};

}  // namespace Detail

// On a material.
#define VEKO_MIREL_MATERIAL_TWEENER(Name, Base, Get, Set)                          \
    class Name : public Detail::NamedMaterialValue<Base<Engine::Material>> {       \
    public:                                                                         \
        ValueType Value() override { return Get; }                                  \
        void Value(ValueType value) override { Set; }                               \
        RTTR_ENABLE(Detail::NamedMaterialValue<Base<Engine::Material>>)             \
    };
VEKO_MIREL_MATERIAL_TWEENER(TweenMaterialAlpha, TweenValueFloat, Target->GetColor(Property).A,
                            auto c = Target->GetColor(Property); c.A = value; Target->SetColor(Property, c))
VEKO_MIREL_MATERIAL_TWEENER(TweenMaterialColor, TweenValueColor, Target->GetColor(Property),
                            Target->SetColor(Property, value))
VEKO_MIREL_MATERIAL_TWEENER(TweenMaterialFloat, TweenValueFloat, Target->GetFloat(Property),
                            Target->SetFloat(Property, value))
VEKO_MIREL_MATERIAL_TWEENER(TweenMaterialOffset, TweenValueVector2, Target->GetTextureOffset(Property),
                            Target->SetTextureOffset(Property, value))
VEKO_MIREL_MATERIAL_TWEENER(TweenMaterialTilling, TweenValueVector2, Target->GetTextureScale(Property),
                            Target->SetTextureScale(Property, value))
VEKO_MIREL_MATERIAL_TWEENER(TweenMaterialVector4, TweenValueVector4, Target->GetVector(Property),
                            Target->SetVector(Property, value))
#undef VEKO_MIREL_MATERIAL_TWEENER

// On one slot of a renderer.
#define VEKO_MIREL_MATERIAL_SLOT_TWEENER(Name, Base, Get, Set)                      \
    class Name : public Detail::MaterialSlotValue<Base<Engine::Renderer>> {        \
    public:                                                                         \
        ValueType Value() override { return Get; }                                  \
        void Value(ValueType value) override { Set; }                               \
        RTTR_ENABLE(Detail::MaterialSlotValue<Base<Engine::Renderer>>)              \
    };
VEKO_MIREL_MATERIAL_SLOT_TWEENER(TweenMaterialPropertyAlpha, TweenValueFloat, Cached().GetColor().A,
                                 auto& data = Cached(); auto c = data.GetColor(); c.A = value; data.SetColor(c))
VEKO_MIREL_MATERIAL_SLOT_TWEENER(TweenMaterialPropertyColor, TweenValueColor, Cached().GetColor(),
                                 Cached().SetColor(value))
VEKO_MIREL_MATERIAL_SLOT_TWEENER(TweenMaterialPropertyFloat, TweenValueFloat, Cached().GetFloat(),
                                 Cached().SetFloat(value))
VEKO_MIREL_MATERIAL_SLOT_TWEENER(TweenMaterialPropertyVector4, TweenValueVector4, Cached().GetVector(),
                                 Cached().SetVector(value))
#undef VEKO_MIREL_MATERIAL_SLOT_TWEENER

// Texture scale x, y and offset x, y as one vector; by default a scroll by one repeat.
class TweenMaterialPropertyTexture : public Detail::MaterialSlotValue<TweenValueVector4<Engine::Renderer>> {
public:
    Engine::Vector4 Value() override { return Cached().GetVector(); }
    void Value(Engine::Vector4 value) override { Cached().SetVector(value); }
    void Reset() override {
        MaterialSlotValue::Reset();
        From = Engine::Vector4(1, 1, 0, 0);
        To = Engine::Vector4(1, 1, 1, 1);
    }
    RTTR_ENABLE(Detail::MaterialSlotValue<TweenValueVector4<Engine::Renderer>>)
};

// The target material becomes the blend of Start and End at the factor.
class TweenMaterial : public Detail::MaterialBlend<TweenValueFloat<Engine::Material>> {
public:
    using MaterialBlend::Value;
    void Value(float value) override { Blend(*Target, value); }
    RTTR_ENABLE(Detail::MaterialBlend<TweenValueFloat<Engine::Material>>)
};

// The renderer's instance material at MaterialIndex becomes the blend; -1 (after Reset) fails.
class TweenMaterialProperties : public Detail::MaterialBlend<TweenValueFloat<Engine::Renderer>> {
public:
    int32_t MaterialIndex = -1;
    using MaterialBlend::Value;
    void Value(float value) override;
    void Reset() override {
        MaterialBlend::Reset();
        MaterialIndex = -1;
    }
    TweenMaterialProperties& SetMaterialIndex(int32_t materialIndex) {
        MaterialIndex = materialIndex;
        return *this;
    }
    RTTR_ENABLE(Detail::MaterialBlend<TweenValueFloat<Engine::Renderer>>)
};

}  // namespace Veko::Mirel
