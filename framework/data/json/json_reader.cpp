/*
 * Turns JSON text into a stream of tokens with a predictive parser driven by a stack of grammar
 * symbols. Read pops a symbol, lets ProcessSymbol record its effect, then either matches it
 * against the current lexer symbol or replaces it with the production that Lookup finds, until a
 * reportable token is complete. Within a text the lexer runs one symbol ahead, so currentInput_
 * and the stack carry over from one Read to the next. Number characters go through ReadNumber,
 * which tries the numeric types in a fixed order.
 */
#include "framework/data/json/json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/data/json/json_exception.h"
#include "framework/data/json/parser_token.h"
#include "platform/lang/io/text_reader.h"

namespace Veko::Data::Json {
using Engine::String;

namespace {

// Punctuation stands as its own character code beside the ParserToken values in one int32_t space,
// so a named symbol must not share a number with a character the grammar uses.
constexpr int32_t Sym(ParserToken t) noexcept { return static_cast<int32_t>(t); }

constexpr int32_t Number = Sym(ParserToken::Number);
constexpr int32_t True = Sym(ParserToken::True);
constexpr int32_t False = Sym(ParserToken::False);
constexpr int32_t Null = Sym(ParserToken::Null);
constexpr int32_t CharSeq = Sym(ParserToken::CharSeq);
constexpr int32_t Text = Sym(ParserToken::Text);
constexpr int32_t Object = Sym(ParserToken::Object);
constexpr int32_t ObjectPrime = Sym(ParserToken::ObjectPrime);
constexpr int32_t Pair = Sym(ParserToken::Pair);
constexpr int32_t PairRest = Sym(ParserToken::PairRest);
constexpr int32_t Array = Sym(ParserToken::Array);
constexpr int32_t ArrayPrime = Sym(ParserToken::ArrayPrime);
constexpr int32_t Value = Sym(ParserToken::Value);
constexpr int32_t ValueRest = Sym(ParserToken::ValueRest);
constexpr int32_t StringSym = Sym(ParserToken::String);
constexpr int32_t End = Sym(ParserToken::End);
constexpr int32_t Epsilon = Sym(ParserToken::Epsilon);

// A production: its length, then its symbols.
struct Production {
    int32_t count;
    int32_t symbols[3];
};

constexpr Production PArray{1, {Array}};
constexpr Production PObject{1, {Object}};
constexpr Production PArrayOpen{2, {'[', ArrayPrime}};
// PArrayOpen holds just the opening bracket, so the closing one belongs to whichever production
// replaces ArrayPrime: here after the items, or alone in PArrayClose.
constexpr Production PArrayItems{3, {Value, ValueRest, ']'}};
constexpr Production PArrayClose{1, {']'}};
constexpr Production PObjectOpen{2, {'{', ObjectPrime}};
constexpr Production PObjectPairs{3, {Pair, PairRest, '}'}};
constexpr Production PObjectClose{1, {'}'}};
constexpr Production PPair{3, {StringSym, ':', Value}};
constexpr Production PPairRest{3, {',', Pair, PairRest}};
constexpr Production PEpsilon{1, {Epsilon}};
constexpr Production PString{3, {'"', CharSeq, '"'}};
constexpr Production PStringValue{1, {StringSym}};
constexpr Production PNumber{1, {Number}};
constexpr Production PTrue{1, {True}};
constexpr Production PFalse{1, {False}};
constexpr Production PNull{1, {Null}};
// A comma commits the parser to another Value: "[1,]" is refused because Lookup has no entry for
// Value with ']'.
constexpr Production PValueRest{3, {',', Value, ValueRest}};

// Must list the same inputs as the Value case in Lookup; ArrayPrime relies on it to tell a first
// item from a syntax error.
bool StartsValue(int32_t input) {
    return input == '"' || input == '[' || input == '{' || input == Number || input == True || input == False ||
           input == Null;
}

// The grammar's parse table; null where the table has no entry (a syntax error).
const Production* Lookup(int32_t symbol, int32_t input) {
    switch (symbol) {
    // The root must be a container: a bare scalar such as 5 has no entry here and ends in
    // InvalidToken.
    case Text:
        if (input == '[') return &PArray;
        if (input == '{') return &PObject;
        return nullptr;
    case Array:
        return input == '[' ? &PArrayOpen : nullptr;
    case ArrayPrime:
        if (input == ']') return &PArrayClose;
        return StartsValue(input) ? &PArrayItems : nullptr;
    case Object:
        return input == '{' ? &PObjectOpen : nullptr;
    case ObjectPrime:
        if (input == '"') return &PObjectPairs;
        if (input == '}') return &PObjectClose;
        return nullptr;
    case Pair:
        return input == '"' ? &PPair : nullptr;
    case PairRest:
        if (input == ',') return &PPairRest;
        // The '}' stays the current input: PairRest vanishes, and the '}' that PObjectPairs pushed
        // matches it on the next step.
        if (input == '}') return &PEpsilon;
        return nullptr;
    case StringSym:
        return input == '"' ? &PString : nullptr;
    case Value:
        switch (input) {
        case '"': return &PStringValue;
        case '[': return &PArray;
        case '{': return &PObject;
        case Number: return &PNumber;
        case True: return &PTrue;
        case False: return &PFalse;
        case Null: return &PNull;
        default: return nullptr;
        }
    case ValueRest:
        if (input == ',') return &PValueRest;
        if (input == ']') return &PEpsilon;
        return nullptr;
    default:
        return nullptr;
    }
}

// Succeeds when the number spans the text to its last character, even if it does not fit T. In
// that case from_chars leaves value untouched, so callers must check error before using it.
template <typename T>
bool ParseWhole(std::string_view text, T& value, std::errc& error) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto r = std::from_chars(first, last, value);
    error = r.ec;
    return r.ptr == last && (r.ec == std::errc() || r.ec == std::errc::result_out_of_range);
}

// Decimal exponent of the leading significant digit ("0.05" -> -2, "123e4" -> 6).
int64_t Magnitude(std::string_view text) {
    int64_t intDigits = 0, leadingZeros = 0, exponent = 0;
    bool seenDigit = false, afterPoint = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenDigit && c == '0') {
            // Zeros ahead of the first nonzero digit count only after the point: "0.05" gives
            // leadingZeros 1, hence -(1 + 1) = -2 at the end.
            if (afterPoint) ++leadingZeros;
        } else {
            seenDigit = true;
            if (!afterPoint) ++intDigits;
        }
    }
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        // from_chars accepts a leading '-' but not a '+', so "1e+5" would otherwise yield no
        // exponent.
        if (!e.empty() && e[0] == '+') e.remove_prefix(1);
        std::from_chars(e.data(), e.data() + e.size(), exponent);
    }
    return (intDigits > 0 ? intDigits - 1 : -(leadingZeros + 1)) + exponent;
}

