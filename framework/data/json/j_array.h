#pragma once
// A JSON array node.
#include <rttr/variant.h>

#include <ranges>
#include <vector>

#include "framework/data/json/j_token.h"

namespace Veko::Data::Json {

class JArray final : public JCollection {
public:
    JArray() noexcept : JCollection(JType::Array) {}
    // Each item converted with JToken::Create, in order.
    template <std::ranges::range Range>
    explicit JArray(const Range& items) : JCollection(JType::Array) {
        AddRange(items);
    }

    // IndexOutOfRange (JIndexOutOfRangeException) outside 0..Count-1; set stores null as a JNull.
    JTokenPtr Item(int32_t index) const override;
    void Item(int32_t index, JTokenPtr value) override;
    // A name that reads as an integer is an index; any other name is the base's error.
    JTokenPtr Item(const Engine::String& name) const override;
    void Item(const Engine::String& name, JTokenPtr value) override;
    using JToken::operator[];

    template <std::ranges::range Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) list_.push_back(Create(rttr::variant(item)));
    }
    // A null item becomes a JNull.
    void Add(JTokenPtr item);
    // ArgumentOutOfRangeException "index" outside 0..Count.
    void Insert(int32_t index, JTokenPtr item);
    // The first element equal to `item`; false when none is.
    bool Remove(const JTokenPtr& item);
    // ArgumentOutOfRangeException "index" outside 0..Count-1.
    void RemoveAt(int32_t index);
    void Clear() noexcept { list_.clear(); }
    int32_t IndexOf(const JTokenPtr& item) const;
    bool Contains(const JTokenPtr& item) const { return IndexOf(item) >= 0; }
    // Null when empty.
    JTokenPtr First() const { return list_.empty() ? nullptr : list_.front(); }
    JTokenPtr Last() const { return list_.empty() ? nullptr : list_.back(); }

    int32_t Count() const override { return static_cast<int32_t>(list_.size()); }
    std::vector<JTokenPtr> Children() const override { return list_; }
    std::vector<JTokenPtr>::const_iterator begin() const noexcept { return list_.begin(); }
    std::vector<JTokenPtr>::const_iterator end() const noexcept { return list_.end(); }

    JArrayPtr AsArray() const override;
    JArrayPtr GetArray() const override;
    JArrayPtr OptArray(const JArrayPtr& defaultValue) const override;
    using JToken::OptArray;

    void Write(JsonWriter& writer) const override;

    // The text's array, or null when it holds something else (syntax errors throw).
    static JArrayPtr Parse(const Engine::String& json);
    // The text's array, or a new empty one; never null.
    static JArrayPtr OptParse(const Engine::String& json);
    static JArrayPtr OptParse(const Engine::String& json, JArrayPtr defaultValue);

private:
    void CheckIndex(int32_t index) const;

    std::vector<JTokenPtr> list_;
};

}  // namespace Veko::Data::Json
