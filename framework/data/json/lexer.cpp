/*
 * Text becomes grammar symbols by running a numbered state's handler, then the state it names,
 * until one marks a token complete. NextToken drives that loop; the handlers talk to it through
 * the shared FsmContext and signal a rejected character by returning false. Characters arrive
 * through GetChar, which serves a pushed-back character first, then the text, then the reader.
 * Token text gathers in stringBuffer_ across states and moves to stringValue_ on completion. A
 * quoted string comes out as three tokens: opening quote, CharSeq body, closing quote.
 */
#include "framework/data/json/lexer.h"

#include "framework/data/json/json_exception.h"
#include "platform/lang/io/text_reader.h"

namespace Veko::Data::Json {
using Engine::String;

namespace {

// Codes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return, a wider set than
// the JSON standard's white space.
constexpr bool IsWhiteSpace(int32_t c) noexcept { return c == ' ' || (c >= 9 && c <= 13); }
constexpr bool IsDigit(int32_t c) noexcept { return c >= '0' && c <= '9'; }
// States in which the characters read so far may stand as a number: integer digits, a lone 0,
// fraction digits, and the exponent. States 2 and 5 are absent because a digit must still follow a
// minus sign or a decimal point.
constexpr bool IsNumberState(int32_t state) noexcept { return state == 3 || state == 4 || state == 6 || state == 8; }

int32_t HexValue(int32_t c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The pointers are taken from the member after the move, since they must point into the storage
// this lexer keeps. They stay usable only while text_ is unchanged.
Lexer::Lexer(String text) : text_(std::move(text)) {
    if (text_.IsNull()) throw Engine::ArgumentNullException(String("s"));
    pos_ = text_.View().data();
    end_ = pos_ + text_.View().size();
    fsmContext_.L = this;
    stringBuffer_.reserve(128);
}

// pos_ and end_ both stay null here, so GetChar finds no text and falls through to the reader. The
// reader is borrowed and must outlive its use.
Lexer::Lexer(Engine::TextReader* reader) : reader_(reader) {
    if (!reader_) throw Engine::ArgumentNullException(String("reader"));
    fsmContext_.L = this;
    stringBuffer_.reserve(128);
}

// The pointers are cleared along with text_ because they point into it. With no source left,
// GetChar reports the end of input once a pushed-back character, if there is one, has been used
// up.
void Lexer::Detach() noexcept {
    reader_ = nullptr;
    text_ = String();
    pos_ = end_ = nullptr;
}

bool Lexer::GetReaderChar() {
    const int32_t c = reader_->Read();
    if (c < 0) return AtEnd();
    inputChar_ = c;
    return true;
}

// Entry i handles state i + 1, so the order here must follow the state numbers used in NextState.
[[gnu::always_inline]] inline const Lexer::StateHandler* Lexer::HandlerTable() {
    static const StateHandler table[28] = {State1,  State2,  State3,  State4,  State5,  State6,  State7,
                                           State8,  State9,  State10, State11, State12, State13, State14,
                                           State15, State16, State17, State18, State19, State20, State21,
                                           State22, State23, State24, State25, State26, State27, State28};
    return table;
}

// Indexed like the handler table by the state that completed the token, not by the state that
// follows. Zero marks states that never complete one. States 19 and 23 give a string body, and 20
// and 24 its closing quote.
[[gnu::always_inline]] inline const int32_t* Lexer::ReturnTable() {
    constexpr int32_t Char = static_cast<int32_t>(ParserToken::Char);
    constexpr int32_t Number = static_cast<int32_t>(ParserToken::Number);
    constexpr int32_t CharSeq = static_cast<int32_t>(ParserToken::CharSeq);
    static const int32_t table[28] = {Char,   0, Number, Number, 0, Number, 0, Number,
                                      0,      0, static_cast<int32_t>(ParserToken::True),
                                      0,      0, 0, static_cast<int32_t>(ParserToken::False),
                                      0,      0, static_cast<int32_t>(ParserToken::Null),
                                      CharSeq, Char, 0, 0, CharSeq, Char, 0, 0, 0, 0};
    return table;
}

bool Lexer::NextToken() {
    const StateHandler* handlers = HandlerTable();
    // Clears the flag left by the previous token; otherwise the first handler that merely changes
    // state would seem to complete one.
    fsmContext_.Return = false;
    for (;;) {
        if (!handlers[state_ - 1](fsmContext_)) throw JsonException(inputChar_);
        // Tested before NextState is used, because a handler that runs out of characters returns
        // true without choosing a next state.
        if (endOfInput_) {
            // A number ends at the end of the text as well, so that a bare or trailing number
            // reaches the parser (and is refused there) instead of vanishing.
            if (!IsNumberState(state_) || stringBuffer_.empty()) return false;
            fsmContext_.Return = true;
            fsmContext_.NextState = 1;
        }
        if (fsmContext_.Return) {
            // Punctuation carries no text: only a token with text trades buffers.
            if (stringBuffer_.empty()) {
                // Clearing keeps the previous token's text from showing through, and also gives an
                // empty string its empty CharSeq text.
                stringValue_.clear();
            } else {
                // Swapping reuses both allocations. A view from StringValue is therefore good only
                // until the next call of NextToken.
                stringValue_.swap(stringBuffer_);
                stringBuffer_.clear();
            }
            token_ = ReturnTable()[state_ - 1];
            // A Char token is reported as its character code, so inputChar_ must still hold the
            // punctuation mark here.
            if (token_ == static_cast<int32_t>(ParserToken::Char)) token_ = inputChar_;
            state_ = fsmContext_.NextState;
            return true;
        }
        state_ = fsmContext_.NextState;
    }
}

// Start state between tokens. A number's first character is appended because it belongs to the
// token's text, while quotes and the first letters of literals are not. Leaving the loop means the
// input ended.
bool Lexer::State1(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        const int32_t c = l.inputChar_;
        if (IsWhiteSpace(c)) continue;
        if (c >= '1' && c <= '9') {
            l.Append(c);
            ctx.NextState = 3;
            return true;
        }
        switch (c) {
        case '"':
            ctx.NextState = 19;
            ctx.Return = true;
            return true;
        case ',':
        case ':':
        case '[':
        case ']':
        case '{':
        case '}':
            ctx.NextState = 1;
            ctx.Return = true;
            return true;
        case '-':
            l.Append(c);
            ctx.NextState = 2;
            return true;
        case '0':
            l.Append(c);
            ctx.NextState = 4;
            return true;
        case 'f':
            ctx.NextState = 12;
            return true;
        case 'n':
            ctx.NextState = 16;
            return true;
        case 't':
            ctx.NextState = 9;
            return true;
        case '\'':
            if (!l.allowSingleQuotedStrings_) return false;
            // Reported as a double quote so that the parser sees one kind of string; state 23
            // remembers which quote has to close it.
            l.inputChar_ = '"';
            ctx.NextState = 23;
            ctx.Return = true;
            return true;
        case '/':
            if (!l.allowComments_) return false;
            ctx.NextState = 25;
            return true;
        default:
            return false;
        }
    }
    return true;
}

bool Lexer::State2(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    const int32_t c = l.inputChar_;
    if (c >= '1' && c <= '9') {
        l.Append(c);
        ctx.NextState = 3;
        return true;
    }
    if (c == '0') {
        l.Append(c);
        ctx.NextState = 4;
        return true;
    }
    return false;
}

// The delimiter is pushed back because it is a token of its own: "12]" yields Number "12", then
// "]". Other characters are refused, a colon or a comment's slash directly after the digits
// included.
bool Lexer::NumberEnd(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    const int32_t c = l.inputChar_;
    if (IsWhiteSpace(c)) {
        ctx.Return = true;
        ctx.NextState = 1;
        return true;
    }
    if (c == ',' || c == ']' || c == '}') {
        l.UngetChar();
        ctx.Return = true;
        ctx.NextState = 1;
        return true;
    }
    return false;
}

// After the integer digits: a fraction, an exponent, or the end of the number.
bool Lexer::AfterIntegerPart(FsmContext& ctx, int32_t c) {
    Lexer& l = *ctx.L;
    if (c == '.') {
        l.Append(c);
        ctx.NextState = 5;
        return true;
    }
    if (c == 'e' || c == 'E') {
        l.Append(c);
        ctx.NextState = 7;
        return true;
    }
    return NumberEnd(ctx);
}

bool Lexer::State3(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        const int32_t c = l.inputChar_;
        if (IsDigit(c)) {
            l.Append(c);
            continue;
        }
        return AfterIntegerPart(ctx, c);
    }
    return true;
}

// A leading 0 stands alone as the integer part: "0.5" goes on to state 5, while "01" is refused
// because no branch takes a second digit.
bool Lexer::State4(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    return AfterIntegerPart(ctx, l.inputChar_);
}

bool Lexer::State5(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    if (!IsDigit(l.inputChar_)) return false;
    l.Append(l.inputChar_);
    ctx.NextState = 6;
    return true;
}

bool Lexer::State6(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        const int32_t c = l.inputChar_;
        if (IsDigit(c)) {
            l.Append(c);
            continue;
        }
        if (c == 'e' || c == 'E') {
            l.Append(c);
            ctx.NextState = 7;
            return true;
        }
        return NumberEnd(ctx);
    }
    return true;
}

