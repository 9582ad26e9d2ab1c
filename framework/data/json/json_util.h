#pragma once
// Mapping that never throws: failures go to the engine's error log and the caller's fallback
// comes back. Also a text-only pretty-printer and its inverse.
#include <exception>

#include "framework/data/json/json_mapper.h"
#include "platform/lang/string.h"

namespace Veko::Data::Json {

class JsonUtil {
public:
    JsonUtil() = delete;

    template <typename T>
    static T ToObject(const Engine::String& jsonString, T defaultObj = T()) {
        try {
            return JsonMapper::ToObject<T>(jsonString);
        } catch (...) {
            LogFailure(std::current_exception());
            return defaultObj;
        }
    }
    static rttr::variant ToObject(const rttr::type& type, const Engine::String& jsonString,
                                  const rttr::variant& defaultObj = rttr::variant());

    // Compact text, tab-formatted by Format when `format` is set.
    template <typename T>
    static Engine::String ToJson(const T& obj, bool format = false, const Engine::String& defaultJson = Engine::String()) {
        try {
            Engine::String json = JsonMapper::ToJson(obj, false);
            return format ? Format(json) : json;
        } catch (...) {
            LogFailure(std::current_exception());
            return defaultJson;
        }
    }

    // Inserts a line feed and tabs before each member of an object and before each closing
    // brace; nothing is removed, arrays of numbers stay on one line. Any text is accepted.
    static Engine::String Format(const Engine::String& jsonString);
    // Removes line feeds, carriage returns, tabs and spaces outside strings.
    static Engine::String MergeOneLine(const Engine::String& jsonString);

private:
    static void LogFailure(const std::exception_ptr& error);
};

}  // namespace Veko::Data::Json
