/*
 * Checks TimeSpan as a signed count of 100-nanosecond ticks: building it from parts or fractions,
 * arithmetic at the ends of its range, and conversion to and from text. The format table feeds its
 * output back into Parse, so the two directions are tested against each other. Errors are told
 * apart by exception type, which callers can rely on.
 */
#include "platform/lang/time_span.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    // The sign goes to every component: minus 1:30 reads as -1 hour and -30 minutes, not as -2
    // hours and +30 minutes.
    const TimeSpan negative = -TimeSpan(1, 30, 0);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // A millisecond has 10,000 ticks, so this is about 1.5 ticks, and the fraction is dropped
    // instead of rounded up.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00015).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromDays(-0.5), -TimeSpan(12, 0, 0));
}

TEST(TimeSpanTest, OverflowAndInvalidArguments) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), OverflowException);
    // The negative side of the range reaches one tick further than the positive side, so MinValue
    // has neither a negation nor a magnitude.
    EXPECT_THROW(-TimeSpan::MinValue, OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), ArgumentException);
    EXPECT_THROW(TimeSpan(std::numeric_limits<int32_t>::max(), 0, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan(1, 0, 0) / 0.0, DivideByZeroException);
    EXPECT_EQ(TimeSpan(1, 0, 0) * 1.5, TimeSpan(1, 30, 0));
    // Dividing by another span gives a plain ratio, whereas dividing by a number gives a span.
    EXPECT_DOUBLE_EQ(TimeSpan(3, 0, 0) / TimeSpan(2, 0, 0), 1.5);
}

TEST(TimeSpanTest, TextFormsAndParse) {
    struct Case {
        TimeSpan value;
        const char* c;
        const char* g;
        const char* G;
    };
    const Case cases[] = {
        {TimeSpan(0), "00:00:00", "0:00:00", "0:00:00:00.0000000"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000", "1:2:03:04.5", "1:02:03:04.5000000"},
        {-TimeSpan(0, 1, 2, 3, 0), "-01:02:03", "-1:02:03", "-0:01:02:03.0000000"},
        {TimeSpan(1), "00:00:00.0000001", "0:00:00.0000001", "0:00:00:00.0000001"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808", "-10675199:2:48:05.4775808", "-10675199:02:48:05.4775808"},
    };
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    // The first text is the default form, and the other two are the short and long forms, which
    // take their decimal separator from the culture.
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString().ToUtf8(), c.c);
        EXPECT_EQ(c.value.ToString("g", inv).ToUtf8(), c.g);
        EXPECT_EQ(c.value.ToString("G", inv).ToUtf8(), c.G);
        if (c.value != TimeSpan::MinValue) {
            EXPECT_EQ(TimeSpan::Parse(c.value.ToString()), c.value) << c.c;
        }
    }
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString("G", CultureInfo("de-DE")).ToUtf8(), "1:02:03:04,5000000");
    // Literal characters need a backslash or quotes. The three f digits keep leading zeros, so 50
    // ms prints as 050.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 50).ToString("d\\.hh\\:mm\\:ss\\.fff' end'", inv).ToUtf8(), "1.02:03:04.050 end");
    // A single letter would be taken as a standard format name, so the percent sign marks it as a
    // custom one.
    EXPECT_EQ(TimeSpan(0, 0, 5).ToString("%s", inv).ToUtf8(), "5");
    EXPECT_THROW(TimeSpan(0).ToString("hh:mm", inv), FormatException);  // ':' must be escaped
    EXPECT_THROW(TimeSpan(0).ToString("x", inv), FormatException);

    struct ParseCase {
        const char* text;
        TimeSpan expected;
    };
    // A lone number means days and two parts mean hours and minutes. With four parts the first is
    // days, whether a dot or a colon follows it. A leading minus negates the whole value.
    for (const ParseCase& p : {ParseCase{"5", TimeSpan(5, 0, 0, 0)}, ParseCase{" 1:2 ", TimeSpan(1, 2, 0)},
                               ParseCase{"1.2:3:4.5", TimeSpan(1, 2, 3, 4, 500)},
                               ParseCase{"1:02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
                               ParseCase{"-0:0:1", TimeSpan(0, 0, -1)}}) {
        EXPECT_EQ(TimeSpan::Parse(p.text), p.expected) << p.text;
    }
    for (const char* bad : {"", "1:", "a", "1:2:3:4:5", "1..2:3"}) {
        TimeSpan r;
        EXPECT_FALSE(TimeSpan::TryParse(bad, r)) << bad;
        EXPECT_THROW(TimeSpan::Parse(bad), FormatException) << bad;
    }
    // These are well formed but hold a part out of range, such as hour 24, minute 60 or an eighth
    // fraction digit, so they raise overflow and not a format error.
    EXPECT_THROW(TimeSpan::Parse("24:00"), OverflowException);
    EXPECT_THROW(TimeSpan::Parse("0:60"), OverflowException);
    EXPECT_THROW(TimeSpan::Parse("0:0:0.12345678"), OverflowException);
    EXPECT_THROW(TimeSpan::Parse(String()), ArgumentNullException);
}

}  // namespace
}  // namespace Engine
