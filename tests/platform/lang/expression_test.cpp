/*
 * Fixes the behaviour of the formula evaluator as tables of text and result, one test per row. The
 * first table lists formulas with their values, the second lists formulas that must fail along
 * with the exact message. Both go through Expression::Evaluate, which parses and computes in a
 * single call. Separate tests take what a table cannot hold: NaN, random results and null text.
 */
#include "platform/lang/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

struct ValueCase {
    const char* text;
    double value;
};

// Empty on purpose: it only ties the parameter type to a suite name, and the rows are supplied
// further down.
class ExpressionValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ExpressionValueTest, Evaluates) {
    const ValueCase& c = GetParam();
    // Allows a few units of rounding error in the last place, and it also accepts equal
    // infinities, which the 1e400 row needs.
    EXPECT_DOUBLE_EQ(Expression::Evaluate(String(c.text)), c.value) << c.text;
}

// Some results differ from usual arithmetic. In 6/-2 the minus splits first, leaving "6/" and 2;
// the missing divisor changes nothing, so the result is 6 - 2 = 4. A bracketed list counts as its
// first value, so (1,2)+3 is 4. Unknown names are 0 and case matters: PI is the constant, pi is 0.
// A missing second argument counts as 0, so min(2) is 0, and round sends ties to the even number.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ExpressionValueTest,
    testing::Values(
        // The splitting order decides these; authored prices depend on it.
        ValueCase{"100*2^3", 800}, ValueCase{"2^3^2", 512}, ValueCase{"-2^2", -4}, ValueCase{"6/3/2", 1},
        ValueCase{"10-4-3", 3}, ValueCase{"6/-2", 4}, ValueCase{"(1,2)+3", 4}, ValueCase{"a--b", 0},
        ValueCase{"5--2", 3}, ValueCase{"-3+5", 2}, ValueCase{"/4", 0.25}, ValueCase{"2*(-3)", -6},
        ValueCase{"2^(-1)", 0.5}, ValueCase{"2+", 2}, ValueCase{"1+2*3", 7}, ValueCase{"(1+2)*3", 9},
        ValueCase{"((2))", 2}, ValueCase{" 1 + 2 ", 3}, ValueCase{"\t3\n*2", 6},
        // Operands.
        ValueCase{".5", 0.5}, ValueCase{"5.", 5}, ValueCase{"2e3", 2000}, ValueCase{"1.5E2", 150},
        ValueCase{"PI", std::numbers::pi}, ValueCase{"e", std::numbers::e}, ValueCase{"base*2", 0},
        ValueCase{"$x+1", 1}, ValueCase{"\u00A7k+2", 2}, ValueCase{"Sqrt2", 0}, ValueCase{"pi", 0},
        // Functions.
        ValueCase{"sqrt(16)", 4}, ValueCase{"abs(-2.5)", 2.5}, ValueCase{"abs(0-2.5)", 2.5},
        ValueCase{"ln(e)", 1}, ValueCase{"floor(-1.5)", -2}, ValueCase{"ceiling(1.2)", 2},
        ValueCase{"round(2.5)", 2}, ValueCase{"round(3.5)", 4}, ValueCase{"round(-2.5)", -2},
        ValueCase{"round(2.6)", 3}, ValueCase{"sin(0)", 0}, ValueCase{"cos(0)", 1}, ValueCase{"tan(0)", 0},
        ValueCase{"asin(1)", std::numbers::pi / 2}, ValueCase{"acos(1)", 0}, ValueCase{"atan(0)", 0},
        ValueCase{"atan2(1,0)", std::numbers::pi / 2}, ValueCase{"atan2(0,-1)", std::numbers::pi},
        ValueCase{"min(2,3)", 2}, ValueCase{"max(2,3)", 3}, ValueCase{"max(2)", 2}, ValueCase{"min(2)", 0},
        ValueCase{"sqrt(16,9)", 4}, ValueCase{"max(1,,5)", 5}, ValueCase{"2*max(1+1,3)^2", 18},
        ValueCase{"1e400", HUGE_VAL}, ValueCase{"0.5e1", 5}));

