/*
 * Checks culture data and casing rules against fixed strings, first for the invariant culture and
 * then for German, US English, Chinese and Turkish. A CultureInfo is built from a name and hands
 * out number, date and text data, which the tests read directly. One test switches the current
 * culture, a process-wide setting, and the fixture puts the invariant one back after each test so
 * that later tests start from the same state.
 */
#include "platform/lang/culture_info.h"

#include <gtest/gtest.h>

#include "platform/lang/culture_hook.h"

namespace Engine {
namespace {

// Restores the process-wide culture after a test that changes it.
class CultureInfoTest : public ::testing::Test {
protected:
    // With an argument CurrentCulture is the setter, without one the getter. googletest runs
    // TearDown even when an expectation failed, so German settings cannot leak into a test that
    // expects the invariant culture at its start.
    void TearDown() override { CultureInfo::CurrentCulture(CultureInfo::InvariantCulture()); }
};

TEST_F(CultureInfoTest, InvariantNumberAndDateDataMatchTheRuntime) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    EXPECT_EQ(inv.Name(), "");
    EXPECT_TRUE(inv.IsInvariant());
    const NumberFormatInfo& n = inv.NumberFormat();
    EXPECT_EQ(n.NumberDecimalSeparator, ".");
    EXPECT_EQ(n.NumberGroupSeparator, ",");
    EXPECT_EQ(n.NaNSymbol, "NaN");
    EXPECT_EQ(n.PositiveInfinitySymbol, "Infinity");
    EXPECT_EQ(n.NegativeInfinitySymbol, "-Infinity");
    // U+00A4 is the generic currency sign, used because the invariant culture belongs to no
    // country.
    EXPECT_EQ(n.CurrencySymbol, "\u00A4");
    EXPECT_EQ(n.NumberDecimalDigits, 2);
    EXPECT_EQ(n.PercentPositivePattern, 0);
    const DateTimeFormatInfo& d = inv.DateTimeFormat();
    EXPECT_EQ(d.ShortDatePattern, "MM/dd/yyyy");
    EXPECT_EQ(d.LongDatePattern, "dddd, dd MMMM yyyy");
    EXPECT_EQ(d.ShortTimePattern, "HH:mm");
    EXPECT_EQ(d.LongTimePattern, "HH:mm:ss");
    // The full pattern is the long date, a space and the long time, so a change to either part has
    // to show up here too.
    EXPECT_EQ(d.FullDateTimePattern, "dddd, dd MMMM yyyy HH:mm:ss");
    EXPECT_EQ(d.MonthDayPattern, "MMMM dd");
    EXPECT_EQ(d.YearMonthPattern, "yyyy MMMM");
    EXPECT_EQ(d.GetMonthName(1), "January");
    EXPECT_EQ(d.GetAbbreviatedMonthName(12), "Dec");
    EXPECT_EQ(d.GetDayName(DayOfWeek::Sunday), "Sunday");
    // There is a thirteenth slot for calendars with 13 months. Month numbers are one-based, which
    // makes 0 and 14 the nearest values outside the table.
    EXPECT_EQ(d.MonthNames.size(), 13u);
    EXPECT_EQ(d.AMDesignator, "AM");
    EXPECT_EQ(d.FirstDayOfWeek, DayOfWeek::Sunday);
    EXPECT_EQ(d.CalendarWeekRule, CalendarWeekRule::FirstDay);
    EXPECT_THROW(d.GetMonthName(0), ArgumentOutOfRangeException);
    EXPECT_THROW(d.GetMonthName(14), ArgumentOutOfRangeException);
}

TEST_F(CultureInfoTest, GermanDataComesFromIcu) {
    const CultureInfo de("de-DE");
    EXPECT_EQ(de.Name(), "de-DE");
    EXPECT_EQ(de.TwoLetterISOLanguageName(), "de");
    EXPECT_EQ(de.EnglishName(), "German (Germany)");
    const NumberFormatInfo& n = de.NumberFormat();
    EXPECT_EQ(n.NumberDecimalSeparator, ",");
    EXPECT_EQ(n.NumberGroupSeparator, ".");
    EXPECT_EQ(n.CurrencySymbol, "\u20AC");
    EXPECT_EQ(n.CurrencyPositivePattern, 3);  // "n $"
    EXPECT_EQ(n.CurrencyNegativePattern, 8);  // "-n $"
    EXPECT_EQ(n.PercentPositivePattern, 0);   // "n %"
    const DateTimeFormatInfo& d = de.DateTimeFormat();
    EXPECT_EQ(d.ShortDatePattern, "dd.MM.yyyy");
    EXPECT_EQ(d.LongTimePattern, "HH:mm:ss");
    EXPECT_EQ(d.DateSeparator, ".");
    EXPECT_EQ(d.TimeSeparator, ":");
    EXPECT_EQ(d.GetMonthName(3), "M\u00E4rz");
    EXPECT_EQ(d.GetDayName(DayOfWeek::Monday), "Montag");
    EXPECT_EQ(d.FirstDayOfWeek, DayOfWeek::Monday);
    // Under this rule week 1 is the first week with at least four days in the new year, while the
    // invariant culture counts from January 1.
    EXPECT_EQ(d.CalendarWeekRule, CalendarWeekRule::FirstFourDayWeek);
}

TEST_F(CultureInfoTest, UsAndChineseData) {
    const CultureInfo us("en-US");
    EXPECT_EQ(us.NumberFormat().CurrencySymbol, "$");
    EXPECT_EQ(us.NumberFormat().CurrencyPositivePattern, 0);
    // The pattern numbers index fixed layouts: positive 0 is "$n" and negative 1 is "-$n".
    EXPECT_EQ(us.NumberFormat().CurrencyNegativePattern, 1);
    EXPECT_EQ(us.NumberFormat().PercentPositivePattern, 1);  // "n%"
    EXPECT_EQ(us.DateTimeFormat().ShortDatePattern, "M/d/yyyy");
    EXPECT_EQ(us.DateTimeFormat().ShortTimePattern, "h:mm tt");
    EXPECT_EQ(us.DateTimeFormat().LongDatePattern, "dddd, MMMM d, yyyy");
    EXPECT_EQ(us.DateTimeFormat().MonthDayPattern, "MMMM d");
    EXPECT_EQ(us.DateTimeFormat().YearMonthPattern, "MMMM yyyy");
    const CultureInfo zh("zh-CN");
    EXPECT_EQ(zh.Name(), "zh-CN");
    EXPECT_EQ(zh.NumberFormat().CurrencySymbol, "\u00A5");
    EXPECT_EQ(zh.DateTimeFormat().ShortDatePattern, "yyyy/M/d");
    EXPECT_EQ(zh.DateTimeFormat().GetMonthName(1), "\u4E00\u6708");
}

TEST_F(CultureInfoTest, NamesAreCheckedAndCulturesShared) {
    // The name is well formed but unknown. The next two expectations name ArgumentException, and
    // EXPECT_THROW also accepts types derived from the one it names.
    EXPECT_THROW(CultureInfo("xx-QQ"), CultureNotFoundException);
    EXPECT_THROW(CultureInfo("not a culture"), ArgumentException);
    // A known language does not rescue a bad second part.
    EXPECT_THROW(CultureInfo("de-Zz"), ArgumentException);
    // Braces are needed: as a statement, CultureInfo(String()) would declare a function named
    // String and construct nothing. A null String is an error, while the empty string below names
    // the invariant culture.
    EXPECT_THROW(CultureInfo{String()}, ArgumentNullException);
    EXPECT_TRUE(CultureInfo("").IsInvariant());
    // Lookup ignores case and Name() returns the canonical spelling.
    EXPECT_EQ(CultureInfo("de-de").Name(), "de-DE");
    EXPECT_EQ(CultureInfo("de-DE"), CultureInfo::GetCultureInfo("de-DE"));
    // Two separate objects must return the same address, so the number data belongs to the culture
    // and not to the instance.
    EXPECT_EQ(&CultureInfo("fr").NumberFormat(), &CultureInfo("fr").NumberFormat());
}

TEST_F(CultureInfoTest, CurrentCultureDefaultsToInvariantAndMovesTheLocaleHook) {
    EXPECT_TRUE(CultureInfo::CurrentCulture().IsInvariant());
    EXPECT_EQ(Detail::CurrentLocaleId(), "");
    CultureInfo::CurrentCulture(CultureInfo("de-DE"));
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
    // The hook uses an underscore where the culture name has a hyphen, and an empty id for the
    // invariant culture.
    EXPECT_EQ(Detail::CurrentLocaleId(), "de_DE");
    // CurrentInfo takes no culture, so these two lines prove that the switch reaches callers that
    // never name one.
    EXPECT_EQ(NumberFormatInfo::CurrentInfo().NumberDecimalSeparator, ",");
    EXPECT_EQ(DateTimeFormatInfo::CurrentInfo().FirstDayOfWeek, DayOfWeek::Monday);
}

TEST_F(CultureInfoTest, Casing) {
    const TextInfo& inv = CultureInfo::InvariantCulture().TextInfo();
    EXPECT_EQ(inv.ToUpper(String("stra\u00DFe i")), "STRA\u00DFE I");  // simple mapping keeps the length
    EXPECT_EQ(inv.ToLower(String("\u00C4BC")), "\u00E4bc");
    EXPECT_EQ(inv.ToUpper(u'a'), u'A');
    // The temporary CultureInfo is gone after this statement, so the reference relies on text data
    // shared between instances.
    const TextInfo& tr = CultureInfo("tr-TR").TextInfo();
    EXPECT_EQ(tr.ToUpper(String("i")), "\u0130");
    EXPECT_EQ(tr.ToLower(String("I")), "\u0131");
    struct Case {
        const char* in;
        const char* out;
    };
    // A word wholly in capitals is kept, so "NASA" survives, but "hELLO" is mixed and becomes
    // "Hello". An apostrophe does not start a new word and a hyphen does.
    for (const Case& c : {Case{"hello world", "Hello World"}, Case{"hELLO wORLD", "Hello World"},
                          Case{"NASA rocks", "NASA Rocks"}, Case{"they're here", "They're Here"},
                          Case{"war-and-peace", "War-And-Peace"}, Case{"", ""}}) {
        EXPECT_EQ(inv.ToTitleCase(c.in), c.out) << c.in;
    }
    EXPECT_THROW(inv.ToTitleCase(String()), ArgumentNullException);
}

}  // namespace
}  // namespace Engine
