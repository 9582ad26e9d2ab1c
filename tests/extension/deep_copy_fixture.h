#pragma once
// Serialisable records for DeepCopy.
#include <rttr/type>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lang/string.h"

namespace DeepCopyFixture {

class Part {
public:
    Engine::String Name;
    int32_t Count = 0;
    RTTR_ENABLE()
};

class Machine {
public:
    Engine::String Label;
    std::vector<int32_t> Levels;
    std::shared_ptr<Part> Main;
    RTTR_ENABLE()
};

// Registered but not marked serialisable.
class Unmarked {
public:
    int32_t Value = 0;
    RTTR_ENABLE()
};

}  // namespace DeepCopyFixture