bool Lexer::State7(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    const int32_t c = l.inputChar_;
    if (!IsDigit(c) && c != '+' && c != '-') return false;
    l.Append(c);
    ctx.NextState = 8;
    return true;
}

bool Lexer::State8(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        const int32_t c = l.inputChar_;
        if (IsDigit(c)) {
            l.Append(c);
            continue;
        }
        return NumberEnd(ctx);
    }
    return true;
}

// Letters are not appended, so these tokens have empty text. For "true", state 1 takes t, states 9
// and 10 take r and u, and state 11 takes e and completes; the return table turns 11 into True.
bool Lexer::Letter(FsmContext& ctx, char16_t expected, int32_t next, bool completes) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    if (l.inputChar_ != expected) return false;
    ctx.Return = completes;
    ctx.NextState = next;
    return true;
}

bool Lexer::State9(FsmContext& ctx) { return Letter(ctx, u'r', 10, false); }
bool Lexer::State10(FsmContext& ctx) { return Letter(ctx, u'u', 11, false); }
bool Lexer::State11(FsmContext& ctx) { return Letter(ctx, u'e', 1, true); }
bool Lexer::State12(FsmContext& ctx) { return Letter(ctx, u'a', 13, false); }
bool Lexer::State13(FsmContext& ctx) { return Letter(ctx, u'l', 14, false); }
bool Lexer::State14(FsmContext& ctx) { return Letter(ctx, u's', 15, false); }
bool Lexer::State15(FsmContext& ctx) { return Letter(ctx, u'e', 1, true); }
bool Lexer::State16(FsmContext& ctx) { return Letter(ctx, u'u', 17, false); }
bool Lexer::State17(FsmContext& ctx) { return Letter(ctx, u'l', 18, false); }
bool Lexer::State18(FsmContext& ctx) { return Letter(ctx, u'l', 1, true); }