// The runtime's float parse: beyond the range gives an infinity, below it a zero.
template <typename F>
bool ParseFloating(std::string_view text, F& value) {
    std::errc error;
    if (!ParseWhole(text, value, error)) return false;
    if (error == std::errc::result_out_of_range) {
        const bool negative = !text.empty() && text[0] == '-';
        // from_chars reports overflow and underflow with the same code, so the decimal exponent
        // tells them apart: for a float, "1e39" has 39 and becomes infinity, "1e-60" has -60 and
        // becomes zero.
        value = Magnitude(text) > 0 ? std::numeric_limits<F>::infinity() : F(0);
        if (negative) value = -value;
    }
    return true;
}

template <typename I>
bool ParseInteger(std::string_view text, I& value) {
    std::errc error;
    // ParseWhole lets an out-of-range number pass, so the second test is what sends the caller on
    // to a wider type.
    return ParseWhole(text, value, error) && error == std::errc();
}

}  // namespace

JsonReader::JsonReader(String json) : lexer_(std::move(json)), readerIsOwned_(true) { ResetStack(); }

JsonReader::JsonReader(std::shared_ptr<Engine::TextReader> reader) : JsonReader(std::move(reader), false) {}

// Members are initialized in declaration order, lexer_ before reader_, so reader.get() runs while
// the parameter still holds the source. Swapping the two declarations would hand the lexer a null
// pointer.
JsonReader::JsonReader(std::shared_ptr<Engine::TextReader> reader, bool owned)
    : lexer_(reader.get()), reader_(std::move(reader)), readerIsOwned_(owned) {
    ResetStack();
}

