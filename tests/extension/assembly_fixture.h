#pragma once
// Registered interfaces, classes, attributes and extension methods in an assembly of their own,
// for the assembly and type reflection tests.
#include <rttr/type>

#include <cstdint>

namespace AssemblyFixture {

inline constexpr const char* kAssemblyName = "Fixtures, Version=1.0.0.0";

// An attribute class: marks a type with a tool id.
struct Tool {
    int32_t Id = 0;
};
struct Unused {};

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int32_t Greet() const = 0;
    RTTR_ENABLE()
};
class ISubGreeter : public IGreeter {
    RTTR_ENABLE(IGreeter)
};
class Greeter : public IGreeter {
public:
    int32_t Greet() const override { return 1; }
    RTTR_ENABLE(IGreeter)
};
class LoudGreeter : public Greeter {
public:
    int32_t Greet() const override { return 2; }
    RTTR_ENABLE(Greeter)
};
class Plain {
public:
    int32_t Value = 0;
    RTTR_ENABLE()
};

// Holders of static methods registered as extension methods (or nearly).
struct GreeterExtension {
    static int32_t Twice(const Greeter& g) { return 2 * g.Greet(); }
    static int32_t Thrice(const Greeter& g) { return 3 * g.Greet(); }
};
struct OpenHolder {
    static int32_t Twice(const Greeter& g) { return 2 * g.Greet(); }
};
struct NestedHolder {
    static int32_t Twice(const Greeter& g) { return 2 * g.Greet(); }
};

}  // namespace AssemblyFixture
