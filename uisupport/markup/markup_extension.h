#pragma once
// The common markup cases as operations on texts and on boxed values.
#include <concepts>
#include <initializer_list>
#include <span>
#include <type_traits>

#include <rttr/variant.h>

#include "platform/lang/boxed.h"
#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "uisupport/markup/umarkup.h"

namespace Veko::Markup {

namespace Detail {
// A value for the object forms: anything that is not a text (so "literals" pick the text forms).
template <typename T>
concept MarkupObject = !std::convertible_to<const T&, Engine::String>;

// The object's default text under the current culture; null is a NullReferenceException, as
// asking null for its text is.
Engine::String ObjectText(const rttr::variant& obj);

template <MarkupObject T>
Engine::String ObjectText(const T& obj) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, rttr::variant>) return ObjectText(static_cast<const rttr::variant&>(obj));
    else return ObjectText(Engine::Boxed::Box(obj));
}
}  // namespace Detail

class MarkupExtension {
public:
    MarkupExtension() = delete;

    static Engine::String ToMarkup(const Engine::String& str, std::span<const MarkupAdapterPtr> markups) {
        return UMarkup::Create(str, markups);
    }
    static Engine::String ToMarkup(const Engine::String& str, std::initializer_list<MarkupAdapterPtr> markups) {
        return UMarkup::Create(str, markups);
    }
    static Engine::String ToMarkup(const Engine::String& str, Engine::Color colour) {
        return UMarkup::Create(str, {UMarkup::Color(colour)});
    }

    // Boxed values (an rttr::variant, or any value that is not a text, boxed here).
    template <Detail::MarkupObject T>
    static Engine::String ToMarkup(const T& obj, std::span<const MarkupAdapterPtr> markups) {
        return UMarkup::Create(Detail::ObjectText(obj), markups);
    }
    template <Detail::MarkupObject T>
    static Engine::String ToMarkup(const T& obj, std::initializer_list<MarkupAdapterPtr> markups) {
        return UMarkup::Create(Detail::ObjectText(obj), markups);
    }
    template <Detail::MarkupObject T>
    static Engine::String ToMarkup(const T& obj, Engine::Color colour) {
        return ToMarkup(Detail::ObjectText(obj), colour);
    }

    static Engine::String Color(const Engine::String& str, Engine::Color colour) { return ToMarkup(str, colour); }
    static Engine::String Bold(const Engine::String& str) { return ToMarkup(str, {UMarkup::Bold()}); }
    static Engine::String Italic(const Engine::String& str) { return ToMarkup(str, {UMarkup::Italic()}); }
};

}  // namespace Veko::Markup
