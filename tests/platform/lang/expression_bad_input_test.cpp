// Hostile formula texts: deep nesting, long chains, long numbers and non-finite spellings either
// evaluate or fail with the parser's own error, never overflow the stack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/lang/expression.h"

namespace Engine {
namespace {

// Returns an empty string when count is zero or negative.
std::string Repeat(const std::string& part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += part;
    return out;
}

TEST(ExpressionBadInputTest, HostileTextsEvaluateOrFailCleanly) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        double value;  // when it parses (NaN: any NaN)
    };
    // Brackets may nest 256 deep and fail at 257, while chains of 100000 operators have to work.
    // The row at the limit continues with ^3^2, giving 2^9 = 512, so text after the closed
    // brackets must still parse. NaN and Infinity are ordinary unknown names worth 0, hence
    // Infinity+1 is 1. The nul row passes its length explicitly, and its literal is split so that
    // \0 and 2 are not read as one escape.
    const std::vector<Case> cases{
        {"deep brackets", std::string(100000, '(') + "1" + std::string(100000, ')'), false, 0},
        {"deep unclosed brackets", std::string(100000, '(') + "1", false, 0},
        {"deep calls", Repeat("abs(", 50000) + "1" + std::string(50000, ')'), false, 0},
        {"long sum", "1" + Repeat("+1", 100000), true, 100001},
        {"long power tower", "1" + Repeat("^1", 100000), true, 1},
        {"nesting at the limit", std::string(256, '(') + "2" + std::string(256, ')') + "^3^2", true, 512},
        {"nesting past the limit", std::string(257, '(') + "2" + std::string(257, ')'), false, 0},
        {"long difference", "0" + Repeat("-1", 100000), true, -100000},
        {"long list", "max(0" + Repeat(",1", 100000) + ")", true, 1},
        {"400 digits", "1" + std::string(400, '0'), true, HUGE_VAL},
        {"huge exponent", "1e99999999999999999999", true, HUGE_VAL},
        {"tiny number", "0." + std::string(400, '0') + "1", true, 0},
        {"NaN spelled", "NaN", true, 0},
        {"Infinity spelled", "Infinity+1", true, 1},
        {"nul byte", std::string("1\0" "2", 3), false, 0},
        {"truncated call", "max(1,2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const double v = Expression::Evaluate(String(c.text));
            EXPECT_TRUE(c.parses) << "gave " << v;
            // NaN never equals itself, so EXPECT_EQ could not check it.
            if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(v));
            else EXPECT_EQ(v, c.value);
        } catch (const ExpressionParseException& e) {
            EXPECT_FALSE(c.parses) << e.Message().ToUtf8();
            // The depth error must win even when the closing brackets are missing. Nested calls
            // start with a name and are not held to this message.
            if (c.text.starts_with("((((")) EXPECT_EQ(e.Message().ToUtf8(), Expression::NestedTooDeepMessage);
        }
    }
}

}  // namespace
}  // namespace Engine