JsonReader::~JsonReader() = default;

void JsonReader::ResetStack() {
    automatonStack_.clear();
    // End marks the bottom: once it is on top again, the root container has been closed. Text
    // above it is the start symbol.
    automatonStack_.push_back(End);
    automatonStack_.push_back(Text);
}

void JsonReader::Close() {
    // endOfInput_ doubles as the guard against closing the source twice, and it makes later Read
    // calls return false.
    if (endOfInput_) return;
    endOfInput_ = true;
    endOfJson_ = true;
    if (readerIsOwned_ && reader_) reader_->Close();
    // The lexer was given a raw pointer to the source, so it is detached before the shared pointer
    // lets go.
    lexer_.Detach();
    reader_.reset();
}

bool JsonReader::ReadToken() {
    if (endOfInput_) return false;
    if (!lexer_.NextToken()) {
        Close();
        return false;
    }
    currentInput_ = lexer_.Token();
    return true;
}

bool JsonReader::Read() {
    if (endOfInput_) return false;
    if (endOfJson_) {
        endOfJson_ = false;
        ResetStack();
    }
    parserInString_ = false;
    parserReturn_ = false;
    token_ = JsonToken::None;
    if (!string_.IsNull()) string_ = String();
    unsigned_ = false;
    // The 64-bit member spans the whole union, so no bits of the previous number remain.
    number_.u = 0;

    // Fetches a symbol for the first Read and for the one after a completed text. In between, the
    // match that ended the previous Read has already loaded currentInput_.
    if (!readStarted_ || needInput_) {
        readStarted_ = true;
        needInput_ = false;
        if (!ReadToken()) return false;
    }

    for (;;) {
        // Tested after the match below has fetched the next symbol, so a text that breaks off
        // right after a token makes that token's own Read throw: "[1" reports ArrayStart, then
        // throws instead of reporting 1.
        if (parserReturn_) {
            if (automatonStack_.back() == End) endOfJson_ = true;
            return true;
        }
        currentSymbol_ = automatonStack_.back();
        automatonStack_.pop_back();
        // Must come before ReadToken, since CharSeq and Number take their characters from the
        // lexer, which then moves on.
        ProcessSymbol(currentSymbol_);

        if (currentSymbol_ == currentInput_) {
            // After a complete text nothing more is read until the next Read, so what follows
            // a text is not examined by the Read that ends it.
            if (automatonStack_.back() == End) {
                needInput_ = true;
                continue;
            }
            // The input ended inside a text; ReadToken has already called Close, so a further Read
            // returns false.
            if (!ReadToken()) throw JsonException(String("Input doesn't evaluate to proper JSON text"));
            continue;
        }

        const Production* production = Lookup(currentSymbol_, currentInput_);
        if (!production) throw JsonException::InvalidToken(currentInput_);
        if (production->symbols[0] == Epsilon) continue;
        // Pushed from last to first, so the leftmost symbol is on top and is handled next.
        for (int32_t i = production->count - 1; i >= 0; --i) automatonStack_.push_back(production->symbols[i]);
    }
}

void JsonReader::ProcessSymbol(int32_t symbol) {
    switch (symbol) {
    case '[':
        token_ = JsonToken::ArrayStart;
        parserReturn_ = true;
        break;
    case ']':
        token_ = JsonToken::ArrayEnd;
        parserReturn_ = true;
        break;
    case '{':
        token_ = JsonToken::ObjectStart;
        parserReturn_ = true;
        break;
    case '}':
        token_ = JsonToken::ObjectEnd;
        parserReturn_ = true;
        break;
    case '"':
        if (parserInString_) {
            parserInString_ = false;
            parserReturn_ = true;
        } else {
            // Pair has already set PropertyName when this quote opens a member's name; with token_
            // still None, the string is a value. The closing quote then completes the token.
            if (token_ == JsonToken::None) token_ = JsonToken::String;
            parserInString_ = true;
        }
        break;
    case CharSeq: {
        const std::u16string_view text = lexer_.StringValue();
        // Names go through the cache because they tend to repeat; string values get a fresh
        // String.
        string_ = token_ == JsonToken::PropertyName ? names_.Intern(text) : String(std::u16string(text));
        break;
    }
    case False:
    case True:
        token_ = JsonToken::Boolean;
        number_.b = symbol == True;
        parserReturn_ = true;
        break;
    case Null:
        token_ = JsonToken::Null;
        parserReturn_ = true;
        break;
    case Number:
        ProcessNumber();
        parserReturn_ = true;
        break;
    case Pair:
        token_ = JsonToken::PropertyName;
        break;
    default:
        break;
    }
}

