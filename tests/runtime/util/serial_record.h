#pragma once
// A small serialisable record for the serialisation utilities' tests.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lang/string.h"

namespace SerialUtilFixture {

class Item {
    RTTR_ENABLE()

public:
    virtual ~Item() = default;
    Engine::String Name;
    std::vector<int32_t> Counts;
    std::shared_ptr<Item> Child;
};

// Registered, not marked serialisable.
class Plain {
    RTTR_ENABLE()

public:
    virtual ~Plain() = default;
    int32_t X = 0;
};

}  // namespace SerialUtilFixture
