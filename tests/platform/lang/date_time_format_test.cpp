/*
 * Checks how dates become text and how text becomes dates again, for DateTime and DateTimeOffset.
 * The formatting tests run one fixed moment through standard and custom formats, and the parsing
 * tests go the other way, with an exact format or free-form. Results can depend on the culture,
 * the local time zone and the current time. The fixture therefore pins the zone to Shanghai, eight
 * hours ahead of UTC, and tests whose input lacks a date also pin the clock.
 */
#include "platform/lang/date_time_format.h"

#include <gtest/gtest.h>

#include "platform/lang/culture_info.h"
#include "platform/lang/date_time_offset.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/time_zone_info.h"

namespace Engine {
namespace {

class DateTimeFormatTest : public ::testing::Test {
protected:
    // Local values and text without an offset are resolved through this process-wide zone, so the
    // +08:00 results below depend on it.
    void SetUp() override { TimeZoneInfo::SetLocal(TimeZoneInfo::FindSystemTimeZoneById("Asia/Shanghai")); }
    // Null drops the pinned zone, so other tests in the process do not inherit Shanghai.
    void TearDown() override { TimeZoneInfo::SetLocal(nullptr); }

    const CultureInfo& inv = CultureInfo::InvariantCulture();
    // The one-digit month, day, minute and second make padding visible, hour 14 separates 12-hour
    // from 24-hour forms, and 123 ms leaves zeros to print or trim after the third fraction digit.
    const DateTime value{2024, 3, 9, 14, 5, 7, 123, DateTimeKind::Utc};
};

struct FormatCase {
    const char* format;
    const char* expected;
};

TEST_F(DateTimeFormatTest, StandardFormatsInvariant) {
    // A single letter selects a whole pattern. "o" prints seven fraction digits because a tick is
    // 100 ns, so 123 ms becomes 1230000.
    const FormatCase cases[] = {
        {"d", "03/09/2024"},
        {"D", "Saturday, 09 March 2024"},
        {"f", "Saturday, 09 March 2024 14:05"},
        {"F", "Saturday, 09 March 2024 14:05:07"},
        {"g", "03/09/2024 14:05"},
        {"G", "03/09/2024 14:05:07"},
        {"M", "March 09"},
        {"m", "March 09"},
        {"o", "2024-03-09T14:05:07.1230000Z"},
        {"R", "Sat, 09 Mar 2024 14:05:07 GMT"},
        {"s", "2024-03-09T14:05:07"},
        {"t", "14:05"},
        {"T", "14:05:07"},
        {"u", "2024-03-09 14:05:07Z"},
        {"U", "Saturday, 09 March 2024 14:05:07"},
        {"Y", "2024 March"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(value.ToString(c.format, inv).ToUtf8(), c.expected) << c.format;
    EXPECT_EQ(value.ToString(inv).ToUtf8(), "03/09/2024 14:05:07");
    EXPECT_EQ(value.ToString().ToUtf8(), "03/09/2024 14:05:07");  // the current culture is the invariant one
    // Round-trip text of the other kinds: nothing for Unspecified, the local offset for Local.
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Unspecified).ToString("o", inv).ToUtf8(), "2024-03-09T14:05:07.1230000");
    // Only the kind changes here, not the clock reading: 14:05:07 stays and the Shanghai offset is
    // appended.
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Local).ToString("o", inv).ToUtf8(), "2024-03-09T14:05:07.1230000+08:00");
    // "U" shows the universal time of a local value.
    EXPECT_EQ(DateTime(2024, 3, 9, 8, 0, 0, DateTimeKind::Local).ToString("U", inv).ToUtf8(), "Saturday, 09 March 2024 00:00:00");
    // The rejected forms are unknown single letters, an unclosed quote, more than seven fraction
    // digits, a percent sign with nothing after it and a trailing backslash.
    for (const char* bad : {"Q", "i", "'open", "fffffffff", "%", "abc\\"}) {
        EXPECT_THROW(value.ToString(bad, inv), FormatException) << bad;
    }
}

