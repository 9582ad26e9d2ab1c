/*
 * Each factory hands the text, the values and the duration to Swoop::Play, with the tweener class
 * as template argument choosing what is animated. Most come in pairs, one taking only the end
 * value and one taking both ends. Settings that do not fit those arguments, such as a gradient, a
 * number format or the rich text flag, are written to the tweener Play returns. The
 * TMP_TextExtension templates add no behaviour of their own; they pass their arguments to these
 * factories and return the same tweener type.
 */
#pragma once
// The text-mesh add-on's facade: one call makes a pooled, playing tween of a text-mesh text, and
// TMP_TextExtension offers the same factories named Tween... with the text first. Extra steps
// run right after the play, before the first tick.
#include <memory>

#include "platform/math/gradient.h"
#include "tween/facade/swoop.h"
#include "tween/text/tween_tmp_text.h"

namespace Veko::Mirel::SwoopTMP {

using TextRef = Engine::Ref<Engine::MeshText>;

// No start value is passed; the overload below is chosen when the caller gives one.
inline std::shared_ptr<TweenTMPTextAlpha> Alpha(const TextRef& t, float to, float duration) {
    return Swoop::Play<TweenTMPTextAlpha>(t, to, duration);
}
// The three floats are from, to and duration in that order, and a swapped pair still compiles.
// Alpha(t, 0, 1, 0.5f) goes from 0 to 1 in half a second.
inline std::shared_ptr<TweenTMPTextAlpha> Alpha(const TextRef& t, float from, float to, float duration) {
    return Swoop::Play<TweenTMPTextAlpha>(t, from, to, duration);
}
inline std::shared_ptr<TweenTMPTextCharacterSpacing> CharacterSpacing(const TextRef& t, float to, float duration) {
    return Swoop::Play<TweenTMPTextCharacterSpacing>(t, to, duration);
}
inline std::shared_ptr<TweenTMPTextCharacterSpacing> CharacterSpacing(const TextRef& t, float from, float to, float duration) {
    return Swoop::Play<TweenTMPTextCharacterSpacing>(t, from, to, duration);
}
// Shares its argument count with the gradient overload; the type of the second argument decides
// between them.
inline std::shared_ptr<TweenTMPTextColor> Color(const TextRef& t, Engine::Color to, float duration) {
    return Swoop::Play<TweenTMPTextColor>(t, to, duration);
}
inline std::shared_ptr<TweenTMPTextColor> Color(const TextRef& t, Engine::Color from, Engine::Color to, float duration) {
    return Swoop::Play<TweenTMPTextColor>(t, from, to, duration);
}
// The colour at factor f is the gradient's at f, whatever the text shows.
inline std::shared_ptr<TweenTMPTextColor> Color(const TextRef& t, std::shared_ptr<Engine::Gradient> gradient, float duration) {
    // Only the duration goes in, since the gradient supplies the colours and there are no end
    // values to give.
    auto tweener = Swoop::Play<TweenTMPTextColor>(t, duration);
    // Both this and the next call are needed: the mode selects the gradient as the source, and
    // SetGradient provides it.
    tweener->SetColorMode(ColorMode::Gradient);
    // The pointer is moved, not the gradient, so a caller who kept a copy of the pointer still
    // shares the same object.
    tweener->SetGradient(std::move(gradient));
    return tweener;
}
// richText has no default, here or in the other factories that take it, so the caller must choose
// each time.
inline std::shared_ptr<TweenTMPTextContent> TextContent(const TextRef& t, const Engine::String& to, float duration, bool richText) {
    auto tweener = Swoop::Play<TweenTMPTextContent>(t, to, duration);
    tweener->SetRichText(richText);
    return tweener;
}
inline std::shared_ptr<TweenTMPTextContent> TextContent(const TextRef& t, const Engine::String& from, const Engine::String& to,
                                                        float duration, bool richText) {
    // Both strings go to Play, while the flag follows on the returned tweener, as in the shorter
    // overload.
    auto tweener = Swoop::Play<TweenTMPTextContent>(t, from, to, duration);
    tweener->SetRichText(richText);
    return tweener;
}
inline std::shared_ptr<TweenTMPTextFontSize> FontSize(const TextRef& t, float to, float duration) {
    return Swoop::Play<TweenTMPTextFontSize>(t, to, duration);
}
inline std::shared_ptr<TweenTMPTextFontSize> FontSize(const TextRef& t, float from, float to, float duration) {
    return Swoop::Play<TweenTMPTextFontSize>(t, from, to, duration);
}
// The format stands before the numbers in the signature, yet it is applied last, because Play is
// given only the text, the values and the duration.
inline std::shared_ptr<TweenTMPTextFormatNumber> FormatNumber(const TextRef& t, const Engine::String& formatText, float to,
                                                              float duration) {
    auto tweener = Swoop::Play<TweenTMPTextFormatNumber>(t, to, duration);
    tweener->Format = formatText;
    return tweener;
}
inline std::shared_ptr<TweenTMPTextFormatNumber> FormatNumber(const TextRef& t, const Engine::String& formatText, float from, float to,
                                                              float duration) {
    // Counts between two numbers; the format affects only how they are written, so it is set apart
    // from them.
    auto tweener = Swoop::Play<TweenTMPTextFormatNumber>(t, from, to, duration);
    tweener->Format = formatText;
    return tweener;
}
inline std::shared_ptr<TweenTMPTextLineSpacing> LineSpacing(const TextRef& t, float to, float duration) {
    return Swoop::Play<TweenTMPTextLineSpacing>(t, to, duration);
}
inline std::shared_ptr<TweenTMPTextLineSpacing> LineSpacing(const TextRef& t, float from, float to, float duration) {
    return Swoop::Play<TweenTMPTextLineSpacing>(t, from, to, duration);
}
inline std::shared_ptr<TweenTMPTextParagraphSpacing> ParagraphSpacing(const TextRef& t, float to, float duration) {
    return Swoop::Play<TweenTMPTextParagraphSpacing>(t, to, duration);
}
inline std::shared_ptr<TweenTMPTextParagraphSpacing> ParagraphSpacing(const TextRef& t, float from, float to, float duration) {
    return Swoop::Play<TweenTMPTextParagraphSpacing>(t, from, to, duration);
}
// The end value is a float, not a string as in TextContent, so this factory is given no text to
// show.
inline std::shared_ptr<TweenTMPTextTyper> TextTyper(const TextRef& t, float to, float duration, bool richText) {
    auto tweener = Swoop::Play<TweenTMPTextTyper>(t, to, duration);
    // RichText is a plain field on this class, whereas TextContent goes through SetRichText.
    tweener->RichText = richText;
    return tweener;
}
inline std::shared_ptr<TweenTMPTextTyper> TextTyper(const TextRef& t, float from, float to, float duration, bool richText) {
    auto tweener = Swoop::Play<TweenTMPTextTyper>(t, from, to, duration);
    tweener->RichText = richText;
    return tweener;
}
// Nothing remains to be set after the play, so the tweener is returned directly, as in the other
// spacing factories.
inline std::shared_ptr<TweenTMPTextWordSpacing> WordSpacing(const TextRef& t, float to, float duration) {
    return Swoop::Play<TweenTMPTextWordSpacing>(t, to, duration);
}
inline std::shared_ptr<TweenTMPTextWordSpacing> WordSpacing(const TextRef& t, float from, float to, float duration) {
    return Swoop::Play<TweenTMPTextWordSpacing>(t, from, to, duration);
}

}  // namespace Veko::Mirel::SwoopTMP

