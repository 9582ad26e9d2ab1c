/*
 * Plain data types that give a serialiser one example of each shape it has to handle: scalars,
 * engine value types, containers, optionals, a polymorphic pointer, a self-referring class and an
 * unmarked class. RTTR_ENABLE lets the classes report their dynamic type, while the fields become
 * visible through a separate registration block. A field added here therefore needs an entry there
 * too.
 */
#pragma once
// Registered types for the binary serialiser's tests.
#include <rttr/rttr_enable.h>
#include <rttr/variant.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/lang/collections.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/string.h"
#include "platform/lang/time_span.h"
#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "platform/math/vector3_int.h"
#include "platform/math/vector4.h"

namespace SerialFixture {

enum class Mood : int32_t { Calm = 1, Angry = 2 };

struct Inner {
    int32_t Level = 1;
    float Up = 1.5f;
    // Compares both fields exactly, which also makes a std::vector<Inner> comparable.
    friend bool operator==(const Inner&, const Inner&) = default;
};

class Base {
    RTTR_ENABLE()

public:
    virtual ~Base() = default;
    Engine::String Name = "base";
};

// Naming Base in the macro lets RTTR walk from Derived to the inherited Name.
class Derived : public Base {
    RTTR_ENABLE(Base)

public:
    int32_t Extra = 0;
};

// Every kind of member, each with a value other than its default.
class Everything {
    RTTR_ENABLE()

public:
    bool B = false;
    char16_t C = u'\0';
    int8_t I8 = 0;
    uint8_t U8 = 0;
    int16_t I16 = 0;
    uint16_t U16 = 0;
    int32_t I32 = 0;
    uint32_t U32 = 0;
    int64_t I64 = 0;
    uint64_t U64 = 0;
    float F = 0;
    double D = 0;
    Engine::Decimal Money;
    Engine::String Text;
    // The default is not empty, so an empty value read back differs from a field that was left
    // alone.
    Engine::String Empty = "not empty";
    Engine::String Missing = "not null";
    Engine::DateTime When;
    Engine::TimeSpan Span;
    Mood Feeling = Mood::Calm;
    Engine::Vector2 V2;
    Engine::Vector3 V3;
    Engine::Vector4 V4;
    Engine::Quaternion Rot;
    Engine::Color Tint;
    Engine::Color32 Tint32;
    Engine::Vector2Int Cell;
    Engine::Vector3Int Cell3;
    Engine::Rect Area;
    Engine::Bounds Box;
    Engine::Matrix4x4 Matrix;
    std::vector<int32_t> Ints;
    std::vector<Inner> Inners;
    Engine::Dictionary<Engine::String, int32_t> Map;
    Engine::Dictionary<Engine::String, rttr::variant> Objects;
    std::optional<int32_t> Maybe;
    // Starts with a value, so that a restored nullopt shows.
    std::optional<int32_t> Nothing = 3;
    std::shared_ptr<Base> Poly;
    Inner Held;
    int32_t Scratch = 0;  // not serialised
};

// Registered, but not marked serialisable.
class Unmarked {
    RTTR_ENABLE()

public:
    int32_t X = 0;
};

class Node {
    RTTR_ENABLE()

public:
    // A strong pointer, so a chain may loop back on itself; such a loop stays alive until a link
    // is reset.
    std::shared_ptr<Node> Next;
};

class Versioned {
    RTTR_ENABLE()

public:
    // Non-zero defaults tell a field that kept its constructed value from one that was zeroed.
    int32_t Kept = 5;
    int32_t Added = 9;
};

}  // namespace SerialFixture
