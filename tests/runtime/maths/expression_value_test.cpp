/*
 * Tests how ExpressionValue puts arguments into its expression text, evaluates the result and
 * converts it to an integer. Arguments pass through text first, so their printed form affects both
 * the result and the errors. The cases therefore check the substituted string as well as the
 * number.
 */
#include "framework/runtime/maths/expression_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lang/expression.h"

namespace Veko::Maths {
namespace {

using Engine::String;

ExpressionValue Make(const char* expression, std::vector<String> parameters) {
    ExpressionValue v;
    v.Expression = String(expression);
    v.Parameters = std::move(parameters);
    return v;
}

// The power binds before the product: 100 * 2^3 is 100 * 8 = 800, not 200^3.
TEST(ExpressionValueTest, LandPriceFormula) {
    ExpressionValue price = Make("100*2^x", {String("x")});
    EXPECT_EQ(price.GetExpression({3}), String("100*2^3"));
    EXPECT_EQ(price.GetValue({3}), 800.0f);
    EXPECT_EQ(price.GetIntValue({3}), 800);
    // Extra arguments are ignored.
    EXPECT_EQ(price.GetIntValue({3, 7}), 800);
}

TEST(ExpressionValueTest, SubstitutionIsPlainOrdinalReplacement) {
    struct Case {
        const char* expression;
        std::vector<String> parameters;
        std::vector<float> args;
        const char* text;
    };
    // Parameters are replaced in list order, wherever their text occurs. In "k2+k", k becomes 1
    // first and leaves "12+1", so k2 is no longer found. Matching is case-sensitive, and a
    // negative number goes in without brackets. Exponent form starts at 1E+07 and at 1E-05.
    const Case cases[] = {
        {"abs(a)", {String("a")}, {3}, "3bs(3)"},
        {"k2+k", {String("k"), String("k2")}, {1, 2}, "12+1"},
        {"x*0.5", {String("x")}, {0.5f}, "0.5*0.5"},
        {"X+x", {String("x")}, {-2.25f}, "X+-2.25"},
        {"x", {String("x")}, {1234567}, "1234567"},
        {"x", {String("x")}, {0.0001f}, "0.0001"},
        {"x", {String("x")}, {10000000}, "1E+07"},
        {"x", {String("x")}, {0.00001f}, "1E-05"},
        {"base*2", {}, {}, "base*2"},
    };
    for (const Case& c : cases) {
        ExpressionValue v = Make(c.expression, c.parameters);
        EXPECT_EQ(v.GetExpression(c.args), String(c.text)) << c.expression;
    }
}

TEST(ExpressionValueTest, StoredArgsServeTheArgumentFreeForm) {
    ExpressionValue v = Make("n+1", {String("n")});
    v.Args = {4};
    EXPECT_EQ(v.GetExpression(), String("4+1"));
}

TEST(ExpressionValueTest, FailuresReachTheCaller) {
    // Two parameters need two arguments; a missing one is an error, whereas a surplus one is
    // ignored.
    EXPECT_THROW(Make("x+y", {String("x"), String("y")}).GetValue({1}), Engine::IndexOutOfRangeException);
    EXPECT_THROW(Make("x", {String("")}).GetExpression({1}), Engine::ArgumentException);
    // A default-constructed value has no expression to work on.
    EXPECT_THROW(ExpressionValue().GetExpression({}), Engine::NullReferenceException);
    // An argument in exponent form splits at its sign.
    try {
        Make("x", {String("x")}).GetValue({10000000});
        // Reached only if nothing was thrown, so a silent success also fails the test.
        ADD_FAILURE();
    } catch (const Engine::ExpressionParseException& e) {
        EXPECT_EQ(e.Message(), String(Engine::Expression::UnexpectedEndMessage));
    }
    // A name without a parameter stays in the text; the integer form then gives 0 instead of
    // throwing.
    EXPECT_EQ(Make("base*2", {}).GetIntValue({}), 0);
}

TEST(ExpressionValueTest, IntConversionRoundsHalfEvenAndSaturates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int32_t expected;
    } cases[] = {{2.5f, 2},           {3.5f, 4},          {-2.5f, -2},          {-1.5f, -2}, {2.4f, 2},
                 {1e10f, 2147483647}, {-1e10f, INT32_MIN}, {2147483648.0f, INT32_MAX}, {nan, 0},
                 {inf, INT32_MAX},   {-inf, INT32_MIN}};
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 2147483648.0f is 2^31, one
    // past INT32_MAX; a plain C++ cast of it to int32_t would be undefined.
    for (const Case& c : cases) EXPECT_EQ(ExpressionValue::ToInt(c.value), c.expected) << c.value;
    // The narrowing to float comes first: 3.4999999999 is the float 3.5, then 4.
    EXPECT_EQ(Make("3.4999999999", {}).GetIntValue({}), 4);
    EXPECT_EQ(Make("0/0", {}).GetIntValue({}), 0);
}

}  // namespace
}  // namespace Veko::Maths
