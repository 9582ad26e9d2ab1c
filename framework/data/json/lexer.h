#pragma once
// Character-level state machine of the JSON reader: turns text into grammar symbols (a
// punctuation character as its own code, ParserToken values for the rest) with their text.
//
// States are numbered 1 to 28 as the reader's grammar documents them; each state's handler
// consumes characters until it completes a token, moves to another state, or rejects a
// character (JsonException "Invalid character '{0}' in input string").
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lang/string.h"

namespace Engine {
class TextReader;
}

namespace Veko::Data::Json {

class Lexer;

// What a state handler shares with the lexer.
struct FsmContext {
    bool Return = false;   // the handler completed a token
    int32_t NextState = 1;
    Lexer* L = nullptr;
    int32_t StateStack = 0;  // the string state to resume after an escape
};

class Lexer {
public:
    // Reads the text directly; it must not be null.
    explicit Lexer(Engine::String text);
    // Reads through the caller's source, one character at a time (nothing beyond the text is taken).
    explicit Lexer(Engine::TextReader* reader);

    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    // True when a token was produced; false at the end of the input.
    bool NextToken();

    bool AllowComments() const noexcept { return allowComments_; }
    void AllowComments(bool value) noexcept { allowComments_ = value; }
    bool AllowSingleQuotedStrings() const noexcept { return allowSingleQuotedStrings_; }
    void AllowSingleQuotedStrings(bool value) noexcept { allowSingleQuotedStrings_ = value; }
    bool EndOfInput() const noexcept { return endOfInput_; }
    // A ParserToken value or, for punctuation, the character code.
    int32_t Token() const noexcept { return token_; }
    // Text of the last token (a string's body or a number's characters).
    std::u16string_view StringValue() const noexcept { return stringValue_; }

    // Drops the source (the owner closes it).
    void Detach() noexcept;

private:
    using StateHandler = bool (*)(FsmContext&);
    static const StateHandler* HandlerTable();
    static const int32_t* ReturnTable();

    // Advances to the next character; false (and end of input) when there is none.
    bool GetChar() {
        if (inputBuffer_ != 0) {
            inputChar_ = inputBuffer_;
            inputBuffer_ = 0;
            return true;
        }
        if (pos_ != end_) {
            inputChar_ = *pos_++;
            return true;
        }
        return reader_ ? GetReaderChar() : AtEnd();
    }
    bool GetReaderChar();
    bool AtEnd() {
        endOfInput_ = true;
        inputChar_ = -1;
        return false;
    }
    void UngetChar() { inputBuffer_ = inputChar_; }
    void Append(int32_t c) { stringBuffer_.push_back(static_cast<char16_t>(c)); }

    static bool State1(FsmContext& ctx);
    static bool State2(FsmContext& ctx);
    static bool State3(FsmContext& ctx);
    static bool State4(FsmContext& ctx);
    static bool State5(FsmContext& ctx);
    static bool State6(FsmContext& ctx);
    static bool State7(FsmContext& ctx);
    static bool State8(FsmContext& ctx);
    static bool State9(FsmContext& ctx);
    static bool State10(FsmContext& ctx);
    static bool State11(FsmContext& ctx);
    static bool State12(FsmContext& ctx);
    static bool State13(FsmContext& ctx);
    static bool State14(FsmContext& ctx);
    static bool State15(FsmContext& ctx);
    static bool State16(FsmContext& ctx);
    static bool State17(FsmContext& ctx);
    static bool State18(FsmContext& ctx);
    static bool State19(FsmContext& ctx);
    static bool State20(FsmContext& ctx);
    static bool State21(FsmContext& ctx);
    static bool State22(FsmContext& ctx);
    static bool State23(FsmContext& ctx);
    static bool State24(FsmContext& ctx);
    static bool State25(FsmContext& ctx);
    static bool State26(FsmContext& ctx);
    static bool State27(FsmContext& ctx);
    static bool State28(FsmContext& ctx);
    // One literal letter of true/false/null; the last one completes the token.
    static bool Letter(FsmContext& ctx, char16_t expected, int32_t next, bool completes);
    // A string's body up to the closing `quote`; a backslash starts an escape that resumes `self`.
    static bool StringBody(FsmContext& ctx, char16_t quote, int32_t self, int32_t closing);
    // Comments: characters up to `stop`, which moves on to `next`.
    static bool SkipUntil(FsmContext& ctx, char16_t stop, int32_t next);
    // The end of a number: white space ends it, `,` `]` `}` end it and are read again.
    static bool NumberEnd(FsmContext& ctx);
    static bool AfterIntegerPart(FsmContext& ctx, int32_t c);

    bool allowComments_ = true;
    bool allowSingleQuotedStrings_ = true;
    bool endOfInput_ = false;
    FsmContext fsmContext_;
    int32_t inputBuffer_ = 0;
    int32_t inputChar_ = 0;
    Engine::String text_;
    const char16_t* pos_ = nullptr;
    const char16_t* end_ = nullptr;
    Engine::TextReader* reader_ = nullptr;
    int32_t state_ = 1;
    std::u16string stringBuffer_;
    std::u16string stringValue_;
    int32_t token_ = 0;
    int32_t unichar_ = 0;
};

}  // namespace Veko::Data::Json
