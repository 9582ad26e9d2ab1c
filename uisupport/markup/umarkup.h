#pragma once
// Ready-made rich-text tags, builders of parameterised ones, and Create, which wraps a text in a
// list of tags. Any thread may build markup: the shared builders each take their own lock and
// the presets never change once made.
//
// Numbers inside tags are written in the invariant culture ("<cspace=0.5em>" under any culture);
// BuildStr itself writes them under the current culture.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <rttr/variant.h>

#include "platform/lang/format.h"
#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "uisupport/markup/markup_adapter.h"
#include "uisupport/markup/shared_builder.h"
#include "uisupport/markup/size_format.h"

namespace Veko::Markup {

class UMarkup {
public:
    UMarkup() = delete;

    // -- preset colours: <color=#rrggbbaa> ... </color>
    static const MarkupAdapterPtr& Red();
    static const MarkupAdapterPtr& Green();
    static const MarkupAdapterPtr& Blue();
    static const MarkupAdapterPtr& White();
    static const MarkupAdapterPtr& Black();
    static const MarkupAdapterPtr& Yellow();
    static const MarkupAdapterPtr& Cyan();
    static const MarkupAdapterPtr& Magenta();
    static const MarkupAdapterPtr& Gray();
    static const MarkupAdapterPtr& Clear();

    // -- preset pairs
    static const MarkupAdapterPtr& Bold();
    static const MarkupAdapterPtr& Italic();
    static const MarkupAdapterPtr& AlignLeft();
    static const MarkupAdapterPtr& AlignCenter();
    static const MarkupAdapterPtr& AlignRight();
    static const MarkupAdapterPtr& Lowercase();
    static const MarkupAdapterPtr& Uppercase();
    static const MarkupAdapterPtr& AllCaps();
    static const MarkupAdapterPtr& SmallCaps();
    static const MarkupAdapterPtr& Noparse();
    static const MarkupAdapterPtr& NoBreakingSpaces();
    static const MarkupAdapterPtr& PageBreak();
    static const MarkupAdapterPtr& Underline();
    static const MarkupAdapterPtr& Strikethrough();
    static const MarkupAdapterPtr& Superscript();
    static const MarkupAdapterPtr& Subscript();

    // -- builders of pairs
    static MarkupAdapterPtr Color(Engine::Color colour);
    // A size below 1 is written as 1.
    static MarkupAdapterPtr Size(int32_t size);
    static MarkupAdapterPtr Size(int32_t size, SizeFormat format);
    // A negative index is written as 0.
    static MarkupAdapterPtr Material(int32_t index);
    // A negative material index is written as 0.
    static MarkupAdapterPtr Quad(int32_t materialIndex, int32_t size, float x, float y, float width, float height);
    // A negative size is written as 0.
    static MarkupAdapterPtr Quad(const Engine::String& name, int32_t size, float x, float y, float width, float height);
    // Alpha is clamped to 0..1 and written as two hexadecimal digits.
    static MarkupAdapterPtr Alpha(float alpha);
    static MarkupAdapterPtr CharacterSpace(float size, SizeFormat format);
    static MarkupAdapterPtr Indentation(float size, SizeFormat format);
    static MarkupAdapterPtr Font(const Engine::String& fontAssetName);
    static MarkupAdapterPtr LineHeight(int32_t percentages);
    static MarkupAdapterPtr LineIndentation(float size, SizeFormat format);
    static MarkupAdapterPtr Link(const Engine::String& id);
    static MarkupAdapterPtr Margin(float size, SizeFormat format);
    static MarkupAdapterPtr Mark(Engine::Color colour);
    static MarkupAdapterPtr MonoSpace(float size, SizeFormat format);
    static MarkupAdapterPtr Style(const Engine::String& style);
    static MarkupAdapterPtr Width(int32_t size, SizeFormat format);

    // -- builders of single marks
    static MarkupAdapterPtr HorizontalPosition(int32_t size, SizeFormat format);
    static MarkupAdapterPtr HorizontalSpace(int32_t size, SizeFormat format);
    static MarkupAdapterPtr VerticalOffset(int32_t size, SizeFormat format);
    static MarkupAdapterPtr Sprite(const Engine::String& assetName, const Engine::String& spriteName);
    static MarkupAdapterPtr Sprite(const Engine::String& assetName, int32_t index);
    static MarkupAdapterPtr Sprite(const Engine::String& spriteName);
    static MarkupAdapterPtr Sprite(int32_t index);
    static MarkupAdapterPtr Sprite(const Engine::String& assetName, const Engine::String& spriteName, Engine::Color colour);
    static MarkupAdapterPtr Sprite(const Engine::String& assetName, int32_t index, Engine::Color colour);
    static MarkupAdapterPtr Sprite(const Engine::String& spriteName, Engine::Color colour);
    static MarkupAdapterPtr Sprite(int32_t index, Engine::Color colour);

    // Applies the adapters in order, the first innermost; none gives str unchanged.
    // A null adapter is an ArgumentNullException.
    static Engine::String Create(const Engine::String& str, std::span<const MarkupAdapterPtr> markups);
    static Engine::String Create(const Engine::String& str, std::initializer_list<MarkupAdapterPtr> markups) {
        return Create(str, std::span<const MarkupAdapterPtr>(markups.begin(), markups.size()));
    }
    // Create(str, [Size(size)]).
    static Engine::String Size(const Engine::String& str, int32_t size);

    // "#rrggbbaa": each component times 255, truncated towards zero and not clamped, as "x2"
    // (a component above 1 gives more digits; a negative one eight digits of two's complement).
    static Engine::String ColorToMarkup(Engine::Color colour);
    // "", "em" or "%"; a value outside the enumeration gives "".
    static Engine::String GetSizeUnit(SizeFormat format);

    // The elements' default texts under the current culture, joined; a null element adds nothing.
    static Engine::String BuildStr(const std::vector<rttr::variant>& args);
    template <typename... Args>
    static Engine::String BuildStr(const Args&... args) {
        // The texts are made before the builder's lock is taken: an argument whose text form
        // builds markup itself must not wait on it.
        if constexpr (sizeof...(Args) == 0) {
            return StringBuilder().Join({});
        } else {
            const Engine::String texts[] = {Engine::String::Format("{0}", args)...};
            return StringBuilder().JoinRange(texts);
        }
    }

    // The shared builders of tag texts and colour texts, each made on first use.
    static SharedBuilder& StringBuilder();
    static SharedBuilder& ColorBuilder();
};

}  // namespace Veko::Markup
