#pragma once
#include <cstdint>

namespace Veko::Data::Persistent {

// Back-end kinds of SaveData. There is no member 2.
enum class SaveType : int32_t {
    Prefs = 0,
    Json = 1,
    Serialization = 3,
};

}  // namespace Veko::Data::Persistent