// The closing quote is pushed back so that the body is delivered first and the `closing` state can
// then return the quote as its own token. After an escape the body resumes with stringBuffer_
// intact, so a, an escaped n and b give one three-unit CharSeq.
bool Lexer::StringBody(FsmContext& ctx, char16_t quote, int32_t self, int32_t closing) {
    Lexer& l = *ctx.L;
    // Fast path over a text source: copy the run up to the next quote or backslash at once.
    if (l.inputBuffer_ == 0 && l.pos_ != l.end_) {
        // A pushed-back character comes before pos_, so the bulk copy is taken only when none is
        // waiting. The loop below then meets the quote, the backslash or the end.
        const char16_t* p = l.pos_;
        while (p != l.end_ && *p != quote && *p != u'\\') ++p;
        l.stringBuffer_.append(l.pos_, p);
        l.pos_ = p;
    }
    while (l.GetChar()) {
        if (l.inputChar_ == quote) {
            l.UngetChar();
            ctx.Return = true;
            ctx.NextState = closing;
            return true;
        }
        if (l.inputChar_ == '\\') {
            ctx.StateStack = self;
            ctx.NextState = 21;
            return true;
        }
        l.Append(l.inputChar_);
    }
    return true;
}

bool Lexer::State19(FsmContext& ctx) { return StringBody(ctx, u'"', 19, 20); }

