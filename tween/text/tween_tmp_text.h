#pragma once
// The text-mesh add-on's tweeners of one text property each. Values are read from and written to
// the text on every call; the number formatter and the typer keep what they last wrote.
#include <cstdint>
#include <utility>

#include "platform/lang/string.h"
#include "platform/text/mesh_text.h"
#include "tween/engine/tween_value.h"
#include "tween/tweeners/member_tweeners.h"
#include "tween/tweeners/value/text_tweeners.h"

namespace Veko::Mirel {

// A float property of the text through its getter and setter.
template <float (Engine::MeshText::*Get)() const noexcept, void (Engine::MeshText::*Set)(float)>
class TweenTMPTextFloatProperty : public TweenValueFloat<Engine::MeshText> {
public:
    float Value() override { return ((*this->Target).*Get)(); }
    void Value(float value) override { ((*this->Target).*Set)(value); }
    RTTR_ENABLE(TweenValueFloat<Engine::MeshText>)
};

// The colour with alpha replaced; red, green and blue kept.
VEKO_MIREL_PART_TWEENER(TweenTMPTextAlpha, Engine::MeshText, Color, A)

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

VEKO_MIREL_MEMBER_TWEENER(TweenTMPTextColor, TweenValueColor, Engine::MeshText, Color)

namespace Detail {
template <>
struct TextAccess<Engine::MeshText> {
    static Engine::String Get(const Engine::MeshText& text) { return text.Text(); }
    static void Set(Engine::MeshText& text, Engine::String value) { text.Text(std::move(value)); }
    static bool RichText(const Engine::MeshText& text) { return text.RichText(); }
};
}  // namespace Detail

class TweenTMPTextContent : public Detail::TextContent<Engine::MeshText> {
    RTTR_ENABLE(Detail::TextContent<Engine::MeshText>)
};
class TweenTMPTextFormatNumber : public Detail::TextFormatNumber<Engine::MeshText> {
    RTTR_ENABLE(Detail::TextFormatNumber<Engine::MeshText>)
};
class TweenTMPTextTyper : public Detail::TextTyper<Engine::MeshText> {
    RTTR_ENABLE(Detail::TextTyper<Engine::MeshText>)
};

}  // namespace Veko::Mirel
