/*
 * Builds the message texts of JsonException from a grammar symbol, a character or a finished
 * string. The constructors format the text first and pass it to the base exception; those that
 * take an inner exception keep it beside the message, and the others leave it null.
 */
#include "framework/data/json/json_exception.h"

#include <utility>

#include "platform/lang/number_text.h"

namespace Veko::Data::Json {
using Engine::String;

namespace {
String InvalidTokenMessage(int32_t symbol) {
    return String("Invalid token '") + ParserTokenName(symbol) + String("' in input string");
}
// A code from 0 to 0xFFFF is shown as that one UTF-16 unit, so 65 reads 'A'. Any other number is
// shown in digits, so -1 reads '-1' and is not cut down to some unrelated character.
String InvalidCharacterMessage(int32_t character) {
    String text = character >= 0 && character <= 0xFFFF ? String(1, static_cast<char16_t>(character))
                                                         : Engine::NumberText::ToString(character);
    return String("Invalid character '") + text + String("' in input string");
}
}  // namespace

String ParserTokenName(int32_t symbol) {
    static const char* const names[] = {"None",        "Number",   "True",  "False",      "Null",
                                        "CharSeq",     "Char",     "Text",  "Object",     "ObjectPrime",
                                        "Pair",        "PairRest", "Array", "ArrayPrime", "Value",
                                        "ValueRest",   "String",   "End",   "Epsilon"};
    // The table is indexed by the distance from ParserToken::None, so its order must follow the
    // enumeration up to Epsilon. A symbol outside that range comes back as its decimal digits.
    const int32_t first = static_cast<int32_t>(ParserToken::None);
    if (symbol >= first && symbol <= static_cast<int32_t>(ParserToken::Epsilon)) return String(names[symbol - first]);
    return Engine::NumberText::ToString(symbol);
}

JsonException::JsonException() : Engine::Exception(String("Exception of type 'Veko.Data.Json.JsonException' was thrown.")) {}
JsonException::JsonException(ParserToken token) : Engine::Exception(InvalidTokenMessage(static_cast<int32_t>(token))) {}
JsonException::JsonException(ParserToken token, std::exception_ptr inner)
    : Engine::Exception(InvalidTokenMessage(static_cast<int32_t>(token))), inner_(std::move(inner)) {}
JsonException::JsonException(int32_t character) : Engine::Exception(InvalidCharacterMessage(character)) {}
JsonException::JsonException(int32_t character, std::exception_ptr inner)
    : Engine::Exception(InvalidCharacterMessage(character)), inner_(std::move(inner)) {}
JsonException::JsonException(String message) : Engine::Exception(std::move(message)) {}
JsonException::JsonException(String message, std::exception_ptr inner)
    : Engine::Exception(std::move(message)), inner_(std::move(inner)) {}

// A plain int32_t passed to the constructor means a character, so a numeric symbol needs this
// separate way to the token message.
JsonException JsonException::InvalidToken(int32_t symbol) { return JsonException(InvalidTokenMessage(symbol)); }

}  // namespace Veko::Data::Json
