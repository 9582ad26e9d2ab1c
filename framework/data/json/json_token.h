#pragma once
// Kinds of token that JsonReader reports. Float stands between Long and Double.
#include <cstdint>

namespace Veko::Data::Json {

enum class JsonToken : int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

}  // namespace Veko::Data::Json
