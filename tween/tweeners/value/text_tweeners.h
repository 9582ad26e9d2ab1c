#pragma once
// The text tweeners that write computed text, shared by every text kind (UI text, text mesh):
// the content typer, the number formatter and the typer of a recorded text. A text kind opts in
// by specialising TextAccess (its text and its rich-text flag).
#include <rttr/rttr_enable.h>

#include <utility>

#include "platform/lang/format.h"
#include "platform/lang/string.h"
#include "tween/engine/tween_value.h"
#include "tween/tweeners/value/string_lerp_util.h"

namespace Veko::Mirel::Detail {

template <class TText>
struct TextAccess;

// The string base types the start text out and the end text in; RichText follows the text's flag.
template <class TText>
class TextContent : public TweenValueString<TText> {
public:
    bool ShowRichText() const override { return false; }
    void PreSample() override {
        TweenValueString<TText>::PreSample();
        this->RichText = TextAccess<TText>::RichText(*this->Target);
    }
    Engine::String Value() override { return TextAccess<TText>::Get(*this->Target); }
    void Value(Engine::String value) override { TextAccess<TText>::Set(*this->Target, std::move(value)); }
    RTTR_ENABLE(TweenValueString<TText>)
};

// Writes Format with the number as argument 0, in the current culture; the format is data for
// our own formatter only. A malformed format is a FormatException at the write.
template <class TText>
class TextFormatNumber : public TweenValueFloat<TText> {
public:
    Engine::String Format = Engine::String("{0:F2}");

    bool SupportSetCurrentValue() const override { return false; }
    TextFormatNumber& SetFormat(Engine::String format) {
        Format = std::move(format);
        return *this;
    }
    void Reset() override {
        TweenValueFloat<TText>::Reset();
        Format = Engine::String("{0:F2}");
    }
    // The number last written, not anything parsed from the text.
    float Value() override { return number_; }
    void Value(float value) override {
        number_ = value;
        TextAccess<TText>::Set(*this->Target, Engine::String::Format(Format, value));
    }
    RTTR_ENABLE(TweenValueFloat<TText>)

private:
    float number_ = 0.0f;
};

// Types RecordText out: a write of v in 0..1 shows the visible prefix for v. The run time never
// records the text around a preview, so a preparation records the target's text while
// RecordText is null; Reset clears it, so a pooled typer types the text of its next target.
template <class TText>
class TextTyper : public TweenValueFloat<TText> {
public:
    bool RichText = true;
    Engine::String RecordText;

    TextTyper& SetRichText(bool richText) {
        RichText = richText;
        return *this;
    }
    void PreSample() override {
        TweenValueFloat<TText>::PreSample();
        if (RecordText.IsNull() && this->Target) RecordText = TextAccess<TText>::Get(*this->Target);
    }
    void RecordObject() override {
        if (this->Target) RecordText = TextAccess<TText>::Get(*this->Target);
    }
    void RestoreObject() override {
        if (this->Target) TextAccess<TText>::Set(*this->Target, RecordText);
    }
    void Reset() override {
        TweenValueFloat<TText>::Reset();
        RichText = true;
        RecordText = Engine::String();
        this->From = 0.0f;
        this->To = 1.0f;
    }
    // The fraction last written.
    float Value() override { return fraction_; }
    // Without a recorded text the write is StringLerpUtil's ArgumentNullException.
    void Value(float value) override {
        const float v = Clamp01(value);
        fraction_ = v;
        TextAccess<TText>::Set(*this->Target, StringLerpUtil::Lerp(RecordText, v, RichText));
    }
    RTTR_ENABLE(TweenValueFloat<TText>)

private:
    float fraction_ = 0.0f;
};

}  // namespace Veko::Mirel::Detail
