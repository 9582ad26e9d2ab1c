#pragma once
// The JSON token tree: objects, arrays, scalar values, JSON null and a "missing" marker.
// Nodes live in shared_ptrs (always create them with std::make_shared) and own their children;
// a node may sit in several containers at once, and nothing is copied.
//
// Accessors come in triplets: As* throws JInvalidTypeException, Get* gives an empty result
// (an empty optional or a null pointer/String/variant), Opt* gives the caller's default.
// A missing member reads as a JNone, never as a null pointer.
#include <rttr/variant.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Data::Json {

class JsonReader;
class JsonWriter;
class JToken;
class JCollection;
class JObject;
class JArray;
class JValue;
class JTokenSlot;
using JTokenPtr = std::shared_ptr<JToken>;
using JCollectionPtr = std::shared_ptr<JCollection>;
using JObjectPtr = std::shared_ptr<JObject>;
using JArrayPtr = std::shared_ptr<JArray>;
using JValuePtr = std::shared_ptr<JValue>;

enum class JType : int32_t {
    None = 0,  // the "missing" marker
    Null = 1,
    Bool = 2,
    Number = 3,
    String = 4,
    Object = 5,
    Array = 6,
};

// "None", "Null", "Bool", ...
Engine::String JTypeName(JType type);

class JToken : public std::enable_shared_from_this<JToken> {
public:
    virtual ~JToken() = default;
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;

    // The key under which the node was last stored in an object, or the name looked up for a
    // missing node; null otherwise.
    const Engine::String& Name() const noexcept { return name_; }
    void Name(Engine::String name) { name_ = std::move(name); }
    JType Type() const noexcept { return type_; }

    // Reference equality; value nodes compare with nodes of their own class by value.
    virtual bool Equals(const JToken& other) const;
    virtual int32_t GetHashCode() const;
    // Objects and arrays: compact JSON. Values: the runtime's default text. JNull, JNone: "null".
    virtual Engine::String ToString() const;
    // Pretty JSON; only objects and arrays (other nodes fail with "Can't add a value here").
    Engine::String ToFormatString() const;

    // Indexers ("Get[int]", "Set[int]", "Get[string]", "Set[string]" on nodes that have none).
    virtual JTokenPtr Item(int32_t index) const;
    virtual void Item(int32_t index, JTokenPtr value);
    virtual JTokenPtr Item(const Engine::String& name) const;
    virtual void Item(const Engine::String& name, JTokenPtr value);
    JTokenSlot operator[](int32_t index);
    JTokenSlot operator[](const Engine::String& name);
    JTokenSlot operator[](const char* name);
    JTokenPtr operator[](int32_t index) const { return Item(index); }
    JTokenPtr operator[](const Engine::String& name) const { return Item(name); }
    JTokenPtr operator[](const char* name) const { return Item(Engine::String(name)); }

    // Dotted path ("a.b.0"): members by name, array elements by decimal index.
    virtual JTokenPtr Get(const Engine::String& path) const;
    virtual int32_t Count() const;

    virtual rttr::variant AsValue() const;
    virtual bool AsBool() const;
    virtual int32_t AsInt() const;
    virtual int64_t AsLong() const;
    virtual float AsFloat() const;
    virtual double AsDouble() const;
    virtual Engine::String AsString() const;
    virtual JCollectionPtr AsCollection() const;
    virtual JArrayPtr AsArray() const;
    virtual JObjectPtr AsObject() const;

    virtual rttr::variant GetValue() const;
    virtual std::optional<bool> GetBool() const;
    virtual std::optional<int32_t> GetInt() const;
    virtual std::optional<int64_t> GetLong() const;
    virtual std::optional<float> GetFloat() const;
    virtual std::optional<double> GetDouble() const;
    virtual Engine::String GetString() const;
    virtual JCollectionPtr GetCollection() const;
    virtual JArrayPtr GetArray() const;
    virtual JObjectPtr GetObject() const;

    virtual rttr::variant OptValue(const rttr::variant& defaultValue) const;
    virtual bool OptBool(bool defaultValue) const;
    virtual int32_t OptInt(int32_t defaultValue) const;
    virtual int64_t OptLong(int64_t defaultValue) const;
    virtual float OptFloat(float defaultValue) const;
    virtual double OptDouble(double defaultValue) const;
    virtual Engine::String OptString(const Engine::String& defaultValue) const;
    virtual JCollectionPtr OptCollection(const JCollectionPtr& defaultValue) const;
    virtual JArrayPtr OptArray(const JArrayPtr& defaultValue) const;
    virtual JObjectPtr OptObject(const JObjectPtr& defaultValue) const;

    // OptString(null), and "" when that gives null.
    Engine::String OptString() const;
    // The node itself when it is of that kind, otherwise a new empty container.
    JCollectionPtr OptCollection() const;
    JArrayPtr OptArray() const;
    JObjectPtr OptObject() const;

    virtual void Write(JsonWriter& writer) const = 0;

    bool Is(JType type) const noexcept { return type_ == type; }
    bool IsNone() const noexcept { return type_ == JType::None; }
    bool IsNull() const noexcept { return type_ == JType::Null; }
    bool IsValid() const noexcept { return type_ != JType::None && type_ != JType::Null; }
    bool IsValue() const noexcept;
    bool IsBool() const noexcept { return type_ == JType::Bool; }
    bool IsNumber() const noexcept { return type_ == JType::Number; }
    bool IsString() const noexcept { return type_ == JType::String; }
    bool IsObject() const noexcept { return type_ == JType::Object; }
    bool IsArray() const noexcept { return type_ == JType::Array; }

