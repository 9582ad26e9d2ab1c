#pragma once
// How a curve or an animation continues before its first and after its last key.
// Once and Clamp are the same value; for curves Default, Once, Clamp and ClampForever all hold
// the end value.
#include <cstdint>

namespace Engine {

enum class WrapMode : int32_t {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

}  // namespace Engine
