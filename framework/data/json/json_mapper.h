#pragma once
// Object <-> JSON mapping by the public members of RTTR-registered types.
//
// Members of a record, as Engine::Reflection lists them (registration order; the type's own
// members before inherited ones): first every property (a member registered without
// AsField()), then every field, each group in that order; a JsonIgnoreAttribute member and a
// property named "Item" are left out, a NoGetterAttribute property is read but never written.
// So registering Key on the base and Coin, BoxIndex, ... on the record gives
// {"Key":...,"Coin":...,"BoxIndex":...}.
//
// Lists, dictionaries, optionals and enumerations are described by RegisterType<T>()
// (json_type_adapter.h); the typed entry points below do it for their own T.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "framework/data/json/json_type_adapter.h"
#include "platform/lang/string.h"

namespace Engine {
class TextReader;
}

namespace Veko::Data::Json {

class JsonReader;
class JsonWriter;

using ExporterFunc = std::function<void(const rttr::variant& obj, JsonWriter& writer)>;
template <typename T>
using TypedExporterFunc = std::function<void(const T& obj, JsonWriter& writer)>;
using ImporterFunc = std::function<rttr::variant(const rttr::variant& input)>;
template <typename TJson, typename TValue>
using TypedImporterFunc = std::function<TValue(const TJson& input)>;

class JsonMapper {
public:
    JsonMapper() = default;

    static constexpr int32_t MaxNestingDepth = 100;

    // Compact (or pretty) text of `obj` through the shared, validating writer: only objects,
    // dictionaries, lists and arrays can stand at the top. Null is ArgumentNullException "obj".
    // Callable from any thread.
    static Engine::String ToJson(const rttr::variant& obj, bool pretty = false);
    template <typename T>
    static Engine::String ToJson(const T& obj, bool pretty = false) {
        RegisterType<T>();
        return ToJson(Box(obj), pretty);
    }
    // Writes `obj` at the writer's current position.
    static void ToJson(const rttr::variant& obj, JsonWriter& writer);
    template <typename T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        RegisterType<T>();
        ToJson(Box(obj), writer);
    }

    // One value of `type`: null when the text holds none.
    static rttr::variant ToObject(const rttr::type& type, const Engine::String& json);
    static rttr::variant ToObject(const rttr::type& type, const std::shared_ptr<Engine::TextReader>& reader);
    static rttr::variant ToObject(const rttr::type& type, JsonReader& reader);
    // The same as a T: a null result for a value type, or a result of another type, is an
    // InvalidCastException.
    template <typename T>
    static T ToObject(const Engine::String& json) {
        RegisterType<T>();
        return Cast<T>(ToObject(rttr::type::get<T>(), json));
    }
    template <typename T>
    static T ToObject(const std::shared_ptr<Engine::TextReader>& reader) {
        RegisterType<T>();
        return Cast<T>(ToObject(rttr::type::get<T>(), reader));
    }
    template <typename T>
    static T ToObject(JsonReader& reader) {
        RegisterType<T>();
        return Cast<T>(ToObject(rttr::type::get<T>(), reader));
    }

    // A later registration for the same type (pair of types) replaces the earlier one.
    template <typename T>
    static void RegisterExporter(TypedExporterFunc<T> exporter) {
        AddExporter(rttr::type::get<T>(), [exporter = std::move(exporter)](const rttr::variant& obj, JsonWriter& w) {
            exporter(*rttr::instance(obj).try_convert<T>(), w);
        });
    }
    template <typename TJson, typename TValue>
    static void RegisterImporter(TypedImporterFunc<TJson, TValue> importer) {
        RegisterType<TValue>();
        AddImporter(rttr::type::get<TJson>(), rttr::type::get<TValue>(),
                    [importer = std::move(importer)](const rttr::variant& input) {
                        return rttr::variant(importer(input.get_value<TJson>()));
                    });
    }
    static void UnRegisterExporters();
    static void UnRegisterImporters();

    // True for the attribute types that keep a member out of the mapping.
    static bool CheckIgnore(const rttr::type& attributeType);

private:
    static void AddExporter(const rttr::type& type, ExporterFunc exporter);
    static void AddImporter(const rttr::type& json, const rttr::type& value, ImporterFunc importer);
    [[noreturn]] static void ThrowNullCast(const rttr::type& type);

    template <typename T>
    static rttr::variant Box(const T& obj) {
        if constexpr (std::is_convertible_v<const T&, const char*>) return rttr::variant(Engine::String(obj));
        else return Detail::View(obj);
    }

    template <typename T>
    static T Cast(rttr::variant value) {
        if constexpr (std::is_same_v<T, rttr::variant>) {
            return value;
        } else {
            if (Engine::Boxed::IsNull(value)) {
                if constexpr (std::is_same_v<T, Engine::String> || Detail::IsSharedPtr<T>::value ||
                              Detail::IsOptional<T>::value || std::is_pointer_v<T>)
                    return T();
                else ThrowNullCast(rttr::type::get<T>());
            }
            return Detail::Take<T>(value);
        }
    }
};

}  // namespace Veko::Data::Json
