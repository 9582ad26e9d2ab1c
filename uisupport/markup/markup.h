#pragma once
// Rich-text tags for UI texts and text-mesh texts: an adapter puts a pair of marks around a text
// or stands alone as a single mark; UMarkup holds the presets and the builders of parameterised
// tags, and applies a list of adapters to a text. Any thread may build markup.
#include <rttr/variant.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/string.h"
#include "platform/math/color.h"

namespace Veko::Markup {

enum class SizeFormat : int32_t { Pixels = 0, FontUnits = 1, Percentages = 2 };

class MarkupAdapter {
public:
    explicit MarkupAdapter(Engine::String singleMark) : singleMark_(std::move(singleMark)) {}
    MarkupAdapter(Engine::String leftMark, Engine::String rightMark)
        : leftMark_(std::move(leftMark)), rightMark_(std::move(rightMark)) {}
    virtual ~MarkupAdapter() = default;

    const Engine::String& LeftMark() const noexcept { return leftMark_; }
    const Engine::String& RightMark() const noexcept { return rightMark_; }
    const Engine::String& SingleMark() const noexcept { return singleMark_; }

    // The single mark alone when it is set (not null, not empty); else the marks around the text.
    // A null part adds nothing.
    virtual Engine::String ToString(const Engine::String& str) const;

private:
    Engine::String leftMark_, rightMark_, singleMark_;
};

using MarkupPtr = std::shared_ptr<const MarkupAdapter>;

class UMarkup {
public:
    using String = Engine::String;

    // ---- presets (made once, on first use) ----
    static const MarkupPtr& Red();
    static const MarkupPtr& Green();
    static const MarkupPtr& Blue();
    static const MarkupPtr& White();
    static const MarkupPtr& Black();
    static const MarkupPtr& Yellow();
    static const MarkupPtr& Cyan();
    static const MarkupPtr& Magenta();
    static const MarkupPtr& Gray();
    static const MarkupPtr& Clear();
    static const MarkupPtr& Bold();
    static const MarkupPtr& Italic();
    static const MarkupPtr& AlignLeft();
    static const MarkupPtr& AlignCenter();
    static const MarkupPtr& AlignRight();
    static const MarkupPtr& Lowercase();
    static const MarkupPtr& Uppercase();
    static const MarkupPtr& AllCaps();
    static const MarkupPtr& SmallCaps();
    static const MarkupPtr& Noparse();
    static const MarkupPtr& NoBreakingSpaces();
    static const MarkupPtr& PageBreak();
    static const MarkupPtr& Underline();
    static const MarkupPtr& Strikethrough();
    static const MarkupPtr& Superscript();
    static const MarkupPtr& Subscript();

    // ---- builders of pairs (numbers inside tags are written in the invariant culture) ----
    static MarkupPtr Color(const Engine::Color& color);
    static MarkupPtr Size(int32_t size);  // a size below 1 is written as 1
    static MarkupPtr Size(int32_t size, SizeFormat format);
    static MarkupPtr Material(int32_t index);  // a negative index is written as 0
    static MarkupPtr Quad(int32_t materialIndex, int32_t size, float x, float y, float width, float height);
    static MarkupPtr Quad(const String& name, int32_t size, float x, float y, float width, float height);
    static MarkupPtr Alpha(float alpha);  // clamped to 0..1
    static MarkupPtr CharacterSpace(float size, SizeFormat format);
    static MarkupPtr Indentation(float size, SizeFormat format);
    static MarkupPtr Font(const String& fontAssetName);
    static MarkupPtr LineHeight(int32_t percentages);
    static MarkupPtr LineIndentation(float size, SizeFormat format);
    static MarkupPtr Link(const String& id);
    static MarkupPtr Margin(float size, SizeFormat format);
    static MarkupPtr Mark(const Engine::Color& color);
    static MarkupPtr MonoSpace(float size, SizeFormat format);
    static MarkupPtr Style(const String& style);
    static MarkupPtr Width(int32_t size, SizeFormat format);

    // ---- builders of single marks ----
    static MarkupPtr HorizontalPosition(int32_t size, SizeFormat format);
    static MarkupPtr HorizontalSpace(int32_t size, SizeFormat format);
    static MarkupPtr VerticalOffset(int32_t size, SizeFormat format);
    static MarkupPtr Sprite(const String& assetName, const String& spriteName);
    static MarkupPtr Sprite(const String& assetName, int32_t index);
    static MarkupPtr Sprite(const String& spriteName);
    static MarkupPtr Sprite(int32_t index);
    static MarkupPtr Sprite(const String& assetName, const String& spriteName, const Engine::Color& color);
    static MarkupPtr Sprite(const String& assetName, int32_t index, const Engine::Color& color);
    static MarkupPtr Sprite(const String& spriteName, const Engine::Color& color);
    static MarkupPtr Sprite(int32_t index, const Engine::Color& color);

    // The adapters applied in order, the first innermost; no adapters give str back.
    static String Create(const String& str, std::span<const MarkupPtr> markups);
    static String Create(const String& str, std::initializer_list<MarkupPtr> markups) {
        return Create(str, std::span<const MarkupPtr>(markups.begin(), markups.size()));
    }
    // "#" and red, green, blue, alpha as the integer part of component x 255 (truncated, not
    // clamped) in lower-case hexadecimal of at least two digits.
    static String ColorToMarkup(const Engine::Color& color);
    static String GetSizeUnit(SizeFormat format);
    // The default texts of the arguments joined, numbers in the current culture; null adds nothing.
    static String BuildStr(std::initializer_list<rttr::variant> args);
    static String Size(const String& str, int32_t size);
};

class MarkupExtension {
public:
    using String = Engine::String;

    static String ToMarkup(const String& str, std::span<const MarkupPtr> markups) {
        return UMarkup::Create(str, markups);
    }
    static String ToMarkup(const String& str, std::initializer_list<MarkupPtr> markups) {
        return UMarkup::Create(str, markups);
    }
    static String ToMarkup(const String& str, const Engine::Color& color) {
        return UMarkup::Create(str, {UMarkup::Color(color)});
    }
    // Any other value through its default text; texts (literals too) take the forms above.
    template <typename T>
        requires(!std::is_convertible_v<const T&, String>)
    static String ToMarkup(const T& obj, std::initializer_list<MarkupPtr> markups) {
        return UMarkup::Create(TextOf(obj), markups);
    }
    template <typename T>
        requires(!std::is_convertible_v<const T&, String>)
    static String ToMarkup(const T& obj, const Engine::Color& color) {
        return ToMarkup(TextOf(obj), color);
    }
    static String Color(const String& str, const Engine::Color& color) { return ToMarkup(str, color); }
    static String Bold(const String& str) { return ToMarkup(str, {UMarkup::Bold()}); }
    static String Italic(const String& str) { return ToMarkup(str, {UMarkup::Italic()}); }

private:
    template <typename T>
    static String TextOf(const T& obj) {
        if constexpr (std::is_same_v<T, rttr::variant>) return UMarkup::BuildStr({obj});
        else return UMarkup::BuildStr({rttr::variant(obj)});
    }
};

}  // namespace Veko::Markup
