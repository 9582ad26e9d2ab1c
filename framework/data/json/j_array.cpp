/*
 * Keeps a JSON array as a vector of shared node pointers and reaches elements by position or by a
 * name that parses as a number. Item, Add and Insert swap a null pointer for a JNull, because
 * Write calls through each element without testing it. Searching goes through JToken::Equals, and
 * the parsing helpers narrow the general token parser's result to an array.
 */
#include "framework/data/json/j_array.h"

#include "framework/data/json/j_exceptions.h"
#include "framework/data/json/json_writer.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/number_parse.h"

namespace Veko::Data::Json {
using Engine::String;

void JArray::CheckIndex(int32_t index) const {
    if (index < 0 || index >= Count()) throw JIndexOutOfRangeException(*this, index);
}

JTokenPtr JArray::Item(int32_t index) const {
    CheckIndex(index);
    return list_[static_cast<std::size_t>(index)];
}

void JArray::Item(int32_t index, JTokenPtr value) {
    CheckIndex(index);
    list_[static_cast<std::size_t>(index)] = value ? std::move(value) : std::make_shared<JNull>();
}

namespace {
// Parsed with the invariant culture, so the same name gives the same index under any locale. On an
// array of 3, "7" parses and then fails the range check, while "x" falls through to the base
// class.
bool ReadIndex(const String& name, int32_t& index) {
    return Engine::Int32::TryParse(name, Engine::NumberStyles::Integer,
                                   Engine::CultureInfo::InvariantCulture().NumberFormat(), index);
}
}  // namespace

JTokenPtr JArray::Item(const String& name) const {
    int32_t index;
    if (!ReadIndex(name, index)) return JToken::Item(name);
    return Item(index);
}

void JArray::Item(const String& name, JTokenPtr value) {
    int32_t index;
    if (!ReadIndex(name, index)) return JToken::Item(name, std::move(value));
    Item(index, std::move(value));
}

void JArray::Add(JTokenPtr item) {
    if (list_.empty()) list_.reserve(4);
    list_.push_back(item ? std::move(item) : std::make_shared<JNull>());
}

void JArray::Insert(int32_t index, JTokenPtr item) {
    // Index equal to Count() is allowed and appends, unlike in RemoveAt.
    if (index < 0 || index > Count())
        throw Engine::ArgumentOutOfRangeException(String("index"), String("Index must be within the bounds of the List."));
    list_.insert(list_.begin() + index, item ? std::move(item) : std::make_shared<JNull>());
}

int32_t JArray::IndexOf(const JTokenPtr& item) const {
    // A null `item` matches no stored JNull: Equals returns false when just one side is null.
    for (std::size_t i = 0; i < list_.size(); ++i)
        if (JToken::Equals(list_[i], item)) return static_cast<int32_t>(i);
    return -1;
}

bool JArray::Remove(const JTokenPtr& item) {
    const int32_t i = IndexOf(item);
    if (i < 0) return false;
    list_.erase(list_.begin() + i);
    return true;
}

void JArray::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count())
        throw Engine::ArgumentOutOfRangeException(
            String("index"), String("Index was out of range. Must be non-negative and less than the size of the collection."));
    list_.erase(list_.begin() + index);
}

JArrayPtr JArray::AsArray() const {
    // Needs an owning shared_ptr; shared_from_this throws on an array held any other way.
    return std::static_pointer_cast<JArray>(std::const_pointer_cast<JToken>(shared_from_this()));
}
JArrayPtr JArray::GetArray() const { return AsArray(); }
JArrayPtr JArray::OptArray(const JArrayPtr&) const { return AsArray(); }

void JArray::Write(JsonWriter& writer) const {
    writer.WriteArrayStart();
    for (const auto& item : list_) item->Write(writer);
    writer.WriteArrayEnd();
}

JArrayPtr JArray::Parse(const String& json) { return std::dynamic_pointer_cast<JArray>(JToken::Parse(json)); }

JArrayPtr JArray::OptParse(const String& json) {
    // Both a failed parse and an object text arrive here as null.
    auto arr = std::dynamic_pointer_cast<JArray>(JToken::OptParse(json, nullptr));
    return arr ? arr : std::make_shared<JArray>();
}

JArrayPtr JArray::OptParse(const String& json, JArrayPtr defaultValue) {
    auto arr = std::dynamic_pointer_cast<JArray>(JToken::OptParse(json, nullptr));
    return arr ? arr : defaultValue;
}

}  // namespace Veko::Data::Json
