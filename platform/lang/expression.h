#pragma once
// Arithmetic expression parser for formula texts (cost formulas and other authored numbers).
//
// The syntax is split level by level, loosest first, with bracket groups standing as single
// operands: ',' list, '+' sum, '-' difference, '*' product, '/' quotient, '^' power (at the first
// '^', so powers group to the right), then operands (function call, constant, bracket group,
// number, name). The splitting order is part of the format authored prices rely on:
//   '-2^2' is -4, '6/-2' is 6 - 2 = 4, '2*-3' fails, '(1,2)+3' is 4, a leftover name is 0.
// Numbers are invariant ('.' decimal point, optional 'e'/'E' exponent without sign).
// Every evaluation is self-contained; separate evaluations may run on any thread.
#include <string_view>

#include "platform/lang/exceptions.h"

namespace Engine {

// A formula text that does not follow the syntax; Message() is one of the texts below.
class ExpressionParseException : public Exception {
public:
    explicit ExpressionParseException(String message) : Exception(std::move(message), "Invalid expression.") {}
    const char* TypeName() const noexcept override { return "ExpressionParseException"; }
};

namespace Expression {

inline constexpr const char* BracketNotClosedMessage = "Bracket not closed!";
inline constexpr const char* UnexpectedEndMessage = "Reached unexpected end within the parsing tree";
inline constexpr const char* SubstituteTokenMessage = "Can't parse substitude token";
// More than MaxNesting bracket groups inside one another (no authored formula comes near).
inline constexpr const char* NestedTooDeepMessage = "Brackets nested too deeply";
inline constexpr size_t MaxNesting = 256;

// Value of the formula in double precision (IEEE: 1/0 is an infinity, invalid operations NaN).
// Throws ExpressionParseException; a null text is a NullReferenceException.
double Evaluate(const String& text);
double Evaluate(std::u16string_view text);

}  // namespace Expression
}  // namespace Engine