String JsonNameCache::Intern(std::u16string_view text) {
    // The empty test also protects front() and back() below, which need at least one character.
    if (text.empty() || text.size() > JsonReader::MaxInternedLength) return String(std::u16string(text));
    // The mask fits the 256 slots. For "id": 2 * 31 + 105 * 7 + 100 * 3 + 100 = 1197, and 1197 &
    // 255 = 173.
    const std::size_t slot = (text.size() * 31 + text.front() * 7 + text.back() * 3 + text[text.size() / 2]) & 255;
    String& cached = names_[slot];
    // The hash samples few characters, so the full text is compared. On a clash the newer name
    // takes the slot.
    if (cached.IsNull() || cached.View() != text) cached = String(std::u16string(text));
    return cached;
}

JsonNumber JsonReader::ReadNumber(std::u16string_view text, std::string& scratch) {
    // A number's characters are digits, signs, '.', 'e' and 'E' only.
    scratch.assign(text.begin(), text.end());
    const std::string_view number = scratch;
    bool fraction = false;
    for (const char c : number) fraction |= c == '.' || c == 'e' || c == 'E';
    JsonNumber n;
    if (fraction) {
        float f;
        // An overflowing float parses as infinity, and the finite test passes it on: "1e39" ends
        // as a Double. Too small a number is finite zero and stays a Float.
        if (ParseFloating(number, f) && std::isfinite(f)) {
            n.Token = JsonToken::Float;
            n.Bits.f = f;
            return n;
        }
        double d;
        if (ParseFloating(number, d) && std::isfinite(d)) {
            n.Token = JsonToken::Double;
            n.Bits.d = d;
            return n;
        }
    }
    // Whole numbers take the first type that fits: 2147483647 is an Int, 2147483648 a Long,
    // 9223372036854775808 an unsigned Long.
    int32_t i;
    if (ParseInteger(number, i)) {
        n.Token = JsonToken::Int;
        n.Bits.i = i;
        return n;
    }
    int64_t l;
    if (ParseInteger(number, l)) {
        n.Token = JsonToken::Long;
        n.Bits.l = l;
        return n;
    }
    uint64_t u;
    if (ParseInteger(number, u)) {
        n.Token = JsonToken::Long;
        n.Bits.u = u;
        n.IsUnsigned = true;
        return n;
    }
    // Reached when no type above holds the characters, as with "1e400" or "99999999999999999999":
    // the result is Int 0, not an exception.
    n.Token = JsonToken::Int;
    n.Bits.i = 0;
    return n;
}

void JsonReader::ProcessNumber() {
    // numberText_ serves as the scratch buffer, so it also keeps the characters that NumberText()
    // hands out until the next number.
    const JsonNumber n = ReadNumber(lexer_.StringValue(), numberText_);
    token_ = n.Token;
    number_ = n.Bits;
    unsigned_ = n.IsUnsigned;
}

rttr::variant JsonReader::Value() const {
    switch (token_) {
    case JsonToken::PropertyName:
    case JsonToken::String: return rttr::variant(string_);
    case JsonToken::Int: return rttr::variant(number_.i);
    // The boxed type differs, not just the value: a caller must expect uint64_t as well as int64_t
    // for a Long.
    case JsonToken::Long: return unsigned_ ? rttr::variant(number_.u) : rttr::variant(number_.l);
    case JsonToken::Float: return rttr::variant(number_.f);
    case JsonToken::Double: return rttr::variant(number_.d);
    case JsonToken::Boolean: return rttr::variant(number_.b);
    default: return rttr::variant();
    }
}

}  // namespace Veko::Data::Json
