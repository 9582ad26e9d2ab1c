#pragma once
// Grammar symbols of the reader. A punctuation character is its own symbol (its UTF-16 code),
// so these start above every code unit.
#include <cstdint>

#include "platform/lang/string.h"

namespace Veko::Data::Json {

enum class ParserToken : int32_t {
    None = 65536,
    Number = 65537,
    True = 65538,
    False = 65539,
    Null = 65540,
    CharSeq = 65541,
    Char = 65542,
    Text = 65543,
    Object = 65544,
    ObjectPrime = 65545,
    Pair = 65546,
    PairRest = 65547,
    Array = 65548,
    ArrayPrime = 65549,
    Value = 65550,
    ValueRest = 65551,
    String = 65552,
    End = 65553,
    Epsilon = 65554,
};

// The symbol's name, or its number for a punctuation character (as error messages show it).
Engine::String ParserTokenName(int32_t symbol);

}  // namespace Veko::Data::Json