    // Explicit conversions: the As* accessors. The nullable forms are the Get* accessors
    // themselves (a conversion operator to std::optional would be bypassed by optional's own
    // converting constructor, which goes through the plain conversion and throws).
    explicit operator bool() const { return AsBool(); }
    explicit operator int32_t() const { return AsInt(); }
    explicit operator int64_t() const { return AsLong(); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }
    explicit operator Engine::String() const { return AsString(); }

    // Containers nested deeper than this fail to parse (JsonException), so that hostile text
    // cannot run the recursive parse off the end of the stack.
    static constexpr int32_t MaxParseDepth = 512;

    // The node for the reader's current token (reading on to the end of a container); null for
    // an end token. An integer above the signed 64-bit range is an InvalidCastException.
    static JTokenPtr ParseToken(JsonReader& reader);
    // The first text's node; null for an empty text. Syntax errors are JsonException, null text
    // ArgumentNullException.
    static JTokenPtr Parse(const Engine::String& json);
    // Parse, or `defaultValue` when it fails (an empty text still gives null).
    static JTokenPtr OptParse(const Engine::String& json, JTokenPtr defaultValue);

    // Null -> JNull, a token unchanged, String, bool, int32, float, int64, double -> their
    // values, sequential containers -> JArray of their items; anything else is
    // JInvalidTypeException "Can not cast from {0} to {1}!".
    static JTokenPtr Create(const rttr::variant& value);

    // The implicit conversions of values to tokens.
    static JTokenPtr From(bool value);
    static JTokenPtr From(int32_t value);
    static JTokenPtr From(int64_t value);
    static JTokenPtr From(float value);
    static JTokenPtr From(double value);
    // JNull for a null string.
    static JTokenPtr From(const Engine::String& value);
    static JTokenPtr From(const char* utf8) { return From(Engine::String(utf8)); }
    // JNull when empty.
    template <typename T>
    static JTokenPtr From(const std::optional<T>& value);

    // Same node or both null; otherwise a's Equals.
    static bool Equals(const JTokenPtr& a, const JTokenPtr& b);
    friend bool operator==(const JToken& a, const JToken& b) { return a.Equals(b); }

protected:
    explicit JToken(JType type) noexcept : type_(type) {}
    [[noreturn]] void ThrowInvalidType(const char* method) const;

private:
    static JTokenPtr ParseToken(JsonReader& reader, int32_t depth);

    Engine::String name_;
    JType type_;
};

// Indexer result: reads as the child, assigns as the indexer's setter.
class JTokenSlot {
public:
    operator JTokenPtr() const { return Get(); }
    JTokenPtr Get() const;
    JToken* operator->() const { return Get().get(); }
    JToken& operator*() const { return *Get(); }
    JTokenSlot& operator=(JTokenPtr value);
    JTokenSlot& operator=(const JTokenSlot& other) { return *this = other.Get(); }
    template <typename T>
        requires requires(const T& v) { JToken::From(v); }
    JTokenSlot& operator=(const T& value) {
        return *this = JToken::From(value);
    }
    JTokenSlot operator[](int32_t index) const { return (*Get())[index]; }
    JTokenSlot operator[](const Engine::String& name) const { return (*Get())[name]; }
    JTokenSlot operator[](const char* name) const { return (*Get())[name]; }

private:
    friend class JToken;
    JTokenSlot(JTokenPtr owner, int32_t index) : owner_(std::move(owner)), index_(index) {}
    JTokenSlot(JTokenPtr owner, Engine::String name) : owner_(std::move(owner)), name_(std::move(name)), byName_(true) {}

    JTokenPtr owner_;
    int32_t index_ = 0;
    Engine::String name_;
    bool byName_ = false;
};

// Objects and arrays.
class JCollection : public JToken {
public:
    JCollectionPtr AsCollection() const override;
    JCollectionPtr GetCollection() const override;
    JCollectionPtr OptCollection(const JCollectionPtr& defaultValue) const override;
    JTokenPtr Get(const Engine::String& path) const override;
    // The child tokens in order.
    virtual std::vector<JTokenPtr> Children() const = 0;

protected:
    using JToken::JToken;
};

// JSON null.
class JNull : public JToken {
public:
    JNull() noexcept : JToken(JType::Null) {}
    bool Equals(const JToken& other) const override { return other.Type() == JType::Null; }
    int32_t GetHashCode() const override { return 0; }
    Engine::String ToString() const override { return Engine::String("null"); }
    void Write(JsonWriter& writer) const override;
};

// A member that is not there.
class JNone : public JToken {
public:
    JNone() noexcept : JToken(JType::None) {}
    explicit JNone(Engine::String name) : JToken(JType::None) { Name(std::move(name)); }
    bool Equals(const JToken& other) const override { return other.Type() == JType::None; }
    int32_t GetHashCode() const override { return 0; }
    Engine::String ToString() const override { return Engine::String("null"); }
    void Write(JsonWriter& writer) const override;
};

template <typename T>
JTokenPtr JToken::From(const std::optional<T>& value) {
    if (!value) return std::make_shared<JNull>();
    return From(*value);
}

}  // namespace Veko::Data::Json
