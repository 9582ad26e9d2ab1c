#pragma once
// Every syntax and validation error of the JSON layer.
#include <exception>
#include <memory>

#include "framework/data/json/parser_token.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Json {

class JsonException : public Engine::Exception {
public:
    JsonException();
    // "Invalid token '{0}' in input string".
    explicit JsonException(ParserToken token);
    JsonException(ParserToken token, std::exception_ptr inner);
    // "Invalid character '{0}' in input string".
    explicit JsonException(int32_t character);
    JsonException(int32_t character, std::exception_ptr inner);
    explicit JsonException(Engine::String message);
    JsonException(Engine::String message, std::exception_ptr inner);

    // A grammar symbol given by its number (a punctuation character or a ParserToken value).
    static JsonException InvalidToken(int32_t symbol);

    const std::exception_ptr& InnerException() const noexcept { return inner_; }
    const char* TypeName() const noexcept override { return "JsonException"; }

private:
    std::exception_ptr inner_;
};

}  // namespace Veko::Data::Json
