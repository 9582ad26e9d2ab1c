#pragma once
// Streaming JSON reader: a table-driven LL(1) parser over the Lexer's symbols, reporting one
// token per Read (a property name, a scalar, a container start or end). One input may hold
// several texts one after the other.
#include <rttr/variant.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/json/json_token.h"
#include "framework/data/json/lexer.h"
#include "platform/lang/string.h"

namespace Engine {
class TextReader;
}

namespace Veko::Data::Json {

// A number token's value as JsonReader::Read reports it.
union JsonNumberBits {
    bool b;
    int32_t i;
    int64_t l;
    uint64_t u;
    float f;
    double d;
};
struct JsonNumber {
    JsonToken Token = JsonToken::Int;
    JsonNumberBits Bits{};
    bool IsUnsigned = false;  // a Long above the signed range
};

// Property names repeat across records: a small direct-mapped cache makes each short name once
// (a clash only costs a new String).
class JsonNameCache {
public:
    Engine::String Intern(std::u16string_view text);

private:
    std::array<Engine::String, 256> names_;
};

class JsonReader {
public:
    // Reads the text; null is the string source's ArgumentNullException.
    explicit JsonReader(Engine::String json);
    // Reads the caller's source without owning it; null is ArgumentNullException "reader".
    explicit JsonReader(std::shared_ptr<Engine::TextReader> reader);
    // With `owned`, Close closes the source.
    JsonReader(std::shared_ptr<Engine::TextReader> reader, bool owned);
    ~JsonReader();

    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Advances to the next token; false at the end of the input.
    bool Read();
    // Once only: ends reading and closes an owned source.
    void Close();

    JsonToken Token() const noexcept { return token_; }
    // String for PropertyName and String; boxed int32, int64, uint64, float or double for the
    // numbers; bool for Boolean; null otherwise.
    rttr::variant Value() const;

    bool EndOfInput() const noexcept { return endOfInput_; }
    bool EndOfJson() const noexcept { return endOfJson_; }
    bool SkipNonMembers() const noexcept { return skipNonMembers_; }
    void SkipNonMembers(bool value) noexcept { skipNonMembers_ = value; }
    bool AllowComments() const noexcept { return lexer_.AllowComments(); }
    void AllowComments(bool value) noexcept { lexer_.AllowComments(value); }
    bool AllowSingleQuotedStrings() const noexcept { return lexer_.AllowSingleQuotedStrings(); }
    void AllowSingleQuotedStrings(bool value) noexcept { lexer_.AllowSingleQuotedStrings(value); }

    // The current token's value without boxing; each is meaningful for its own kind only.
    bool BoolValue() const noexcept { return number_.b; }
    int32_t IntValue() const noexcept { return number_.i; }
    // Long: the value; IsUnsigned tells that it lies above the signed range (read ULongValue).
    int64_t LongValue() const noexcept { return number_.l; }
    uint64_t ULongValue() const noexcept { return number_.u; }
    bool IsUnsigned() const noexcept { return unsigned_; }
    float FloatValue() const noexcept { return number_.f; }
    double DoubleValue() const noexcept { return number_.d; }
    // PropertyName and String.
    const Engine::String& StringValue() const noexcept { return string_; }
    // A number token's characters as they stood in the input (to read it at another precision).
    std::string_view NumberText() const noexcept { return numberText_; }

    // What Read reports for a number's characters: Float when a float holds it finitely, else
    // Double, else Int, Long or an unsigned Long; `scratch` receives the characters.
    static JsonNumber ReadNumber(std::u16string_view text, std::string& scratch);
    // Names longer than this are not interned.
    static constexpr std::size_t MaxInternedLength = 64;

private:
    bool ReadToken();
    void ProcessSymbol(int32_t symbol);
    void ProcessNumber();
    void ResetStack();

    std::vector<int32_t> automatonStack_;
    int32_t currentInput_ = 0;
    int32_t currentSymbol_ = 0;
    bool endOfJson_ = false;
    bool endOfInput_ = false;
    Lexer lexer_;
    bool parserInString_ = false;
    bool parserReturn_ = false;
    bool readStarted_ = false;
    // A text was completed: the next symbol is fetched only when the next Read asks for it.
    bool needInput_ = false;
    std::shared_ptr<Engine::TextReader> reader_;
    bool readerIsOwned_ = false;
    bool skipNonMembers_ = true;
    JsonToken token_ = JsonToken::None;

    JsonNumberBits number_{};
    bool unsigned_ = false;
    Engine::String string_;
    std::string numberText_;
    JsonNameCache names_;
};

}  // namespace Veko::Data::Json
