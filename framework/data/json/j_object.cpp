/*
 * Keeps an object's members in a vector that fixes their order, with a hash map from name to
 * position added once there are 12 of them. Lookups go through Find, which uses the map when it is
 * filled and scans otherwise. Setters end in Store, which names the child and keeps vector and map
 * in step, while Remove rebuilds the map.
 */
#include "framework/data/json/j_object.h"

#include "framework/data/json/j_value.h"
#include "framework/data/json/json_writer.h"
#include "platform/lang/number_text.h"

namespace Veko::Data::Json {
using Engine::String;

namespace {
// Below this many members a scan beats hashing.
constexpr std::size_t IndexThreshold = 12;
}  // namespace

// The result points into entries_, so it holds only until the next Store or Remove; null means no
// such member.
const JTokenPtr* JObject::Find(const String& name) const {
    if (!index_.empty()) {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Lengths first: most names differ in length, and that test needs no call.
    const std::size_t length = name.View().size();
    for (const auto& e : entries_)
        if (e.first.View().size() == length && e.first == name) return &e.second;
    return nullptr;
}

// An empty map is the signal for Find to scan. Removing one of 12 members leaves 11, so the map is
// cleared and stays empty until the count reaches 12 again.
void JObject::Reindex() {
    index_.clear();
    if (entries_.size() < IndexThreshold) return;
    index_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

JTokenPtr JObject::Item(const String& name) const {
    if (const JTokenPtr* child = Find(name)) return *child;
    // The JNone is not added to the object, so reading a missing name changes nothing.
    return std::make_shared<JNone>(name);
}

void JObject::Item(const String& name, JTokenPtr value) {
    if (name.IsNull()) throw Engine::ArgumentNullException(String("key"));
    Store(name, value ? std::move(value) : std::make_shared<JNull>());
}

void JObject::Store(String name, JTokenPtr value) {
    // Must come before the moves below, which give up both `name` and `value`.
    value->Name(name);
    // Replacing the pointer in place keeps the member's position, so the map needs no update.
    if (auto* existing = const_cast<JTokenPtr*>(Find(name))) {
        *existing = std::move(value);
        return;
    }
    if (entries_.empty()) entries_.reserve(8);
    entries_.emplace_back(std::move(name), std::move(value));
    // The key is read back from the entry because `name` has been moved from. The 12th member
    // triggers the first build; later ones are added singly.
    if (!index_.empty()) index_.emplace(entries_.back().first, entries_.size() - 1);
    else if (entries_.size() == IndexThreshold) Reindex();
}

JTokenPtr JObject::Item(int32_t index) const { return Item(Engine::NumberText::ToString(index)); }
void JObject::Item(int32_t index, JTokenPtr value) { Item(Engine::NumberText::ToString(index), std::move(value)); }

bool JObject::Remove(const String& name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == name) {
            entries_.erase(it);
            // Erasing shifts every later member down by one, which makes their mapped positions
            // stale.
            Reindex();
            return true;
        }
    }
    return false;
}

std::vector<String> JObject::Keys() const {
    std::vector<String> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
}

std::vector<JTokenPtr> JObject::Children() const {
    std::vector<JTokenPtr> children;
    children.reserve(entries_.size());
    for (const auto& e : entries_) children.push_back(e.second);
    return children;
}

JObjectPtr JObject::AsObject() const {
    return std::static_pointer_cast<JObject>(std::const_pointer_cast<JToken>(shared_from_this()));
}
JObjectPtr JObject::GetObject() const { return AsObject(); }
JObjectPtr JObject::OptObject(const JObjectPtr&) const { return AsObject(); }

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    // The key it is stored under here, which a child shared with another object may not carry
    // in its Name.
    for (const auto& [name, child] : entries_) {
        writer.WritePropertyName(name);
        child->Write(writer);
    }
    writer.WriteObjectEnd();
}

JObjectPtr JObject::Parse(const String& json) { return std::dynamic_pointer_cast<JObject>(JToken::Parse(json)); }

JObjectPtr JObject::OptParse(const String& json) {
    auto obj = std::dynamic_pointer_cast<JObject>(JToken::OptParse(json, nullptr));
    return obj ? obj : std::make_shared<JObject>();
}

JObjectPtr JObject::OptParse(const String& json, JObjectPtr defaultValue) {
    auto obj = std::dynamic_pointer_cast<JObject>(JToken::OptParse(json, nullptr));
    return obj ? obj : defaultValue;
}

}  // namespace Veko::Data::Json
