/*
 * Supplies types whose members differ in what reflection should report: public, protected,
 * private, static, inherited, read-only and tagged with attributes. NoDefault cannot be built
 * without an argument, and Color lists a negative value out of numeric order.
 */
#pragma once
// A small registered hierarchy that the boxed-value and reflection tests share.
#include <rttr/registration_friend.h>
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <string>

#include "platform/lang/string.h"

namespace ReflectionFixture {

struct IgnoreAttribute {};
struct ListenAttribute {
    std::string Event;
};

class Animal {
    RTTR_ENABLE()
    RTTR_REGISTRATION_FRIEND

public:
    virtual ~Animal() = default;
    Engine::String Key() const { return key_; }
    int32_t Legs = 4;
    static inline int32_t Created = 0;

protected:
    int32_t Age = 1;

private:
    // Shares its name with the public getter, so code taking its address must cast to choose the
    // overload.
    void Key(Engine::String key) { key_ = std::move(key); }
    Engine::String key_ = "animal";
    int32_t secret_ = 7;
};

class Dog : public Animal {
    RTTR_ENABLE(Animal)

public:
    // Zeta before Alpha is deliberately not alphabetical: sorting by name would break the
    // member-order tests.
    int32_t Zeta = 1;
    float Alpha = 2.5f;
    Engine::String Name;
    int32_t Cache = 0;
    static inline int32_t Count = 0;
    int32_t Barks = 0;

    int32_t Size() const { return 3; }
    Engine::String ToString() const { return Engine::String("Dog ") + Name; }
    void Bark() { ++Barks; }
    void OnHit() { Barks += 10; }
};

class NoDefault {
    RTTR_ENABLE()

public:
    explicit NoDefault(int32_t) {}
    virtual ~NoDefault() = default;
};

enum class Color : int32_t { Red = 1, Neg = -1, Blue = 5, Green = 0 };

struct Meters {
    double Value = 0;
    static Meters FromInt(const int32_t& v) { return Meters{static_cast<double>(v)}; }
};

}  // namespace ReflectionFixture