struct FailCase {
    const char* text;
    const char* message;
};

class ExpressionFailureTest : public testing::TestWithParam<FailCase> {};

TEST_P(ExpressionFailureTest, FailsWithMessage) {
    const FailCase& c = GetParam();
    try {
        double v = Expression::Evaluate(String(c.text));
        // Reached only when the text was accepted. An exception of another type is not caught
        // below and fails the test as well.
        ADD_FAILURE() << c.text << " gave " << v;
    } catch (const ExpressionParseException& e) {
        EXPECT_EQ(e.Message().ToUtf8(), c.message) << c.text;
    }
}

// Short names keep the table readable, and the texts come from Expression itself, so a reworded
// message needs no change here.
constexpr const char* Bracket = Expression::BracketNotClosedMessage;
constexpr const char* End = Expression::UnexpectedEndMessage;
constexpr const char* Token = Expression::SubstituteTokenMessage;

// 2*-3 fails although 2*(-3) works: the minus splits first and leaves "2*", which lacks an
// operand. Likewise 1E+07 is cut at the plus, and "1E" is no number, so exponents with a sign
// cannot be written. A space between a function and its bracket is also an error.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ExpressionFailureTest,
    testing::Values(FailCase{"()", Bracket}, FailCase{"sqrt(", Bracket}, FailCase{"( )", Bracket},
                    FailCase{"2*(3", Bracket}, FailCase{"sqrt", End}, FailCase{"2*", End}, FailCase{"2*-3", End},
                    FailCase{"2^-1", End}, FailCase{"", End}, FailCase{"  ", End}, FailCase{"-", End},
                    FailCase{"+", End}, FailCase{",", End}, FailCase{"/", End}, FailCase{"^2", End},
                    FailCase{"1E+07", End}, FailCase{"1E-05", End}, FailCase{"3bs(3)", End},
                    FailCase{"1 2", End}, FailCase{"a b", End}, FailCase{"2x", End}, FailCase{"#1", End},
                    FailCase{"sqrt (4)", End}, FailCase{"2(3)", End}, FailCase{"foo(1)", End},
                    FailCase{"(1)(2)", End}, FailCase{"1)", End}, FailCase{"sqrt(,)", End},
                    FailCase{"1..2", End}, FailCase{"1e", End}, FailCase{".", End}, FailCase{"&1;", Token},
                    FailCase{"1;2", Token}, FailCase{"a&b", Token}));

TEST(ExpressionTest, InfinitiesAndNaNFollowIeee) {
    EXPECT_EQ(Expression::Evaluate(String("1/0")), HUGE_VAL);
    EXPECT_TRUE(std::isnan(Expression::Evaluate(String("sqrt(0-1)"))));
}

TEST(ExpressionTest, RndStaysInsideItsRange) {
    // The results are random, so only the bounds can be checked, and repetition makes a wrong
    // range likely to show.
    for (int i = 0; i < 50; ++i) {
        double two = Expression::Evaluate(String("rnd(10,20)"));
        EXPECT_GE(two, 10);
        EXPECT_LT(two, 20);
        double one = Expression::Evaluate(String("rnd(4)"));
        EXPECT_GE(one, 0);
        EXPECT_LT(one, 4);
        // With three arguments the values are ignored and the result falls in the range from 0 to
        // 1.
        double three = Expression::Evaluate(String("rnd(100,200,300)"));
        EXPECT_GE(three, 0);
        EXPECT_LT(three, 1);
    }
}

TEST(ExpressionTest, NullTextIsNullReference) {
    // Null is kept apart from empty text, which fails with a parse error in the table above.
    EXPECT_THROW(Expression::Evaluate(String()), NullReferenceException);
}

}  // namespace
}  // namespace Engine
