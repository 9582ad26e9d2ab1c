#pragma once
// The text-mesh add-on's tweeners of one text property each. Values are read from and written to
// the text on every call; the number formatter and the typer keep what they last wrote.
#include <cstdint>

#include "platform/lang/string.h"
#include "platform/text/mesh_text.h"
#include "tween/engine/tween_value.h"

namespace Veko::Mirel {

// A float property of the text through its getter and setter.
template <float (Engine::MeshText::*Get)() const noexcept, void (Engine::MeshText::*Set)(float)>
class TweenTMPTextFloatProperty : public TweenValueFloat<Engine::MeshText> {
public:
    float Value() override { return ((*this->Target).*Get)(); }
    void Value(float value) override { ((*this->Target).*Set)(value); }
    RTTR_ENABLE(TweenValueFloat<Engine::MeshText>)
};

class TweenTMPTextAlpha : public TweenValueFloat<Engine::MeshText> {
public:
    float Value() override;
    // The colour with alpha replaced; red, green and blue kept.
    void Value(float value) override;
    RTTR_ENABLE(TweenValueFloat<Engine::MeshText>)
};

class TweenTMPTextCharacterSpacing
    : public TweenTMPTextFloatProperty<&Engine::MeshText::CharacterSpacing, &Engine::MeshText::CharacterSpacing> {
    RTTR_ENABLE(TweenTMPTextFloatProperty<&Engine::MeshText::CharacterSpacing, &Engine::MeshText::CharacterSpacing>)
};
class TweenTMPTextFontSize : public TweenTMPTextFloatProperty<&Engine::MeshText::FontSize, &Engine::MeshText::FontSize> {
    RTTR_ENABLE(TweenTMPTextFloatProperty<&Engine::MeshText::FontSize, &Engine::MeshText::FontSize>)
};
class TweenTMPTextLineSpacing : public TweenTMPTextFloatProperty<&Engine::MeshText::LineSpacing, &Engine::MeshText::LineSpacing> {
    RTTR_ENABLE(TweenTMPTextFloatProperty<&Engine::MeshText::LineSpacing, &Engine::MeshText::LineSpacing>)
};
class TweenTMPTextParagraphSpacing
    : public TweenTMPTextFloatProperty<&Engine::MeshText::ParagraphSpacing, &Engine::MeshText::ParagraphSpacing> {
    RTTR_ENABLE(TweenTMPTextFloatProperty<&Engine::MeshText::ParagraphSpacing, &Engine::MeshText::ParagraphSpacing>)
};
class TweenTMPTextWordSpacing : public TweenTMPTextFloatProperty<&Engine::MeshText::WordSpacing, &Engine::MeshText::WordSpacing> {
    RTTR_ENABLE(TweenTMPTextFloatProperty<&Engine::MeshText::WordSpacing, &Engine::MeshText::WordSpacing>)
};

class TweenTMPTextColor : public TweenValueColor<Engine::MeshText> {
public:
    Engine::Color Value() override;
    void Value(Engine::Color value) override;
    RTTR_ENABLE(TweenValueColor<Engine::MeshText>)
};

class TweenTMPTextContent : public TweenValueString<Engine::MeshText> {
public:
    bool ShowRichText() const override { return false; }
    // Takes RichText from the text at every preparation.
    void PreSample() override;
    Engine::String Value() override;
    void Value(Engine::String value) override;
    RTTR_ENABLE(TweenValueString<Engine::MeshText>)
};

class TweenTMPTextFormatNumber : public TweenValueFloat<Engine::MeshText> {
public:
    Engine::String Format = Engine::String("{0:F2}");

    bool SupportSetCurrentValue() const override { return false; }
    TweenTMPTextFormatNumber& SetFormat(Engine::String format) {
        Format = std::move(format);
        return *this;
    }
    void Reset() override;
    // The number last written, not anything parsed from the text.
    float Value() override { return number_; }
    void Value(float value) override;
    RTTR_ENABLE(TweenValueFloat<Engine::MeshText>)

private:
    float number_ = 0.0f;
};

class TweenTMPTextTyper : public TweenValueFloat<Engine::MeshText> {
public:
    bool RichText = true;
    // The full text typed out; recorded from the target at preparation while null.
    Engine::String RecordText;

    TweenTMPTextTyper& SetRichText(bool richText) {
        RichText = richText;
        return *this;
    }
    void PreSample() override;
    void RecordObject() override;
    void RestoreObject() override;
    void Reset() override;
    // The fraction last written.
    float Value() override { return fraction_; }
    void Value(float value) override;
    RTTR_ENABLE(TweenValueFloat<Engine::MeshText>)

private:
    float fraction_ = 0.0f;
};

}  // namespace Veko::Mirel
