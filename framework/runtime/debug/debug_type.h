#pragma once
// The pages of the debug console.
#include <cstdint>

namespace Veko::DebugTool {

enum class DebugType : int32_t {
    Console = 0,
    Memory = 1,
    System = 2,
    Screen = 3,
    Quality = 4,
    Environment = 5,
};

}  // namespace Veko::DebugTool
