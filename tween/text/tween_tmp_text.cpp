#include "tween/text/tween_tmp_text.h"

#include "platform/lang/format.h"
#include "tween/tweeners/value/string_lerp_util.h"

namespace Veko::Mirel {

float TweenTMPTextAlpha::Value() { return Target->Color().A; }
void TweenTMPTextAlpha::Value(float value) {
    Engine::Color c = Target->Color();
    c.A = value;
    Target->Color(c);
}

Engine::Color TweenTMPTextColor::Value() { return Target->Color(); }
void TweenTMPTextColor::Value(Engine::Color value) { Target->Color(value); }

void TweenTMPTextContent::PreSample() {
    TweenValueString<Engine::MeshText>::PreSample();
    RichText = Target->RichText();
}
Engine::String TweenTMPTextContent::Value() { return Target->Text(); }
void TweenTMPTextContent::Value(Engine::String value) { Target->Text(std::move(value)); }

void TweenTMPTextFormatNumber::Reset() {
    TweenValueFloat<Engine::MeshText>::Reset();
    Format = Engine::String("{0:F2}");
}
void TweenTMPTextFormatNumber::Value(float value) {
    number_ = value;
    Target->Text(Engine::String::Format(Format, value));
}

void TweenTMPTextTyper::PreSample() {
    TweenValueFloat<Engine::MeshText>::PreSample();
    // A typer made while the game runs has no recorded text: it types out what the text shows now.
    if (RecordText.IsNull() && Target) RecordText = Target->Text();
}
void TweenTMPTextTyper::RecordObject() {
    if (Target) RecordText = Target->Text();
}
void TweenTMPTextTyper::RestoreObject() {
    if (Target) Target->Text(RecordText);
}
void TweenTMPTextTyper::Reset() {
    TweenValueFloat<Engine::MeshText>::Reset();
    RichText = true;
    RecordText = Engine::String();
    From = 0.0f;
    To = 1.0f;
}
void TweenTMPTextTyper::Value(float value) {
    const float v = Detail::Clamp01(value);
    fraction_ = v;
    Target->Text(StringLerpUtil::Lerp(RecordText, v, RichText));
}

}  // namespace Veko::Mirel
