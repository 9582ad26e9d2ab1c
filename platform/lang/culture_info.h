#pragma once
// Cultures: the invariant one (fixed data), and named ones read from ICU locale data.
// A CultureInfo is a cheap handle to read-only data that lives for the whole run (cultures are
// cached by name), so references to its NumberFormat()/DateTimeFormat() never dangle.
// To format with changed settings, copy the NumberFormatInfo and edit the copy.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lang/day_of_week.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

namespace Engine {

// A culture name with no culture data; an ArgumentException naming "name".
class CultureNotFoundException : public ArgumentException {
public:
    explicit CultureNotFoundException(String invalidCultureName);
    const String& InvalidCultureName() const noexcept { return invalidCultureName_; }
    const char* TypeName() const noexcept override { return "CultureNotFoundException"; }

private:
    String invalidCultureName_;
};

// Number texts of a culture. Pattern numbers follow the runtime's tables:
// CurrencyPositivePattern 0 "$n" 1 "n$" 2 "$ n" 3 "n $";
// CurrencyNegativePattern 0 "($n)" 1 "-$n" 2 "$-n" 3 "$n-" 4 "(n$)" 5 "-n$" 6 "n-$" 7 "n$-"
//   8 "-n $" 9 "-$ n" 10 "n $-" 11 "$ n-" 12 "$ -n" 13 "n- $" 14 "($ n)" 15 "(n $)" 16 "$- n";
// NumberNegativePattern 0 "(n)" 1 "-n" 2 "- n" 3 "n-" 4 "n -";
// PercentPositivePattern 0 "n %" 1 "n%" 2 "%n" 3 "% n";
// PercentNegativePattern 0 "-n %" 1 "-n%" 2 "-%n" 3 "%-n" 4 "%n-" 5 "n-%" 6 "n%-" 7 "-% n"
//   8 "n %-" 9 "% n-" 10 "% -n" 11 "n- %".
struct NumberFormatInfo {
    int32_t CurrencyDecimalDigits = 2;
    String CurrencyDecimalSeparator = ".";
    String CurrencyGroupSeparator = ",";
    std::vector<int32_t> CurrencyGroupSizes{3};
    int32_t CurrencyNegativePattern = 0;
    int32_t CurrencyPositivePattern = 0;
    String CurrencySymbol = "\u00A4";
    String NaNSymbol = "NaN";
    String NegativeInfinitySymbol = "-Infinity";
    String PositiveInfinitySymbol = "Infinity";
    String NegativeSign = "-";
    String PositiveSign = "+";
    int32_t NumberDecimalDigits = 2;
    String NumberDecimalSeparator = ".";
    String NumberGroupSeparator = ",";
    std::vector<int32_t> NumberGroupSizes{3};
    int32_t NumberNegativePattern = 1;
    int32_t PercentDecimalDigits = 2;
    String PercentDecimalSeparator = ".";
    String PercentGroupSeparator = ",";
    std::vector<int32_t> PercentGroupSizes{3};
    int32_t PercentNegativePattern = 0;
    int32_t PercentPositivePattern = 0;
    String PercentSymbol = "%";
    String PerMilleSymbol = "\u2030";

    // The invariant culture's data.
    static const NumberFormatInfo& InvariantInfo();
    // The current culture's data; valid for the whole run.
    static const NumberFormatInfo& CurrentInfo();
};

// Date and time texts of a culture. Month name arrays have 13 entries (the last is empty, for
// 13-month calendars), as the runtime's do; day arrays start at Sunday.
struct DateTimeFormatInfo {
    std::vector<String> AbbreviatedDayNames;
    std::vector<String> ShortestDayNames;
    std::vector<String> DayNames;
    std::vector<String> AbbreviatedMonthNames;
    std::vector<String> MonthNames;
    std::vector<String> AbbreviatedMonthGenitiveNames;
    std::vector<String> MonthGenitiveNames;
    String AMDesignator;
    String PMDesignator;
    String ShortDatePattern;
    String LongDatePattern;
    String ShortTimePattern;
    String LongTimePattern;
    String FullDateTimePattern;
    String MonthDayPattern;
    String YearMonthPattern;
    String DateSeparator;
    String TimeSeparator;
    // Culture-independent patterns ("r", "s", "u").
    String RFC1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    String SortableDateTimePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    String UniversalSortableDateTimePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    Engine::DayOfWeek FirstDayOfWeek = Engine::DayOfWeek::Sunday;
    Engine::CalendarWeekRule CalendarWeekRule = Engine::CalendarWeekRule::FirstDay;

    // Day names by day (Sunday = 0) and month names by month (1..12); ArgumentOutOfRangeException outside.
    const String& GetDayName(Engine::DayOfWeek day) const;
    const String& GetAbbreviatedDayName(Engine::DayOfWeek day) const;
    const String& GetMonthName(int32_t month) const;
    const String& GetAbbreviatedMonthName(int32_t month) const;

    static const DateTimeFormatInfo& InvariantInfo();
    static const DateTimeFormatInfo& CurrentInfo();
};

// Casing under a culture's rules (Turkish dotted i, Greek final sigma ...).
class TextInfo {
public:
    // Casing of the given ICU locale id ("" for the invariant culture).
    explicit TextInfo(std::string localeId = {}) : localeId_(std::move(localeId)) {}
    String ToUpper(const String& text) const;
    String ToLower(const String& text) const;
    char16_t ToUpper(char16_t c) const;
    char16_t ToLower(char16_t c) const;
    // First letter of each word upper case, the rest lower case; words written wholly in capitals
    // (acronyms) are kept. Null text is an ArgumentNullException.
    String ToTitleCase(const String& text) const;
    // The ICU locale id the casing follows ("" for the invariant culture).
    const std::string& LocaleId() const noexcept { return localeId_; }

private:
    std::string localeId_;
};

class CultureInfo {
public:
    struct Data;

    // The invariant culture.
    CultureInfo() noexcept;
    // A culture by its name ("de-DE", "en-US", "zh-CN", "fr"); "" is the invariant culture.
    // A name ICU has no data for is a CultureNotFoundException ("Culture is not supported.").
    explicit CultureInfo(const String& name);

    static const CultureInfo& InvariantCulture();
    // The process-wide current culture (default: invariant, so the game reads and writes the
    // same texts on every device). Setting it also moves the string layer's locale hook.
    static CultureInfo CurrentCulture();
    static void CurrentCulture(const CultureInfo& culture);
    // Same as CultureInfo(name), under the runtime's factory name.
    static CultureInfo GetCultureInfo(const String& name) { return CultureInfo(name); }

    // "" for the invariant culture, else the normalised name ("de-DE").
    const String& Name() const noexcept;
    // English name ("German (Germany)"; "Invariant Language (Invariant Country)").
    const String& EnglishName() const noexcept;
    // ISO 639-1 language ("de"; "iv" for the invariant culture).
    const String& TwoLetterISOLanguageName() const noexcept;
    bool IsInvariant() const noexcept;
    // ICU locale id ("de_DE"; "" for the invariant culture).
    const std::string& LocaleId() const noexcept;

    const NumberFormatInfo& NumberFormat() const noexcept;
    const DateTimeFormatInfo& DateTimeFormat() const noexcept;
    const Engine::TextInfo& TextInfo() const noexcept;

    friend bool operator==(const CultureInfo& a, const CultureInfo& b) noexcept { return a.data_ == b.data_; }

private:
    explicit CultureInfo(const Data* data) noexcept : data_(data) {}
    const Data* data_;
};

}  // namespace Engine
