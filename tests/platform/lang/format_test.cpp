/*
 * Tests String::Format from template to finished text: how items are parsed, which kinds of
 * argument they accept and which culture formats the numbers. The small structs stand for user
 * types, each offering a different form of ToString that the formatter has to find. The current
 * culture is shared by the whole run, so the fixture resets it after each test.
 */
#include "platform/lang/format.h"

#include <gtest/gtest.h>
#include <rttr/registration>
#include <rttr/variant.h>

#include <memory>

#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

// Has only the plain ToString, which itself calls String::Format, so formatting is also entered
// from inside another Format call.
struct Point {
    int x = 1, y = 2;
    String ToString() const { return String::Format("({0}, {1})", x, y); }
};

// Receives the text after the colon and passes it on to the number formatter.
struct Money {
    double amount = 0;
    String ToString(const String& format) const { return String("M:") + NumberFormatter::Format(amount, format); }
};

// Echoes the format and the culture name, which proves that both arrive unchanged.
struct Tagged {
    String ToString(const String& format, const CultureInfo& culture) const {
        return String::Format("{0}/{1}", format, culture.Name());
    }
};

class FormatTest : public ::testing::Test {
protected:
    // Runs even when an expectation failed, so a German culture set by one test cannot leak into
    // the next.
    void TearDown() override { CultureInfo::CurrentCulture(CultureInfo::InvariantCulture()); }
};

TEST_F(FormatTest, ItemsAlignmentAndEscapes) {
    // A negative width pads on the right: 3.14 has four characters and gets one space. The width
    // is a minimum, so longer text is never cut.
    EXPECT_EQ(String::Format("{0,-5:F2}|", 3.14159), "3.14 |");
    EXPECT_EQ(String::Format("{0,5:F2}|", 3.14159), " 3.14|");
    EXPECT_EQ(String::Format("{0,2}|", 12345), "12345|");
    EXPECT_EQ(String::Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(String::Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(String::Format("{0:#,##0.00;(#,##0.00)}", -1234.5), "(1,234.50)");
    // Within the item the doubled braces become single ones, so the number is formatted with the
    // pattern {0}, giving {5}.
    EXPECT_EQ(String::Format("{0:{{0}}}", 5), "{5}");  // escaped braces inside a format
    EXPECT_EQ(String::Format("{0 , -3 :D2}|", 5), "05 |");
    EXPECT_EQ(String::Format("no items"), "no items");
    EXPECT_EQ(String::Format("{0}", 2.5f), "2.5");
    EXPECT_EQ(String::Format("{0}", 1e7f), "1E+07");
}

TEST_F(FormatTest, ArgumentKinds) {
    EXPECT_EQ(String::Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(String::Format("{0}{1}", u'x', 'y'), "xy");
    EXPECT_EQ(String::Format("[{0}]", String()), "[]");
    EXPECT_EQ(String::Format("[{0}]", nullptr), "[]");
    EXPECT_EQ(String::Format("{0}{1}{2}", std::string("a"), std::u16string(u"b"), u"c"), "abc");
    // A byte is a number here, not a character, so it accepts a hexadecimal format.
    EXPECT_EQ(String::Format("{0:X}", uint8_t{255}), "FF");
    EXPECT_EQ(String::Format("{0}", Point{}), "(1, 2)");
    EXPECT_EQ(String::Format("{0:F1}", Money{2.25}), "M:2.3");
    EXPECT_EQ(String::Format(CultureInfo("de-DE"), "{0:abc}", Tagged{}), "abc/de-DE");
    EXPECT_EQ(String::Format("{0}", std::make_shared<Point>()), "(1, 2)");
    // A null pointer prints as nothing, like a null string, and its ToString is not called.
    EXPECT_EQ(String::Format("[{0}]", std::shared_ptr<Point>()), "[]");
}

TEST_F(FormatTest, BoxedArguments) {
    const rttr::variant boxedInt = int32_t{42};
    const rttr::variant boxedDouble = 1234.5;
    const rttr::variant boxedText = String("t");
    EXPECT_EQ(String::Format("{0:D4} {1:N1} {2}", boxedInt, boxedDouble, boxedText), "0042 1,234.5 t");
    // A vector of variants is spread over the items and not treated as a single argument; the
    // empty variant prints as nothing.
    const std::vector<rttr::variant> args{rttr::variant(int64_t{-3}), rttr::variant(true), rttr::variant()};
    EXPECT_EQ(String::Format("{0}|{1}|{2}", args), "-3|True|");
    EXPECT_EQ(String::Format("{0:F1}", rttr::variant(Decimal(25) / Decimal(10))), "2.5");
    EXPECT_EQ(String::Format("{0:yyyy}", rttr::variant(DateTime::MinValue)), "0001");
    EXPECT_THROW(String::Format("{3}", args), FormatException);
}

TEST_F(FormatTest, CultureOfNumbers) {
    EXPECT_EQ(String::Format(CultureInfo("de-DE"), "{0:N2}", 1234.5), "1.234,50");
    // Without an explicit culture the current one applies, and an explicit one overrides it.
    CultureInfo::CurrentCulture(CultureInfo("de-DE"));
    EXPECT_EQ(String::Format("{0}", 2.5), "2,5");
    EXPECT_EQ(String::Format(CultureInfo::InvariantCulture(), "{0}", 2.5), "2.5");
}

TEST_F(FormatTest, BadTemplatesAreFormatErrors) {
    for (const char* bad : {"{", "}", "{0", "{a}", "{0,}", "{0,-}", "{0:", "{0 x}", "a}b", "{-1}", "{0,5"}) {
        try {
            String::Format(bad, 1);
            ADD_FAILURE() << bad;
        } catch (const FormatException& e) {
            // The broken templates share one message, so the text does not depend on where parsing
            // stopped.
            EXPECT_EQ(e.Message(), "Input string was not in a correct format.") << bad;
        }
    }
    // The template is well formed here, but the index has no argument behind it.
    EXPECT_THROW(String::Format("{1}", 1), FormatException);
    EXPECT_THROW(String::Format("{0}"), FormatException);
    EXPECT_THROW(String::Format(String(), 1), ArgumentNullException);
}

}  // namespace
}  // namespace Engine
