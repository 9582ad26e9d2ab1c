/*
 * Evaluates a formula text straight to a double by recursive descent, building no syntax tree. The
 * Parser constructor first checks the brackets and records where they close; evaluation relies on
 * that table to step over groups. Run() then goes from List through Sum, Difference, Product,
 * Quotient and Power to Operand, each level splitting its range at its own operator and handing
 * the pieces down. Operand returns to List for bracket groups and function arguments, which makes
 * the levels recursive. Syntax errors leave by throwing from Fail.
 */
#include "platform/lang/expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/lang/char.h"
#include "platform/lang/random.h"

namespace Engine::Expression {
namespace {

enum class Function { Sqrt, Abs, Ln, Floor, Ceiling, Round, Sin, Cos, Tan, Asin, Acos, Atan, Atan2, Min, Max, Rnd };

struct FunctionName {
    std::u16string_view name;
    Function function;
};

constexpr FunctionName Functions[] = {
    {u"sqrt", Function::Sqrt}, {u"abs", Function::Abs},     {u"ln", Function::Ln},
    {u"floor", Function::Floor}, {u"ceiling", Function::Ceiling}, {u"round", Function::Round},
    {u"sin", Function::Sin},   {u"cos", Function::Cos},     {u"tan", Function::Tan},
    {u"asin", Function::Asin}, {u"acos", Function::Acos},   {u"atan", Function::Atan},
    {u"atan2", Function::Atan2}, {u"min", Function::Min},   {u"max", Function::Max},
    {u"rnd", Function::Rnd},
};

const FunctionName* FindFunction(std::u16string_view name) {
    for (const auto& f : Functions)
        if (f.name == name) return &f;
    return nullptr;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

[[noreturn]] void Fail(const char* message) { throw ExpressionParseException(String(message)); }

// Reads a decimal number: digits, optional '.' and fraction, optional 'e'/'E' and unsigned
// digits. nullopt when the text is anything else.
std::optional<double> ReadNumber(std::u16string_view s) {
    std::string ascii;
    ascii.reserve(s.size());
    size_t i = 0;
    int mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ascii += char(s[i++]), ++mantissaDigits;
    if (i < s.size() && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) ascii += char(s[i++]), ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    size_t mantissaEnd = ascii.size();
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ascii += 'e';
        ++i;
        size_t start = i;
        while (i < s.size() && IsDigit(s[i])) ascii += char(s[i++]);
        // An exponent letter needs a digit after it. In "1e-3" Difference has already split at the
        // minus, so "1e" arrives here alone and the formula fails.
        if (i == start) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    double value = 0.0;
    auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide by the decimal magnitude.
        long exponent = 0;
        size_t e = ascii.find('e');
        if (e != std::string::npos) {
            // Capped at 100000 so that a long run of exponent digits cannot overflow; that is
            // already far beyond the range of a double.
            for (size_t k = e + 1; k < ascii.size(); ++k) exponent = std::min(exponent * 10 + (ascii[k] - '0'), 100000L);
        }
        long magnitude = 0;
        size_t dot = ascii.find('.');
        size_t intEnd = std::min(dot == std::string::npos ? mantissaEnd : dot, mantissaEnd);
        size_t firstNonZero = ascii.find_first_not_of("0.", 0);
        if (firstNonZero == std::string::npos || firstNonZero >= mantissaEnd) return 0.0;
        // The power of ten of the first non-zero digit: 0 for "1", -2 for "0.01" (digit at index
        // 3, point at 1). "1e400" gives 0 + 400 and so infinity; a tiny fraction without an
        // exponent ends below zero and gives 0.
        magnitude = firstNonZero < intEnd ? long(intEnd - firstNonZero) - 1 : -long(firstNonZero - intEnd);
        return magnitude + exponent > 0 ? HUGE_VAL : 0.0;
    }
    if (ec != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

class Parser {
public:
    // Runs before evaluation, so the later levels can follow match_ at a '(' without testing for
    // -1. Empty groups fail here too: "rnd()" and "( )" give the bracket message although they are
    // closed.
    explicit Parser(std::u16string_view text) : t_(text), match_(text.size(), -1) {
        if (t_.find_first_of(u"&;") != std::u16string_view::npos) Fail(SubstituteTokenMessage);
        std::vector<int32_t> open;
        for (size_t i = 0; i < t_.size(); ++i) {
            if (t_[i] == u'(') {
                open.push_back(int32_t(i));
                // Each group costs a few stack frames; hostile text must not exhaust the stack.
                if (open.size() > MaxNesting) Fail(NestedTooDeepMessage);
            } else if (t_[i] == u')') {
                if (open.empty()) Fail(UnexpectedEndMessage);
                int32_t o = open.back();
                open.pop_back();
                size_t b = size_t(o) + 1, e = i;
                Trim(b, e);
                if (b == e) Fail(BracketNotClosedMessage);
                match_[size_t(o)] = int32_t(i);
            }
        }
        if (!open.empty()) Fail(BracketNotClosedMessage);
    }

    double Run() { return List(0, t_.size(), nullptr); }

private:
    void Trim(size_t& b, size_t& e) const {
        while (b < e && Char::IsWhiteSpace(t_[b])) ++b;
        while (e > b && Char::IsWhiteSpace(t_[e - 1])) --e;
    }

    // Calls piece(b, e, index) for each piece of [b, e) split at `op` outside bracket groups,
    // each piece trimmed.
    template <typename F>
    void Split(size_t b, size_t e, char16_t op, F&& piece) const {
        size_t start = b;
        int index = 0;
        for (size_t i = b; i < e; ++i) {
            if (t_[i] == u'(') {
                // Jumps to the closing bracket, and the loop's ++i then leaves the group. Pieces
                // are cut only outside groups, so a piece holds both ends of its brackets and the
                // jump stays within [b, e).
                i = size_t(match_[i]);
            } else if (t_[i] == op) {
                size_t pb = start, pe = i;
                Trim(pb, pe);
                piece(pb, pe, index++);
                start = i + 1;
            }
        }
        // The rest after the last separator is a piece as well, even when empty. "-5" split at '-'
        // gives an empty piece 0 and "5" as piece 1, which Difference depends on.
        size_t pb = start, pe = e;
        Trim(pb, pe);
        piece(pb, pe, index);
    }

    // ',' list: the value of the first non-empty item; every item into `items` when asked.
    double List(size_t b, size_t e, std::vector<double>* items) {
        std::optional<double> first;
        Split(b, e, u',', [&](size_t pb, size_t pe, int) {
            if (pb == pe) return;
            // Later items are evaluated although only the first is returned, so "(1,2*)" fails.
            // Empty items are dropped and hold no place: "max(,3)" passes just 3.
            double v = Sum(pb, pe);
            if (!first) first = v;
            if (items) items->push_back(v);
        });
        if (!first) Fail(UnexpectedEndMessage);
        return *first;
    }

    double Sum(size_t b, size_t e) {
        double total = 0.0;
        bool any = false;
        Split(b, e, u'+', [&](size_t pb, size_t pe, int) {
            if (pb == pe) return;
            total += Difference(pb, pe);
            any = true;
        });
        if (!any) Fail(UnexpectedEndMessage);
        return total;
    }

    // The first piece is added (an empty one makes a leading '-' a negation), the others subtracted.
    double Difference(size_t b, size_t e) {
        double total = 0.0;
        bool any = false;
        Split(b, e, u'-', [&](size_t pb, size_t pe, int index) {
            if (pb == pe) return;
            double v = Product(pb, pe);
            // For "-4" piece 0 is empty and total stays 0, so 4 is subtracted from it. In "5--3"
            // the empty middle piece is skipped, giving 2, not 8.
            total = index == 0 ? v : total - v;
            any = true;
        });
        if (!any) Fail(UnexpectedEndMessage);
        return total;
    }

    double Product(size_t b, size_t e) {
        double total = 1.0;
        Split(b, e, u'*', [&](size_t pb, size_t pe, int) {
            // Unlike the neighbouring levels, this one rejects an empty piece. "2*-3" is cut at
            // '-' first, so "2*" arrives here with nothing after the '*'.
            if (pb == pe) Fail(UnexpectedEndMessage);
            total *= Quotient(pb, pe);
        });
        return total;
    }

    // The first piece (1 when empty) times the reciprocal of every later non-empty piece.
    double Quotient(size_t b, size_t e) {
        double total = 1.0;
        bool any = false;
        Split(b, e, u'/', [&](size_t pb, size_t pe, int index) {
            if (pb == pe) return;
            double v = Power(pb, pe);
            // An empty piece 0 leaves total at 1, so "/4" is 0.25. Multiplying by the reciprocal
            // can differ from a division in the last bit, so rewriting it could change what floor
            // or ceiling returns.
            total = index == 0 ? v : total * (1.0 / v);
            any = true;
        });
        if (!any) Fail(UnexpectedEndMessage);
        return total;
    }

    // Powers group to the right: the operands between the '^' outside brackets, folded from the
    // last (a loop, so a long chain costs no stack).
    double Power(size_t b, size_t e) {
        std::vector<double> operands;
        size_t start = b;
        auto take = [&](size_t pb, size_t pe) {
            Trim(pb, pe);
            // "2^-1" ends here, because the split at '-' leaves "2^" without an exponent; "2^(-1)"
            // works and is 0.5.
            if (pb == pe) Fail(UnexpectedEndMessage);
            operands.push_back(Operand(pb, pe));
        };
        for (size_t i = b; i < e; ++i) {
            if (t_[i] == u'(') {
                i = size_t(match_[i]);
            } else if (t_[i] == u'^') {
                take(start, i);
                start = i + 1;
            }
        }
        if (operands.empty()) return Operand(b, e);
        take(start, e);
        double result = operands.back();
        // For "2^3^2" result starts as 2, then pow(3, 2) is 9 and pow(2, 9) is 512. The test
        // decrements k, so the last operand is not used twice.
        for (size_t k = operands.size() - 1; k-- > 0;) result = std::pow(operands[k], result);
        return result;
    }

    double Operand(size_t b, size_t e) {
        Trim(b, e);
        if (b == e) Fail(UnexpectedEndMessage);
        std::u16string_view s = t_.substr(b, e - b);
        size_t open = s.find(u'(');
        if (open != std::u16string_view::npos) {
            // A function call or a bracket group must end where its group ends.
            if (match_[b + open] != int32_t(e - 1)) Fail(UnexpectedEndMessage);
            if (open == 0) return List(b + 1, e - 1, nullptr);
            // The name runs right up to the bracket: "sqrt (4)" looks up "sqrt " with its space
            // and fails, as "2(3)" does. Case counts too.
            const FunctionName* f = FindFunction(s.substr(0, open));
            if (!f) Fail(UnexpectedEndMessage);
            std::vector<double> args;
            List(b + open + 1, e - 1, &args);
            return Call(f->function, args);
        }
        if (s.find(u')') != std::u16string_view::npos) Fail(UnexpectedEndMessage);
        // Constants are tested before leftover names and are case-sensitive: "pi" is no constant
        // and ends as a name worth 0.
        if (s == u"PI") return std::numbers::pi;
        if (s == u"e") return std::numbers::e;
        if (IsDigit(s[0]) || s[0] == u'.') {
            if (auto v = ReadNumber(s)) return *v;
            Fail(UnexpectedEndMessage);
        }
        char16_t c = s[0];
        bool nameStart = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'\u00A7' || c == u'$';
        if (!nameStart || FindFunction(s)) Fail(UnexpectedEndMessage);
        for (char16_t ch : s)
            if (Char::IsWhiteSpace(ch)) Fail(UnexpectedEndMessage);
        return 0.0;  // a name left over after substitution
    }

    double Call(Function f, const std::vector<double>& a) {
        double x = a[0];
        // List throws when no item is left, so a[0] exists. A missing second argument counts as 0,
        // which makes "min(5)" 0. Further arguments are evaluated, but only their number matters,
        // and only to rnd.
        double y = a.size() > 1 ? a[1] : 0.0;
        switch (f) {
            case Function::Sqrt: return std::sqrt(x);
            case Function::Abs: return std::abs(x);
            case Function::Ln: return std::log(x);
            case Function::Floor: return std::floor(x);
            case Function::Ceiling: return std::ceil(x);
            case Function::Round: return std::nearbyint(x);  // halves to even in the default rounding mode
            case Function::Sin: return std::sin(x);
            case Function::Cos: return std::cos(x);
            case Function::Tan: return std::tan(x);
            case Function::Asin: return std::asin(x);
            case Function::Acos: return std::acos(x);
            case Function::Atan: return std::atan(x);
            case Function::Atan2: return std::atan2(x, y);
            case Function::Min: return std::min(x, y);
            case Function::Max: return std::max(x, y);
            case Function::Rnd: {
                // A generator made for this one evaluation.
                if (!random_) random_.emplace();
                double r = random_->NextDouble();
                // With r = 0.5, rnd(10) is 5 and rnd(5,10) is 7.5; three or more arguments return
                // r itself.
                if (a.size() == 1) return r * x;
                if (a.size() == 2) return x + r * (y - x);
                return r;
            }
        }
        Fail(UnexpectedEndMessage);
    }

    // A view, not a copy: the text must outlive the parser. Evaluate meets this because its parser
    // is a temporary that ends with the call.
    std::u16string_view t_;
    std::vector<int32_t> match_;  // position of the ')' closing each '('
    std::optional<Random> random_;
};

}  // namespace

double Evaluate(std::u16string_view text) { return Parser(text).Run(); }

double Evaluate(const String& text) {
    // Tested before View() is used. An empty text is not null; it goes on and fails in List as an
    // expression error.
    if (text.IsNull()) throw NullReferenceException();
    return Evaluate(text.View());
}

}  // namespace Engine::Expression
