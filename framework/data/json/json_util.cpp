/*
 * Wraps JSON mapping so that an exception is logged and a fallback returned, and reshapes JSON
 * text without parsing it. Format and MergeOneLine walk the characters and count quotes: an odd
 * count means the position is inside a string, an even one outside.
 */
#include "framework/data/json/json_util.h"

#include <string>

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::Data::Json {
using Engine::String;

rttr::variant JsonUtil::ToObject(const rttr::type& type, const String& jsonString, const rttr::variant& defaultObj) {
    try {
        return JsonMapper::ToObject(type, jsonString);
    } catch (...) {
        LogFailure(std::current_exception());
        return defaultObj;
    }
}

// Rethrowing is how the type behind an exception_ptr is recovered. The last handler takes types
// outside both hierarchies, so nothing thrown by the mapper passes through here unlogged.
void JsonUtil::LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::Exception& e) {
        Engine::Log::Error(String(e.TypeName()) + String(": ") + e.Message());
    } catch (const std::exception& e) {
        Engine::Log::Error(String(e.what()));
    } catch (...) {
        Engine::Log::Error(String("Unknown error while mapping JSON"));
    }
}

namespace {
// A quote counts unless a backslash stands right before it.
bool CountsAsQuote(const std::u16string& text, std::size_t i) {
    return text[i] == u'"' && (i == 0 || text[i - 1] != u'\\');
}
}  // namespace

String JsonUtil::Format(const String& jsonString) {
    if (jsonString.IsNull()) return jsonString;
    std::u16string text(jsonString.View());
    std::u16string indent;
    std::size_t quotes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (CountsAsQuote(text, i)) ++quotes;
        if (quotes % 2 == 1 && c == u'"' && i != 0) {
            if (text[i - 1] == u'{') {
                indent.push_back(u'\t');
                const std::u16string insert = u"\n" + indent;
                text.insert(i, insert);
                // Moves i back onto the same quote, now shifted right, so it is not counted twice.
                // For {"a":1} the result is a brace, a line feed, a tab, "a":1, a line feed and
                // the closing brace.
                i += insert.size();
            }
            if (text[i - 1] == u',') {
                const std::u16string insert = u"\n" + indent;
                text.insert(i, insert);
                i += insert.size();
            }
        } else if (quotes % 2 == 0 && c == u'}' && !indent.empty()) {
            indent.pop_back();
            const std::u16string insert = u"\n" + indent;
            text.insert(i, insert);
            i += insert.size();
        }
    }
    return String(std::move(text));
}

String JsonUtil::MergeOneLine(const String& jsonString) {
    if (jsonString.IsNull()) return jsonString;
    const std::u16string& text = jsonString.Utf16();
    std::u16string out;
    out.reserve(text.size());
    std::size_t quotes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (CountsAsQuote(text, i)) ++quotes;
        // Inside a string the count is odd, so its spaces are kept.
        if (quotes % 2 == 0 && (c == u'\n' || c == u'\r' || c == u'\t' || c == u' ')) continue;
        out.push_back(c);
    }
    return String(std::move(out));
}

}  // namespace Veko::Data::Json