bool Lexer::State20(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    if (l.inputChar_ != '"') return false;
    ctx.Return = true;
    ctx.NextState = 1;
    return true;
}

bool Lexer::State21(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    switch (l.inputChar_) {
    case 'u':
        ctx.NextState = 22;
        return true;
    case '"':
    case '\'':
    case '/':
    case '\\':
        l.Append(l.inputChar_);
        break;
    case 'b': l.Append(8); break;
    case 'f': l.Append(12); break;
    case 'n': l.Append(10); break;
    case 'r': l.Append(13); break;
    case 't': l.Append(9); break;
    default:
        return false;
    }
    // Back to the string state that met the backslash, 19 or 23, so the right quote still ends the
    // string.
    ctx.NextState = ctx.StateStack;
    return true;
}

// Four hex digits are weighted 4096, 256, 16 and 1: 0041 gives 4 * 16 + 1 = 65, the letter A. Each
// escape appends one UTF-16 unit, so a character outside the basic plane takes two escapes. The
// sum restarts at zero because unichar_ is a member.
bool Lexer::State22(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    int32_t counter = 0;
    int32_t mult = 4096;
    l.unichar_ = 0;
    while (l.GetChar()) {
        const int32_t digit = HexValue(l.inputChar_);
        if (digit < 0) return false;
        l.unichar_ += digit * mult;
        ++counter;
        mult /= 16;
        if (counter == 4) {
            l.Append(l.unichar_);
            ctx.NextState = ctx.StateStack;
            return true;
        }
    }
    return true;
}

bool Lexer::State23(FsmContext& ctx) { return StringBody(ctx, u'\'', 23, 24); }

bool Lexer::State24(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    if (l.inputChar_ != '\'') return false;
    // Changed after the test, to match the opening quote's token from state 1.
    l.inputChar_ = '"';
    ctx.Return = true;
    ctx.NextState = 1;
    return true;
}

bool Lexer::State25(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    if (!l.GetChar()) return true;
    if (l.inputChar_ == '*') {
        ctx.NextState = 27;
        return true;
    }
    if (l.inputChar_ == '/') {
        ctx.NextState = 26;
        return true;
    }
    return false;
}

// Skipped characters are not appended, so a comment leaves no token and no text. A line comment
// may also end with the input, in which case NextToken returns false.
bool Lexer::SkipUntil(FsmContext& ctx, char16_t stop, int32_t next) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        if (l.inputChar_ == stop) {
            ctx.NextState = next;
            return true;
        }
    }
    return true;
}

bool Lexer::State26(FsmContext& ctx) { return SkipUntil(ctx, u'\n', 1); }
bool Lexer::State27(FsmContext& ctx) { return SkipUntil(ctx, u'*', 28); }

bool Lexer::State28(FsmContext& ctx) {
    Lexer& l = *ctx.L;
    while (l.GetChar()) {
        if (l.inputChar_ == '*') continue;
        ctx.NextState = l.inputChar_ == '/' ? 1 : 27;
        return true;
    }
    return true;
}

}  // namespace Veko::Data::Json
