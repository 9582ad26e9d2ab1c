/*
 * Defines the record types that the JSON mapper is tried on. SlotRecord inherits its Key from
 * SlotBase and holds a list of plain LandRecord values, Node links to further nodes through shared
 * pointers, and Everything gathers members of many types in one object. Default values are fixed,
 * so a member that a text leaves out can be told from one that was read.
 */
#pragma once
// Records the mapper tests read and write, registered in mapper_fixture_reflection.cpp.
#include <rttr/registration_friend.h>
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/lang/collections.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/guid.h"
#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace MapperFixture {

// Shaped as the game's saved record: a readable Key on the base, public fields on the record.
class SlotBase {
    // Lets RTTR find the most derived type through a base reference. The friend line below opens
    // the private Key setter to the registration code.
    RTTR_ENABLE()
    RTTR_REGISTRATION_FRIEND

public:
    virtual ~SlotBase() = default;
    Engine::String Key() const { return key_; }

private:
    void Key(Engine::String key) { key_ = std::move(key); }
    Engine::String key_ = "SaveSlotData";
};

struct LandRecord {
    int32_t Index = 0;
    bool Lock = false;
    int32_t Spend = 0;
    int32_t RecycleMoney = 0;
    int32_t RubbishCount = 0;
};

class SlotRecord : public SlotBase {
    // The base must be named here, or RTTR would not count the inherited Key among this type's
    // properties.
    RTTR_ENABLE(SlotBase)

public:
    int32_t Coin = 0;
    int32_t BoxIndex = 0;
    int32_t BoxSpend = 0;
    std::vector<LandRecord> LandDatas;
};

// The gap between 0 and 2 keeps an enumerator's value apart from its position in the list.
enum class Kind : int32_t { Small = 0, Large = 2 };
enum class Wide : int64_t { Minus = -1, One = 1 };

struct Point {
    int32_t X = 0;
    int32_t Y = 0;
};

class Node {
    RTTR_ENABLE()

public:
    virtual ~Node() = default;
    Engine::String Label;
    std::shared_ptr<Node> Next;
};

// One member of every kind the mapper handles.
class Everything {
    RTTR_ENABLE()
    RTTR_REGISTRATION_FRIEND

public:
    virtual ~Everything() = default;

    // Properties come before fields in the text.
    int32_t Doubled() const { return Int * 2; }
    void SetOnly(int32_t value) { setOnly_ = value; }
    // Stands in for the getter of a set-only property and always answers 0; SetOnlyValue shows
    // what was really set.
    int32_t SetOnlyStandIn() const { return 0; }
    int32_t SetOnlyValue() const { return setOnly_; }

    int32_t Int = 0;
    float Float = 0;
    double Double = 0;
    bool Bool = false;
    Engine::String Text;
    Kind Enum = Kind::Small;
    Wide WideEnum = Wide::One;
    std::optional<int32_t> Nullable;
    std::vector<int32_t> List;
    Engine::Dictionary<Engine::String, int32_t> Map;
    Engine::Dictionary<Kind, Engine::String> EnumKeys;
    std::shared_ptr<Node> Nested;
    Point Value;
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
    Engine::Color Tint;
    Engine::Vector2 Size;
    Engine::Decimal Price;
    Engine::DateTime When;
    Engine::Guid Id;
    char16_t Letter = u'a';
    uint8_t Small = 0;
    uint64_t Big = 0;
    int32_t Ignored = 0;
    // One value for the whole program, so a change made through one object is seen by all.
    static inline int32_t Shared = 5;

private:
    int32_t setOnly_ = 0;
};

}  // namespace MapperFixture