namespace Veko::Mirel::TMP_TextExtension {

// Each forwards to the SwoopTMP factory of the same name and shape.
#define VEKO_TMP_FORWARD(Name)                                                             \
    template <class... Args>                                                               \
    auto Tween##Name(const SwoopTMP::TextRef& text, Args&&... args) {                      \
        return SwoopTMP::Name(text, std::forward<Args>(args)...);                          \
    }
// The macro pastes the name, giving TweenAlpha, and normal overload resolution picks the factory:
// TweenAlpha(text, 0.0f, 1.0f, 0.5f) reaches the version with a start value. A new overload of a
// listed factory is covered at once, while a factory with a new name needs its own line here. As
// the arguments are deduced, a bare braced list is not accepted.
VEKO_TMP_FORWARD(Alpha)
VEKO_TMP_FORWARD(CharacterSpacing)
VEKO_TMP_FORWARD(Color)
VEKO_TMP_FORWARD(TextContent)
VEKO_TMP_FORWARD(FontSize)
VEKO_TMP_FORWARD(FormatNumber)
VEKO_TMP_FORWARD(LineSpacing)
VEKO_TMP_FORWARD(ParagraphSpacing)
VEKO_TMP_FORWARD(TextTyper)
VEKO_TMP_FORWARD(WordSpacing)
#undef VEKO_TMP_FORWARD

}  // namespace Veko::Mirel::TMP_TextExtension