TEST_F(DateTimeFormatTest, CustomSpecifiers) {
    // A percent sign makes a lone letter a custom specifier, so "%g" prints the era and is not the
    // standard "g". The repeat count sets the minimum width: "yyy" gives 2024 and "yyyyy" gives
    // 02024. Lowercase f keeps trailing zeros and uppercase F drops them. Quotes and backslashes
    // mark literal text.
    const FormatCase cases[] = {
        {"yyyyMMdd", "20240309"},
        {"yyyyMMdd-HHmmss", "20240309-140507"},
        {"yy yyy yyyyy %y", "24 2024 02024 24"},
        {"M MM MMM MMMM", "3 03 Mar March"},
        {"%d dd ddd dddd", "9 09 Sat Saturday"},
        {"h hh H HH tt %t", "2 02 14 14 PM P"},
        {"m mm s ss", "5 05 7 07"},
        {"f ff fff ffff fffffff", "1 12 123 1230 1230000"},
        {"F FF FFF FFFF FFFFFFF", "1 12 123 123 123"},
        {"'Day' d \\o\\f MMMM \"yyyy\"", "Day 9 of March yyyy"},
        {"HH:mm dd/MM", "14:05 09/03"},
        {"zzz zz %z K", "+00:00 +00 +0 Z"},
        {"%g", "A.D."},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(value.ToString(c.format, inv).ToUtf8(), c.expected) << c.format;
    // A fraction of zero under F writes nothing, and the point before it goes too.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 7).ToString("ss.FFF", inv).ToUtf8(), "07");
    // A single y is the year within the century without padding, so 2005 gives 5.
    EXPECT_EQ(DateTime(2005, 1, 1, 0, 0, 0).ToString("%y", inv).ToUtf8(), "5");
    // Hour 0 is written as 12 on the 12-hour clock.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 30, 0).ToString("h tt", inv).ToUtf8(), "12 AM");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).ToString("zzz K", inv).ToUtf8(), "+08:00 +08:00");
}

TEST_F(DateTimeFormatTest, AnalyticsDateInUtcPlus8AcrossMidnight) {
    // A custom zone with a constant offset gives a second route to the same day, to compare with
    // the plain eight-hour shift.
    const auto plus8 = TimeZoneInfo::CreateCustomTimeZone("UTC+8", TimeSpan(8, 0, 0), "UTC+8", "UTC+8");
    struct Case {
        DateTime utc;
        const char* day;
        const char* stamp;
    };
    // The cases sit on both sides of midnight at UTC+8: 15:59:59 UTC is still March 1 there,
    // 16:00:00 is already March 2, and 20:00 on December 31 falls in the next year.
    for (const Case& c : {Case{DateTime(2024, 3, 1, 15, 59, 59, DateTimeKind::Utc), "20240301", "20240301-235959"},
                          Case{DateTime(2024, 3, 1, 16, 0, 0, DateTimeKind::Utc), "20240302", "20240302-000000"},
                          Case{DateTime(2024, 12, 31, 20, 0, 0, DateTimeKind::Utc), "20250101", "20250101-040000"}}) {
        ScopedClock clock(c.utc);
        // AddHours moves the clock reading but leaves the kind at Utc. That suits these formats,
        // which print no zone; "zzz" would still show +00:00.
        const DateTime shifted = DateTime::UtcNow().AddHours(8);
        EXPECT_EQ(shifted.ToString("yyyyMMdd", inv).ToUtf8(), c.day);
        EXPECT_EQ(shifted.ToString("yyyyMMdd-HHmmss", inv).ToUtf8(), c.stamp);
        EXPECT_EQ(TimeZoneInfo::ConvertTimeFromUtc(DateTime::UtcNow(), *plus8).ToString("yyyyMMdd", inv).ToUtf8(), c.day);
    }
}

TEST_F(DateTimeFormatTest, DateTimeOffsetText) {
    const DateTimeOffset dto(2024, 3, 9, 14, 5, 7, 123, TimeSpan(8, 0, 0));
    // An empty format gives the default text with the offset. "u" and "r" convert to UTC first, so
    // 14:05 at +08:00 prints as 06:05, while "s" keeps the value's own clock.
    const FormatCase cases[] = {
        {"", "03/09/2024 14:05:07 +08:00"},
        {"o", "2024-03-09T14:05:07.1230000+08:00"},
        {"u", "2024-03-09 06:05:07Z"},
        {"r", "Sat, 09 Mar 2024 06:05:07 GMT"},
        {"s", "2024-03-09T14:05:07"},
        {"K|zz|%z", "+08:00|+08|+8"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(dto.ToString(c.format, inv).ToUtf8(), c.expected) << c.format;
    EXPECT_EQ(dto.ToString().ToUtf8(), "03/09/2024 14:05:07 +08:00");
    // Both parts carry the minus sign. TimeSpan(-3, 30, 0) would add up to minus two and a half
    // hours.
    EXPECT_EQ(DateTimeOffset(2024, 1, 1, 0, 0, 0, TimeSpan(-3, -30, 0)).ToString("zzz", inv).ToUtf8(), "-03:30");
    // "U" works for DateTime but is refused for DateTimeOffset.
    EXPECT_THROW(dto.ToString("U", inv), FormatException);
}

TEST_F(DateTimeFormatTest, OtherCultures) {
    const CultureInfo de("de-DE");
    const CultureInfo en("en-US");
    // The same letter expands to each culture's own short date pattern, so order, padding and
    // separator all change.
    EXPECT_EQ(value.ToString("d", de).ToUtf8(), "09.03.2024");
    EXPECT_EQ(value.ToString("T", de).ToUtf8(), "14:05:07");
    EXPECT_EQ(value.ToString("dddd, d. MMMM yyyy", de).ToUtf8(), "Samstag, 9. M\u00e4rz 2024");
    // Only the first two characters are compared, so a period after the day or another short month
    // form would still pass.
    EXPECT_EQ(value.ToString("ddd MMM", de).ToUtf8().substr(0, 2), "Sa");
    EXPECT_EQ(value.ToString("d", en).ToUtf8(), "3/9/2024");
    EXPECT_EQ(value.ToString("t", en).ToUtf8(), "2:05 PM");
    EXPECT_EQ(value.ToString("dddd, MMMM d", en).ToUtf8(), "Saturday, March 9");
    // Invariant-only forms ignore the culture.
    EXPECT_EQ(value.ToString("o", de).ToUtf8(), "2024-03-09T14:05:07.1230000Z");
    EXPECT_EQ(value.ToString("R", de).ToUtf8(), "Sat, 09 Mar 2024 14:05:07 GMT");
}

TEST_F(DateTimeFormatTest, ParseExact) {
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    // Missing parts are filled in. A time alone takes today's date, and a year alone means January
    // 1. Two-digit years split at 50: 49 is 2049 and 50 is 1950. Under ".FFF" the fraction and its
    // point may both be absent, and "5" there means 500 ms.
    const Case cases[] = {
        {"20240309", "yyyyMMdd", DateTime(2024, 3, 9)},
        {"03/09/2024 14:05:07", "MM/dd/yyyy HH:mm:ss", DateTime(2024, 3, 9, 14, 5, 7)},
        {"9/3/2024", "d/M/yyyy", DateTime(2024, 3, 9)},
        {"2:05 PM", "h:mm tt", DateTime(2024, 3, 2, 14, 5, 0)},
        {"12:00 AM", "hh:mm tt", DateTime(2024, 3, 2, 0, 0, 0)},
        {"49-01-01", "yy-MM-dd", DateTime(2049, 1, 1)},
        {"50-01-01", "yy-MM-dd", DateTime(1950, 1, 1)},
        {"Sat, 09 Mar 2024", "ddd, dd MMM yyyy", DateTime(2024, 3, 9)},
        {"14:05:07.5", "HH:mm:ss.FFF", DateTime(2024, 3, 2, 14, 5, 7, 500)},
        {"14:05:07", "HH:mm:ss.FFF", DateTime(2024, 3, 2, 14, 5, 7)},
        {"2024 'x'", "yyyy \\'x\\'", DateTime(2024, 1, 1)},
        {"03/09/2024", "d", DateTime(2024, 3, 9)},
    };
    // 01:00 UTC is 09:00 in Shanghai, so "today" is March 2 in both zones and the time-only cases
    // have a fixed date.
    ScopedClock clock(DateTime(2024, 3, 2, 1, 0, 0, DateTimeKind::Utc));
    for (const Case& c : cases) {
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParseExact(c.text, c.format, inv, DateTimeStyles::None, parsed)) << c.text;
        // Equality compares ticks alone, so this does not check the kind of the parsed value.
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
    // Failures include a digit too few, month 13, February 29 in a common year, a weekday that
    // contradicts the date, and an extra character at either end. The Try form must return false
    // exactly where the other one throws.
    for (const auto& [text, format] : std::initializer_list<std::pair<const char*, const char*>>{
             {"2024039", "yyyyMMdd"},
             {"20241309", "yyyyMMdd"},
             {"20230229", "yyyyMMdd"},
             {"Fri, 09 Mar 2024", "ddd, dd MMM yyyy"},
             {"13:00 PM", "HH:mm tt"},
             {" 20240309", "yyyyMMdd"},
             {"20240309x", "yyyyMMdd"}}) {
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParseExact(text, format, inv, DateTimeStyles::None, parsed)) << text;
        EXPECT_THROW(DateTime::ParseExact(text, format, inv), FormatException) << text;
    }
    // The style admits the outer spaces; without it the leading space is refused, as above.
    EXPECT_EQ(DateTime::ParseExact(" 20240309 ", "yyyyMMdd", inv, DateTimeStyles::AllowWhiteSpaces), DateTime(2024, 3, 9));
    // One match in the list is enough: the first format fails on the hyphens and the second fits.
    EXPECT_EQ(DateTime::ParseExact("2024-03-09", std::vector<String>{"yyyyMMdd", "yyyy-MM-dd"}, inv), DateTime(2024, 3, 9));
    EXPECT_EQ(DateTime::ParseExact("09.03.2024", "d", CultureInfo("de-DE")), DateTime(2024, 3, 9));
    // Null text, an empty format and contradictory styles are three different errors, each with
    // its own exception type.
    EXPECT_THROW(DateTime::ParseExact(String(), "d", inv), ArgumentNullException);
    EXPECT_THROW(DateTime::ParseExact("x", "", inv), FormatException);
    EXPECT_THROW(DateTime::ParseExact("x", "d", inv, DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal),
                 ArgumentException);
}

TEST_F(DateTimeFormatTest, RoundTripsAndKinds) {
    const String o = value.ToString("o", inv);
    // RoundtripKind turns the "Z" back into Utc, so no shift to local time takes place.
    const DateTime back = DateTime::ParseExact(o, "o", inv, DateTimeStyles::RoundtripKind);
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // Without RoundtripKind an offset or "Z" gives local time.
    const DateTime local = DateTime::Parse("2024-03-09T14:05:07.123Z", inv);
    // 14:05 UTC is 22:05 in Shanghai.
    EXPECT_EQ(local, DateTime(2024, 3, 9, 22, 5, 7, 123));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Here the offset is taken off, 14:05 minus eight hours, and the result stays in UTC.
    const DateTime utc = DateTime::Parse("2024-03-09T14:05:07+08:00", inv, DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(utc, DateTime(2024, 3, 9, 6, 5, 7));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // AssumeUniversal only says how to read text without a zone. The result is still converted to
    // local time, so 06:05 becomes 14:05.
    EXPECT_EQ(DateTime::Parse("2024-03-09 06:05", inv, DateTimeStyles::AssumeUniversal), DateTime(2024, 3, 9, 14, 5, 0));
    EXPECT_EQ(DateTime::Parse("2024-03-09", inv, DateTimeStyles::AssumeLocal).Kind(), DateTimeKind::Local);
    const DateTimeOffset dto = DateTimeOffset::Parse("2024-03-09T14:05:07-05:00", inv);
    // DateTimeOffset keeps the written offset and clock hour instead of converting them to the
    // local zone.
    EXPECT_EQ(dto.Offset(), TimeSpan(-5, 0, 0));
    EXPECT_EQ(dto.Hour(), 14);
    // Without an offset in the text the local zone supplies it.
    EXPECT_EQ(DateTimeOffset::Parse("2024-03-09 14:05", inv).Offset(), TimeSpan(8, 0, 0));
    // When parsing, "zzz" also accepts an offset without the colon.
    EXPECT_EQ(DateTimeOffset::ParseExact("20240309 +0100", "yyyyMMdd zzz", inv).Offset(), TimeSpan(1, 0, 0));
    DateTimeOffset tried;
    EXPECT_TRUE(DateTimeOffset::TryParse("09.03.2024 14:05 +02:00", CultureInfo("de-DE"), DateTimeStyles::None, tried));
    EXPECT_EQ(tried.UtcDateTime(), DateTime(2024, 3, 9, 12, 5, 0));
    EXPECT_FALSE(DateTimeOffset::TryParse("nonsense", tried));
}

TEST_F(DateTimeFormatTest, FreeFormParse) {
    ScopedClock clock(DateTime(2024, 3, 2, 1, 0, 0, DateTimeKind::Utc));
    const CultureInfo de("de-DE");
    const CultureInfo en("en-US");
    struct Case {
        const char* text;
        // Points to inv or to one of the locals above, which outlive the table.
        const CultureInfo* culture;
        DateTime expected;
    };
    // The culture decides how ambiguous dates are read: "3/9/2024" is month first under the
    // invariant culture, and "09.03.2024" is day first under the German one. Text that starts with
    // a four-digit year is read year first.
    const Case cases[] = {
        {"03/09/2024 14:05:07", &inv, DateTime(2024, 3, 9, 14, 5, 7)},
        {"  3/9/2024  ", &inv, DateTime(2024, 3, 9)},
        {"2024-03-09T14:05:07.5", &inv, DateTime(2024, 3, 9, 14, 5, 7, 500)},
        {"2024/3/9 2:05:07 PM", &inv, DateTime(2024, 3, 9, 14, 5, 7)},
        {"Saturday, 09 March 2024", &inv, DateTime(2024, 3, 9)},
        {"March 9, 2024 14:05", &inv, DateTime(2024, 3, 9, 14, 5, 0)},
        {"14:05", &inv, DateTime(2024, 3, 2, 14, 5, 0)},
        {"09.03.2024 14:05", &de, DateTime(2024, 3, 9, 14, 5, 0)},
        {"Samstag, 9. M\u00e4rz 2024", &de, DateTime(2024, 3, 9)},
        {"3/9/2024 2:05 PM", &en, DateTime(2024, 3, 9, 14, 5, 0)},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParse(c.text, *c.culture, DateTimeStyles::None, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
    // "GMT" marks the text as UTC and Parse returns local time, so the value is converted back
    // before the comparison.
    EXPECT_EQ(DateTime::Parse("Sat, 09 Mar 2024 14:05:07 GMT", inv).ToUniversalTime(), DateTime(2024, 3, 9, 14, 5, 7));
    // Valid text followed by an unknown word fails as a whole; the good part is not returned.
    for (const char* bad : {"", "not a date", "2024-13-01", "02/30/2024", "25:00", "03/09/2024 14:05 nonsense"}) {
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParse(bad, inv, DateTimeStyles::None, parsed)) << bad;
        EXPECT_THROW(DateTime::Parse(bad, inv), FormatException) << bad;
    }
    // Null is an argument error, unlike the empty string above, which is a format error.
    EXPECT_THROW(DateTime::Parse(String()), ArgumentNullException);
}

}  // namespace
}  // namespace Engine
