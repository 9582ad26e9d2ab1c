/*
 * Declares small data types with known members for a separate registration to expose through RTTR.
 * Sample lists Base in RTTR_ENABLE, which lets the library walk from the derived type to its base,
 * while Unrelated has a Count member too but shares no base with it.
 */
#pragma once
// Small registered classes for the reflection extension tests.
#include <rttr/registration_friend.h>
#include <rttr/type>

#include <cstdint>

#include "platform/lang/string.h"

namespace ObjectFixture {

struct Marker {
    int32_t Id = 0;
};
struct Other {};

class Base {
public:
    virtual ~Base() = default;
    int32_t BaseValue = 0;
    RTTR_ENABLE()
};

class Sample : public Base {
public:
    int32_t Count = 0;
    Engine::String Label;
    float Ratio = 0;
    int32_t Level() const { return level_; }
    void Level(int32_t value) { level_ = value; }
    int32_t Twice(int32_t x) const { return 2 * x; }
    static int32_t AddTo(const Sample& s, int32_t x) { return s.Count + x; }

private:
    // Private, so taking its address for registration relies on the friend macro below.
    int32_t Run() const { return level_; }
    int32_t level_ = 0;
    RTTR_ENABLE(Base)
    RTTR_REGISTRATION_FRIEND
};

class Unrelated {
public:
    int32_t Count = 0;
    RTTR_ENABLE()
};

// A value without a general conversion.
struct Opaque {
    int32_t V = 0;
    bool operator==(const Opaque&) const = default;
};

}  // namespace ObjectFixture
