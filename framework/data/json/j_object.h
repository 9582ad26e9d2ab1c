#pragma once
// A JSON object node: members in insertion order. A name assigned again keeps its place; after a
// removal, later names go to the end.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/data/json/j_token.h"

namespace Veko::Data::Json {

class JObject final : public JCollection {
public:
    using Entry = std::pair<Engine::String, JTokenPtr>;

    JObject() noexcept : JCollection(JType::Object) {}

    // The member, or a new JNone named `name`.
    JTokenPtr Item(const Engine::String& name) const override;
    // Stores the member (null becomes a JNull) and names it.
    void Item(const Engine::String& name, JTokenPtr value) override;
    // The member named by the index's decimal text.
    JTokenPtr Item(int32_t index) const override;
    void Item(int32_t index, JTokenPtr value) override;
    using JToken::operator[];

    void Add(const Engine::String& name, JTokenPtr value) { Item(name, std::move(value)); }
    // False when there was no such member.
    bool Remove(const Engine::String& name);
    bool ContainsKey(const Engine::String& name) const { return Find(name) != nullptr; }
    std::vector<Engine::String> Keys() const;
    int32_t Count() const override { return static_cast<int32_t>(entries_.size()); }
    std::vector<JTokenPtr> Children() const override;
    // (name, child) pairs in order.
    const std::vector<Entry>& Entries() const noexcept { return entries_; }

    JObjectPtr AsObject() const override;
    JObjectPtr GetObject() const override;
    JObjectPtr OptObject(const JObjectPtr& defaultValue) const override;
    using JToken::OptObject;

    void Write(JsonWriter& writer) const override;

    // The text's object, or null when it holds something else (syntax errors throw).
    static JObjectPtr Parse(const Engine::String& json);
    // The text's object, or a new empty one when it holds none or fails to parse; never null.
    static JObjectPtr OptParse(const Engine::String& json);
    // The text's object, or `defaultValue`.
    static JObjectPtr OptParse(const Engine::String& json, JObjectPtr defaultValue);

private:
    friend class JToken;
    // The setter's work, taking the name and a non-null value over.
    void Store(Engine::String name, JTokenPtr value);
    const JTokenPtr* Find(const Engine::String& name) const;
    void Reindex();

    std::vector<Entry> entries_;
    // Name -> position, kept once the object is large enough for a scan to cost more.
    std::unordered_map<Engine::String, std::size_t> index_;
};

}  // namespace Veko::Data::Json
