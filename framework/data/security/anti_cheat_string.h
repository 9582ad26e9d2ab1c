#pragma once
// Text kept in memory only as its AES cipher text (Base64) under the run key KeyStr, which is
// key and IV at once. The same text gives the same cipher text within a run, so comparing
// cipher texts compares the texts. Never-written storage (null) fails on reading, and a null
// text fails on writing, with an ArgumentNullException.
#include <cstdint>
#include <functional>

#include "framework/data/security/anti_cheat_value.h"
#include "platform/lang/string.h"

namespace Veko::Data::Security {

class cString : public AntiCheatScalar<cString, Engine::String> {
    using Scalar = AntiCheatScalar<cString, Engine::String>;

public:
    // Walks the characters of the plain text as it was when the walk began.
    class CharEnumerator {
    public:
        explicit CharEnumerator(Engine::String text) : text_(std::move(text)) {}
        bool MoveNext() noexcept;
        char16_t Current() const;
        void Reset() noexcept { index_ = -1; }

    private:
        Engine::String text_;
        int32_t index_ = -1;
    };

    cString() = default;
    cString(const Engine::String& value);  // NOLINT: implicit, as the plain type
    cString(const char* value) : cString(Engine::String(value)) {}  // NOLINT
    explicit cString(const SerializationInfo& info);

    Engine::String Value() const;
    void Value(Engine::String value);
    operator Engine::String() const { return Value(); }

    static cString TryParseAntiCheat(const Engine::String& value) { return cString(value); }
    static Engine::String TryParseSource(const cString& value) { return value.Value(); }
    static cString Encode(const Engine::String& value) { return cString(value); }
    static Engine::String Decode(const cString& value) { return value.Value(); }

    // Ordinal comparison of the cipher texts.
    friend bool operator==(const cString& a, const cString& b) noexcept { return a.value_ == b.value_; }
    friend bool operator==(const cString& a, const Engine::String& b) { return a.Value() == b; }
    friend bool operator==(const cString& a, const char* b) { return a.Value() == Engine::String(b); }
    bool Equals(const cString& other) const noexcept { return *this == other; }
    // Ordinal comparison of the plain text.
    bool Equals(const Engine::String& other) const { return Value() == other; }
    using Scalar::Equals;
    // CompareTo(String) is ordinal; CompareTo(object) compares with the current culture.

    int32_t GetHashCode() const { return Value().GetHashCode(); }
    Engine::String ToString() const { return Value(); }
    Engine::String ToString(const Engine::CultureInfo&) const { return Value(); }
    CharEnumerator GetEnumerator() const { return CharEnumerator(Value()); }
    // A boxed copy holding the same cipher text.
    rttr::variant Clone() const;

    void GetObjectData(SerializationInfo& info) const;

private:
    Engine::String value_;
};

}  // namespace Veko::Data::Security

template <>
struct std::hash<Veko::Data::Security::cString> {
    size_t operator()(const Veko::Data::Security::cString& v) const { return std::hash<Engine::String>()(v.Value()); }
};
