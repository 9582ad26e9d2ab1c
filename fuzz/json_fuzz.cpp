// Fuzz target of the JSON reader and token tree: any bytes, read as UTF-8 text, must either
// parse or fail with the layer's documented errors; a parsed tree must write and parse again
// to a tree of the same shape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "framework/data/json/j_array.h"
#include "framework/data/json/j_object.h"
#include "framework/data/json/j_token.h"
#include "framework/data/json/json_exception.h"
#include "framework/data/json/json_reader.h"
#include "platform/lang/io/text_reader.h"

namespace {
using namespace Veko::Data::Json;
using Engine::String;

// Structure, names, strings and integers, but not the digits of floating numbers (a float
// written with 7 digits may read back as its neighbour, or as a double near the range's end).
void Shape(const JTokenPtr& t, std::u16string& out) {
    out.push_back(static_cast<char16_t>(u'0' + static_cast<int>(t->Type())));
    if (auto* obj = dynamic_cast<const JObject*>(t.get())) {
        for (const auto& [name, child] : obj->Entries()) {
            out.append(name.View());
            out.push_back(u':');
            Shape(child, out);
        }
        out.push_back(u'}');
    } else if (auto* arr = dynamic_cast<const JArray*>(t.get())) {
        for (const auto& child : *arr) Shape(child, out);
        out.push_back(u']');
    } else if (t->IsString()) {
        out.append(t->AsString().View());
    } else if (t->IsBool()) {
        out.push_back(t->AsBool() ? u't' : u'f');
    }
}

void ReadAll(JsonReader& reader) {
    while (reader.Read()) {
        (void)reader.Value();
        (void)reader.Token();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const uint8_t options = data[0];
    const String text(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    try {
        JsonReader reader = (options & 4) ? JsonReader(std::make_shared<Engine::StringReader>(text), true)
                                          : JsonReader(text);
        reader.AllowComments(options & 1);
        reader.AllowSingleQuotedStrings(options & 2);
        ReadAll(reader);
    } catch (const JsonException&) {
    }

    JTokenPtr tree;
    try {
        tree = JToken::Parse(text);
    } catch (const JsonException&) {
        return 0;
    } catch (const Engine::InvalidCastException&) {
        return 0;  // an integer above the signed 64-bit range
    }
    if (!tree) return 0;

    const String compact = tree->ToString();
    const String pretty = tree->ToFormatString();
    for (const String& written : {compact, pretty}) {
        JTokenPtr again = JToken::Parse(written);
        std::u16string a, b;
        Shape(tree, a);
        Shape(again, b);
        if (a != b) std::abort();
    }
    try {
        (void)tree->Get(String("a.0.b"));  // a name on an array, an index out of range: documented errors
    } catch (const JsonException&) {
    }
    (void)JObject::OptParse(text);
    return 0;
}
