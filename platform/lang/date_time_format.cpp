/*
 * Turns date-time values into text and text back into date-time values, both driven by one pattern
 * language of letters such as yyyy, MM and K. Formatting expands a one-letter format into a full
 * pattern, then walks that pattern run by run and appends to the output. Parsing walks a pattern
 * over the text and collects raw numbers in a Fields record, which Build completes, range-checks
 * and turns into a ParsedDateTime holding a clock and an optional offset. ToDateTime or
 * ToOffsetValue then applies the style flags to reach the public type. Text that does not fit
 * gives false, while a malformed pattern throws, even from the Try methods.
 */
#include "platform/lang/date_time_format.h"

#include <algorithm>
#include <array>

#include "platform/lang/char.h"
#include "platform/lang/date_time_offset.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/time_zone_info.h"

namespace Engine {

namespace DateTimeFormat {

namespace {

using Text = std::u16string;
using View = std::u16string_view;

// Scales between a fraction of n digits and the seven digits that ticks hold, as Pow10[7 - n]. The
// index stays in range because pattern runs longer than 7 are rejected and longer free-form
// fractions are cut to 7.
constexpr int64_t Pow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
// Used when no explicit offset comes with the value: K then writes Z, an offset or nothing
// according to the value's kind. The variant below uses zzz, so a value with an offset shows it in
// numbers even when it is zero.
constexpr char16_t RoundTripPattern[] = u"yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
constexpr char16_t RoundTripOffsetPattern[] = u"yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffzzz";
// Two-digit years read into the century window ending here, as the runtime's Gregorian calendar.
constexpr int TwoDigitYearMax = 2049;

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

// Writes a non-negative number padded with zeros on the left to at least minDigits, so 7 with a
// minimum of 2 gives 07. A longer number is not cut. Callers must remove the sign first, because
// the remainder of a negative value would not map to a digit.
void AppendDigits(Text& out, int64_t value, int minDigits) {
    // Wide enough for any int64_t, which has at most 19 decimal digits.
    char16_t buf[24];
    int n = 0;
    // The body runs at least once, so zero still yields one digit; the digits come out lowest
    // first and are reversed when copied.
    do {
        buf[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < minDigits; ++i) out.push_back(u'0');
    while (n > 0) out.push_back(buf[--n]);
}

// Length of the run of equal characters starting at i, at least 1. Both the formatter and the
// matcher take this run as the token width, so dd and dddd are different tokens. Requires i to be
// inside the text.
std::size_t RepeatCount(View f, std::size_t i) {
    std::size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i]) ++n;
    return n;
}

// Appends the text between quotes (a backslash inside escapes the next character); returns
// the length of the quoted run including both quotes.
std::size_t AppendQuoted(Text& out, View f, std::size_t i) {
    const char16_t quote = f[i];
    std::size_t j = i + 1;
    while (j < f.size()) {
        const char16_t c = f[j++];
        // j is already past the closing quote, so the difference counts both quotes: for 'at'
        // starting at 0 it returns 4, and the caller steps straight to the next token.
        if (c == quote) return j - i;
        if (c == u'\\') {
            // A backslash as the last character has nothing to escape.
            if (j >= f.size()) BadFormat();
            out.push_back(f[j++]);
        } else {
            out.push_back(c);
        }
    }
    // Reached only when the pattern ends before the quote is closed.
    throw FormatException(String("Cannot find a matching quote character for the character '") +
                          String(std::u16string(1, quote)) + "'.");
}

// Month names take their genitive form when the pattern also shows a day number ("d MMMM").
bool UsesDayNumber(View f) {
    for (std::size_t i = 0; i < f.size();) {
        const char16_t c = f[i];
        if (c == u'\'' || c == u'"') {
            const std::size_t close = f.find(c, i + 1);
            // An unclosed quote is not reported here; the formatting loop raises the error when it
            // reaches the quote itself.
            if (close == View::npos) return false;
            i = close + 1;
            continue;
        }
        if (c == u'\\') {
            // Steps over the escaped character, so an escaped d is not taken for a day number. The
            // index may pass the end here, which the loop condition tolerates.
            i += 2;
            continue;
        }
        const std::size_t n = RepeatCount(f, i);
        // Three or more d letters print a day name rather than a number, so only d and dd count.
        if (c == u'd' && n <= 2) return true;
        i += n;
    }
    return false;
}

// Returns an empty name instead of reading past a short list, so incomplete culture data leaves a
// gap in the output. The fallback is static because the function returns a reference, which must
// outlive the call.
const String& NameAt(const std::vector<String>& names, std::size_t index) {
    static const String empty = String::Empty();
    return index < names.size() ? names[index] : empty;
}

// Writes the offset in the width of the z run: for minus 330 minutes, z gives -5, zz gives -05 and
// zzz gives -05:30. The colon is fixed and does not follow the culture's time separator.
void AppendOffset(Text& out, TimeSpan offset, std::size_t tokenLength) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is taken from the total minutes before they are split, so an offset of minus 30
    // minutes keeps its minus although its hour part is 0.
    out.push_back(minutes < 0 ? u'-' : u'+');
    if (minutes < 0) minutes = -minutes;
    if (tokenLength == 1) {
        AppendDigits(out, minutes / 60, 1);
    } else {
        AppendDigits(out, minutes / 60, 2);
        if (tokenLength >= 3) {
            out.push_back(u':');
            AppendDigits(out, minutes % 60, 2);
        }
    }
}

// Offset to show for a value that carries none of its own. An unspecified kind is treated like a
// local one, and the local zone is asked about this very date, not about the present moment.
TimeSpan LocalOffsetOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero;
    return TimeZoneInfo::Local()->GetUtcOffset(DateTime::SpecifyKind(value, DateTimeKind::Local));
}

// Walks the pattern once, appending each token to out and moving on by n characters. Cases that
// handle a single character set n back to 1, so a repeated separator or K is written once for each
// occurrence. When offset is set, z and K use it and ignore the value's kind.
void FormatCustom(Text& out, const DateTime& value, std::optional<TimeSpan> offset, View f,
                  const DateTimeFormatInfo& info) {
    int32_t year = 0, month = 0, day = 0;
    value.GetDate(year, month, day);
    const int hour = value.Hour();
    for (std::size_t i = 0; i < f.size();) {
        const char16_t c = f[i];
        std::size_t n = RepeatCount(f, i);
        switch (c) {
            case u'g':
                out += u"A.D.";
                break;
            case u'h':
                // The twelve-hour clock has no zero: hours 0 and 12 both show 12, and 13 shows 1.
                // Runs longer than two letters pad no further than two digits.
                AppendDigits(out, hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(std::min<std::size_t>(n, 2)));
                break;
            case u'H':
                AppendDigits(out, hour, static_cast<int>(std::min<std::size_t>(n, 2)));
                break;
            case u'm':
                AppendDigits(out, value.Minute(), static_cast<int>(std::min<std::size_t>(n, 2)));
                break;
            case u's':
                AppendDigits(out, value.Second(), static_cast<int>(std::min<std::size_t>(n, 2)));
                break;
            case u'f':
            case u'F': {
                // Ticks resolve seven decimal places, and a larger n would also index before the
                // start of Pow10.
                if (n > 7) BadFormat();
                // Keeps the leading n of the seven fraction digits by truncating, not rounding:
                // 1239999 ticks with fff gives 123.
                int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond / Pow10[7 - n];
                if (c == u'f') {
                    AppendDigits(out, fraction, static_cast<int>(n));
                } else if (fraction != 0) {
                    int digits = static_cast<int>(n);
                    // Drops trailing zeros and shrinks the width with them, so leading zeros
                    // survive: 500000 ticks with FFF is first 50 at width 3, then 5 at width 2,
                    // and prints 05. The loop ends because the fraction is not zero.
                    while (fraction % 10 == 0) {
                        fraction /= 10;
                        --digits;
                    }
                    AppendDigits(out, fraction, digits);
                } else if (!out.empty() && out.back() == u'.') {
                    out.pop_back();  // nothing to show: the point before it goes too
                }
                break;
            }
            case u't': {
                const String& designator = hour < 12 ? info.AMDesignator : info.PMDesignator;
                if (n == 1) {
                    // A culture may have an empty designator, so its first character is taken only
                    // after a check.
                    if (!designator.View().empty()) out.push_back(designator.View()[0]);
                } else {
                    out += designator.View();
                }
                break;
            }
            case u'd':
                if (n <= 2) {
                    AppendDigits(out, day, static_cast<int>(n));
                } else {
                    const auto dow = static_cast<std::size_t>(value.DayOfWeek());
                    out += NameAt(n == 3 ? info.AbbreviatedDayNames : info.DayNames, dow).View();
                }
                break;
            case u'M':
                if (n <= 2) {
                    AppendDigits(out, month, static_cast<int>(n));
                } else {
                    // Judged on the whole pattern, because the day number may stand before or
                    // after the month. Cultures without genitive lists fall back to the plain
                    // names.
                    const bool genitive = UsesDayNumber(f);
                    const auto& names = n == 3 ? (genitive && !info.AbbreviatedMonthGenitiveNames.empty()
                                                      ? info.AbbreviatedMonthGenitiveNames
                                                      : info.AbbreviatedMonthNames)
                                               : (genitive && !info.MonthGenitiveNames.empty() ? info.MonthGenitiveNames
                                                                                              : info.MonthNames);
                    // Months count from 1 while the name lists count from 0.
                    out += NameAt(names, static_cast<std::size_t>(month - 1)).View();
                }
                break;
            case u'y':
                // For one or two letters only the last two digits of the year are shown, so 2005
                // gives 5 with y and 05 with yy. Longer runs print the full year, padded to the
                // run's length.
                AppendDigits(out, n <= 2 ? year % 100 : year, static_cast<int>(n));
                break;
            case u'z':
                AppendOffset(out, offset ? *offset : LocalOffsetOf(value), n);
                break;
            case u'K':
                // Only one letter is consumed whatever the run, unlike the tokens above. A value
                // of unspecified kind with no offset prints nothing here.
                n = 1;
                if (offset) {
                    AppendOffset(out, *offset, 3);
                } else if (value.Kind() == DateTimeKind::Utc) {
                    out.push_back(u'Z');
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, LocalOffsetOf(value), 3);
                }
                break;
            case u':':
                n = 1;
                out += info.TimeSeparator.View();
                break;
            case u'/':
                n = 1;
                out += info.DateSeparator.View();
                break;
            case u'\'':
            case u'"':
                n = AppendQuoted(out, f, i);
                break;
            case u'%':
                // One specifier on its own ("%d"), which a one-letter format cannot express.
                if (i + 1 >= f.size() || f[i + 1] == u'%') BadFormat();
                // The recursive call sees a pattern of a single character, so the letter is read
                // as a custom token of width 1, even if the same letter follows it in the outer
                // pattern.
                FormatCustom(out, value, offset, f.substr(i + 1, 1), info);
                n = 2;
                break;
            case u'\\':
                if (i + 1 >= f.size()) BadFormat();
                out.push_back(f[i + 1]);
                n = 2;
                break;
            default:
                out.push_back(c);
                n = 1;
                break;
        }
        i += n;
    }
}

// The pattern of a one-letter format; may move the value to UTC or switch to the invariant data.
Text ExpandStandard(char16_t letter, const DateTimeFormatInfo*& info, DateTime& value, std::optional<TimeSpan>& offset) {
    // Bound to the caller's data before info may be redirected. The r, s and u cases therefore
    // read their pattern through info after moving it, while the culture-dependent cases use d.
    const DateTimeFormatInfo& d = *info;
    // Moves a value with an offset to its UTC clock and drops the offset: 10:00 at +02:00 becomes
    // 08:00. A value without an offset is left unchanged, so the r and u forms print its clock as
    // it stands.
    auto toUtc = [&] {
        if (offset) {
            value = DateTime(value.Ticks() - offset->Ticks());
            offset.reset();
        }
    };
    switch (letter) {
        case u'd': return d.ShortDatePattern.Utf16();
        case u'D': return d.LongDatePattern.Utf16();
        case u'f': return d.LongDatePattern.Utf16() + u" " + d.ShortTimePattern.Utf16();
        case u'F': return d.FullDateTimePattern.Utf16();
        case u'g': return d.ShortDatePattern.Utf16() + u" " + d.ShortTimePattern.Utf16();
        case u'G': return d.ShortDatePattern.Utf16() + u" " + d.LongTimePattern.Utf16();
        case u'm':
        case u'M': return d.MonthDayPattern.Utf16();
        case u'o':
        case u'O':
            // The caller formats with whatever info points to at the end, so separators and names
            // come from the invariant data and the text does not vary by culture.
            info = &DateTimeFormatInfo::InvariantInfo();
            return offset ? RoundTripOffsetPattern : RoundTripPattern;
        case u'r':
        case u'R':
            toUtc();
            info = &DateTimeFormatInfo::InvariantInfo();
            return info->RFC1123Pattern.Utf16();
        case u's':
            info = &DateTimeFormatInfo::InvariantInfo();
            return info->SortableDateTimePattern.Utf16();
        case u't': return d.ShortTimePattern.Utf16();
        case u'T': return d.LongTimePattern.Utf16();
        case u'u':
            toUtc();
            info = &DateTimeFormatInfo::InvariantInfo();
            return info->UniversalSortableDateTimePattern.Utf16();
        case u'U':
            if (offset) BadFormat();  // a date-time offset has no "U" form
            // Converts the value but keeps the culture's own pattern and names, unlike r and u.
            value = value.ToUniversalTime();
            return d.FullDateTimePattern.Utf16();
        case u'y':
        case u'Y': return d.YearMonthPattern.Utf16();
        default: BadFormat();
    }
}

}  // namespace

// Entry point for all the ToString methods. The value and the offset are working copies, because
// expanding a one-letter format may change both, and formatting must use the changed ones.
String Format(const DateTime& value, std::optional<TimeSpan> offset, View format, const DateTimeFormatInfo& info) {
    DateTime v = value;
    const DateTimeFormatInfo* data = &info;
    Text pattern;
    // The default is short date plus long time, with the offset appended when there is one.
    if (format.empty()) {
        pattern = offset ? info.ShortDatePattern.Utf16() + u" " + info.LongTimePattern.Utf16() + u" zzz"
                         : ExpandStandard(u'G', data, v, offset);
    } else if (format.size() == 1) {
        pattern = ExpandStandard(format[0], data, v, offset);
    } else {
        pattern = Text(format);
    }
    Text out;
    out.reserve(pattern.size() + 16);
    FormatCustom(out, v, offset, pattern, *data);
    return String(std::move(out));
}

// ---- Parsing ------------------------------------------------------------------------------

namespace {

// Raw results of matching, before any range check. In the int fields -1 means the text did not
// give the value, which Build must tell apart from a real 0.
struct Fields {
    int year = -1, month = -1, day = -1;
    int hour = -1, minute = -1, second = -1;
    // In ticks, already scaled to seven digits. No marker for absence is needed, as a missing
    // fraction counts as zero.
    int64_t fraction = 0;
    int designator = -1;  // 0 AM, 1 PM
    int dayOfWeek = -1;
    // Set from the number of digits read, because the text 24 needs a century while 0024 is
    // already complete.
    bool twoDigitYear = false;
    std::optional<TimeSpan> offset;
    // True when the zone was given as UTC by a letter, name or format rather than as a numeric
    // offset. RoundtripKind later depends on this difference.
    bool utc = false;
};

bool IsWhite(char16_t c) { return Char::IsWhiteSpace(c); }

void SkipWhite(View s, std::size_t& pos) {
    while (pos < s.size() && IsWhite(s[pos])) ++pos;
}

// Reads between minLen and maxLen digits and leaves further digits for the next token. On failure
// neither pos nor value changes, which callers rely on for optional parts. With minLen 0 it
// succeeds on no digits at all and yields 0.
bool ReadDigits(View s, std::size_t& pos, std::size_t minLen, std::size_t maxLen, int& value) {
    std::size_t n = 0;
    int v = 0;
    while (n < maxLen && pos + n < s.size() && s[pos + n] >= u'0' && s[pos + n] <= u'9') {
        v = v * 10 + (s[pos + n] - u'0');
        ++n;
    }
    if (n < minLen) return false;
    pos += n;
    value = v;
    return true;
}

// Going to upper case and back to lower makes two characters equal when they share an upper-case
// form but differ in lower case.
char16_t Fold(char16_t c) { return Char::ToLowerInvariant(Char::ToUpperInvariant(c)); }

// An empty token never matches here, whereas MatchText accepts it as nothing to read.
bool StartsWithIgnoreCase(View s, std::size_t pos, View token) {
    if (token.empty() || pos + token.size() > s.size()) return false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (Fold(s[pos + i]) != Fold(token[i])) return false;
    }
    return true;
}

// The longest matching name among the lists; its index within its list.
bool MatchName(View s, std::size_t& pos, std::initializer_list<const std::vector<String>*> lists, std::size_t count,
               int& index) {
    // Holds the length of the best match so far. Requiring a strictly longer name means March
    // beats Mar wherever they stand in the lists, and on equal length the earlier entry is kept.
    std::size_t best = 0;
    for (const auto* names : lists) {
        // The cap keeps surplus entries out, such as a thirteenth month name, whose index would
        // not be a valid month.
        for (std::size_t i = 0; i < std::min(count, names->size()); ++i) {
            const View name = (*names)[i].View();
            if (name.size() > best && StartsWithIgnoreCase(s, pos, name)) {
                best = name.size();
                index = static_cast<int>(i);
            }
        }
    }
    if (best == 0) return false;
    pos += best;
    return true;
}

// Advances pos only on a match. The exact comparison needs pos to be no greater than the text
// length, which holds because positions move only over characters that were read.
bool MatchText(View s, std::size_t& pos, View token, bool ignoreCase) {
    if (token.empty()) return true;
    if (ignoreCase ? !StartsWithIgnoreCase(s, pos, token) : s.substr(pos, token.size()) != token) return false;
    pos += token.size();
    return true;
}

// "+h", "+hh", "+hh:mm" or "+hhmm" (minutes only when `withMinutes`).
bool ReadOffset(View s, std::size_t& pos, std::size_t hourDigitsMin, bool withMinutes, TimeSpan& offset) {
    // Works on copies of pos until the end, so a failed offset leaves the caller where it was.
    if (pos >= s.size() || (s[pos] != u'+' && s[pos] != u'-')) return false;
    const bool negative = s[pos] == u'-';
    std::size_t p = pos + 1;
    int hours = 0, minutes = 0;
    if (!ReadDigits(s, p, hourDigitsMin, 2, hours)) return false;
    if (withMinutes) {
        // The colon is tried on a separate position. With +8: and one-digit hours allowed, the
        // minutes fail and the offset is accepted as +8 with the colon left unread. In +0530 there
        // is no colon, and 30 is read directly after 05.
        std::size_t q = p;
        if (q < s.size() && s[q] == u':') ++q;
        if (ReadDigits(s, q, 2, 2, minutes)) {
            p = q;
        } else if (hourDigitsMin == 2 && q != p) {
            return false;  // "+08:" without minutes
        }
    }
    // The total is checked as well as the parts: 14:00 is the limit in either direction, and 14:30
    // would pass the first two tests.
    if (hours > 14 || minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
    const int64_t total = (hours * 60LL + minutes) * TimeSpan::TicksPerMinute;
    offset = TimeSpan(negative ? -total : total);
    pos = p;
    return true;
}

bool Designator(View s, std::size_t& pos, const DateTimeFormatInfo& info, bool firstLetterOnly, bool lenient, int& which) {
    const View am = info.AMDesignator.View();
    const View pm = info.PMDesignator.View();
    if (!firstLetterOnly || lenient) {
        // The longer designator first, so "p.m." is not read as "p".
        const bool amFirst = am.size() >= pm.size();
        for (int k = 0; k < 2; ++k) {
            const bool isAm = (k == 0) == amFirst;
            if (MatchText(s, pos, isAm ? am : pm, true)) {
                which = isAm ? 0 : 1;
                return true;
            }
        }
    }
    // A failed pass over the full words has not moved pos, so the single letters are tried at the
    // same place. AM is tested first and wins if both designators begin with the same letter.
    if (firstLetterOnly || lenient) {
        for (int k = 0; k < 2; ++k) {
            const View d = k == 0 ? am : pm;
            if (!d.empty() && MatchText(s, pos, d.substr(0, 1), true)) {
                which = k;
                return true;
            }
        }
    }
    return false;
}

// Matches `pattern` at `pos`. Lenient matching (free-form Parse) takes one or two digits for
// every numeric field, any run of white space for a space and names in any of their forms.
bool MatchPattern(View s, std::size_t& pos, View f, const DateTimeFormatInfo& info, bool lenient, bool innerWhite,
                  Fields& r) {
    // Returns true once the pattern is used up, even if text remains, so callers compare pos with
    // the length themselves. After a failure pos and r may be half filled, which is why each
    // attempt starts from fresh ones.
    for (std::size_t i = 0; i < f.size();) {
        const char16_t c = f[i];
        std::size_t n = RepeatCount(f, i);
        int v = 0;
        switch (c) {
            case u'd':
                if (n <= 2) {
                    if (!ReadDigits(s, pos, n == 1 || lenient ? 1 : 2, 2, r.day)) return false;
                } else {
                    // In strict mode ddd takes abbreviations only, while dddd takes full and short
                    // names. The lists are in the same day order, so the index means the same day
                    // in either.
                    const bool ok = lenient || n > 3
                                        ? MatchName(s, pos, {&info.DayNames, &info.AbbreviatedDayNames}, 7, r.dayOfWeek)
                                        : MatchName(s, pos, {&info.AbbreviatedDayNames}, 7, r.dayOfWeek);
                    if (!ok) return false;
                }
                break;
            case u'M':
                if (n <= 2) {
                    if (!ReadDigits(s, pos, n == 1 || lenient ? 1 : 2, 2, r.month)) return false;
                } else {
                    const bool full = n > 3 || lenient;
                    int index = 0;
                    bool ok = full ? MatchName(s, pos,
                                               {&info.MonthNames, &info.MonthGenitiveNames, &info.AbbreviatedMonthNames,
                                                &info.AbbreviatedMonthGenitiveNames},
                                               12, index)
                                   : MatchName(s, pos, {&info.AbbreviatedMonthNames, &info.AbbreviatedMonthGenitiveNames}, 12,
                                               index);
                    if (!ok) return false;
                    r.month = index + 1;
                }
                break;
            case u'y':
                if (n <= 2 || lenient) {
                    const std::size_t start = pos;
                    if (!ReadDigits(s, pos, lenient ? 1 : (n == 1 ? 1 : 2), lenient ? 4 : 2, r.year)) return false;
                    // The number of digits in the text decides this, not the pattern: a lenient
                    // yyyy that meets 24 still marks it as a two-digit year.
                    r.twoDigitYear = pos - start <= 2;
                } else {
                    if (!ReadDigits(s, pos, n, n, r.year)) return false;
                    r.twoDigitYear = false;
                }
                break;
            case u'h':
            case u'H':
            case u'm':
            case u's': {
                // Both hour letters fill the same field; whether it is a twelve-hour value is
                // settled in Build by the designator. Ranges are also checked there, so 99 is
                // accepted at this point.
                int& field = c == u'm' ? r.minute : (c == u's' ? r.second : r.hour);
                if (!ReadDigits(s, pos, n == 1 || lenient ? 1 : 2, 2, field)) return false;
                break;
            }
            case u'f':
            case u'F': {
                if (n > 7) BadFormat();
                const std::size_t start = pos;
                if (!ReadDigits(s, pos, c == u'f' ? n : 0, n, v)) return false;
                const std::size_t digits = pos - start;
                // Scales by the digits actually read, not by the run length: the text 25 becomes
                // 2500000 ticks, a quarter of a second. With F no digits may be present, giving 0
                // times Pow10[7].
                r.fraction = static_cast<int64_t>(v) * Pow10[7 - digits];
                break;
            }
            case u't':
                if (!Designator(s, pos, info, n == 1, lenient, r.designator)) return false;
                break;
            case u'z': {
                TimeSpan offset;
                // Strict z and zz read hours alone, with one or two digits as the minimum, and zzz
                // reads minutes too. Lenient matching accepts every form for each of them.
                if (!ReadOffset(s, pos, n >= 2 && !lenient ? 2 : 1, n >= 3 || lenient, offset)) return false;
                r.offset = offset;
                break;
            }
            case u'K': {
                n = 1;
                TimeSpan offset;
                // The zone is optional for K: with neither a Z nor a valid offset the token
                // matches nothing and the offset stays unset. Anything left over is caught by the
                // caller's end-of-text check.
                if (pos < s.size() && (s[pos] == u'Z' || s[pos] == u'z')) {
                    ++pos;
                    r.offset = TimeSpan::Zero;
                    r.utc = true;
                } else if (ReadOffset(s, pos, 1, true, offset)) {
                    r.offset = offset;
                }
                break;
            }
            case u':':
                n = 1;
                if (!MatchText(s, pos, info.TimeSeparator.View(), false) && !(lenient && MatchText(s, pos, u":", false))) {
                    return false;
                }
                break;
            case u'/':
                n = 1;
                if (!MatchText(s, pos, info.DateSeparator.View(), false) &&
                    !(lenient && (MatchText(s, pos, u"/", false) || MatchText(s, pos, u"-", false) ||
                                  MatchText(s, pos, u".", false)))) {
                    return false;
                }
                break;
            case u'\'':
            case u'"': {
                Text literal;
                // Shares the quote handling of the formatter, so escapes mean the same in both
                // directions; n becomes the length in the pattern, while literal holds the
                // unescaped text.
                n = AppendQuoted(literal, f, i);
                if (lenient) {
                    // Spaces inside a literal stretch as spaces outside do.
                    for (const char16_t lc : literal) {
                        if (IsWhite(lc)) {
                            SkipWhite(s, pos);
                        } else if (!MatchText(s, pos, View(&lc, 1), true)) {
                            return false;
                        }
                    }
                } else if (!MatchText(s, pos, literal, false)) {
                    return false;
                }
                break;
            }
            case u'%':
                if (i + 1 >= f.size() || f[i + 1] == u'%') BadFormat();
                // Continues on the same text position and the same fields, with a pattern of one
                // character.
                if (!MatchPattern(s, pos, f.substr(i + 1, 1), info, lenient, innerWhite, r)) return false;
                n = 2;
                break;
            case u'\\':
                if (i + 1 >= f.size()) BadFormat();
                if (!MatchText(s, pos, f.substr(i + 1, 1), false)) return false;
                n = 2;
                break;
            case u'.':
                n = 1;
                if (!MatchText(s, pos, u".", false)) {
                    // "ss.FFF" also reads a time without a fraction.
                    if (i + 1 < f.size() && f[i + 1] == u'F') {
                        // Skips the point and the whole F run together, so the time 07 matches
                        // ss.FFF and the fraction stays zero. The break leaves the switch with n
                        // covering both tokens.
                        n += RepeatCount(f, i + 1);
                        break;
                    }
                    return false;
                }
                break;
            default:
                n = 1;
                if (IsWhite(c)) {
                    if (lenient || innerWhite) {
                        // Also succeeds when the text has no space here. Strict matching without
                        // inner white space demands the very same character.
                        SkipWhite(s, pos);
                    } else if (pos < s.size() && s[pos] == c) {
                        ++pos;
                    } else {
                        return false;
                    }
                } else if (!MatchText(s, pos, View(&c, 1), lenient)) {
                    return false;
                }
                break;
        }
        i += n;
    }
    return true;
}

// Builds the clock time, filling what the text did not give as the runtime does: no date
// at all is today (or 0001-01-01 with NoCurrentDateDefault), a year alone is 1 January, a
// missing year the current one; a missing time is midnight.
bool Build(const Fields& f, DateTimeStyles styles, ParsedDateTime& out) {
    int year = f.year, month = f.month, day = f.day;
    if (year >= 0 && f.twoDigitYear) {
        // Starts from the window's century and steps back one if the result is past its end: 49
        // becomes 2049, while 50 becomes 2050 and then 1950.
        year += TwoDigitYearMax / 100 * 100;
        if (year > TwoDigitYearMax) year -= 100;
    }
    if (year < 0 || month < 0 || day < 0) {
        if (month < 0 && day < 0) {
            if (year < 0) {
                if (HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
                    year = month = day = 1;
                } else {
                    // Today is taken in the zone the text named, not the local one. At 20:00 UTC a
                    // time given with +09:00 belongs to the next day's date.
                    const DateTime now = f.offset ? DateTime::UtcNow().AddTicks(f.offset->Ticks()) : DateTime::Now();
                    now.GetDate(year, month, day);
                }
            } else {
                month = day = 1;
            }
        } else {
            // Here the text gave a month, a day or both, and only the absent parts are filled: a
            // year and month without a day means the first of that month.
            if (year < 0) year = DateTime::Now().Year();
            if (month < 0) month = 1;
            if (day < 0) day = 1;
        }
    }
    int hour = f.hour < 0 ? 0 : f.hour;
    if (f.designator >= 0) {
        // With a designator the hour is on the twelve-hour clock: 12 AM becomes 0, 12 PM stays 12
        // and 1 PM becomes 13. An hour such as 15 PM is refused rather than guessed at.
        if (hour > 12) return false;
        if (f.designator == 1 && hour < 12) hour += 12;
        if (f.designator == 0 && hour == 12) hour = 0;
    }
    const int minute = f.minute < 0 ? 0 : f.minute;
    const int second = f.second < 0 ? 0 : f.second;
    // The order matters: year and month are proved valid before DaysInMonth is called with them. A
    // second of 60 is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    // The LL suffix makes the sum 64-bit before it is multiplied up to ticks. For 01:02:03 the
    // seconds are (1 * 60 + 2) * 60 + 3 = 3723.
    const DateTime clock(DateTime::DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                         ((hour * 60LL + minute) * 60 + second) * TimeSpan::TicksPerSecond + f.fraction);
    // A weekday in the text does not choose the date, it must agree with it; a wrong one makes the
    // parse fail.
    if (f.dayOfWeek >= 0 && static_cast<int>(clock.DayOfWeek()) != f.dayOfWeek) return false;
    if (f.offset) {
        // A valid clock can still fall outside the range once its offset is removed, such as
        // midnight on 0001-01-01 at +01:00. Refusing it here keeps the later conversion to UTC
        // within bounds.
        const int64_t utc = clock.Ticks() - f.offset->Ticks();
        if (utc < 0 || utc > DateTime::MaxTicks) return false;
    }
    // The result is written only after all checks, so a failed attempt leaves it untouched and the
    // caller can try another pattern.
    out.clock = clock;
    out.offset = f.offset;
    out.utcDesignator = f.utc;
    return true;
}

// Free-form time of day: H:m[:s[.f]], an AM/PM designator before or after it and a zone
// ("Z", "GMT", "UTC" or an offset) at the end. Reads the whole rest of the text.
bool ParseTimePart(View s, std::size_t pos, const DateTimeFormatInfo& info, Fields& f) {
    SkipWhite(s, pos);
    Designator(s, pos, info, false, false, f.designator);
    SkipWhite(s, pos);
    // Accepts the culture's separator or a plain colon, so ordinary H:mm text is read in cultures
    // that write times differently.
    auto separator = [&](std::size_t& p) {
        return MatchText(s, p, info.TimeSeparator.View(), false) || MatchText(s, p, u":", false);
    };
    if (!ReadDigits(s, pos, 1, 2, f.hour) || !separator(pos) || !ReadDigits(s, pos, 1, 2, f.minute)) return false;
    // The seconds are tried on a copy of the position. In 10:30: the last colon has no digits
    // after it, so pos stays before it and the end check rejects the text.
    std::size_t p = pos;
    if (separator(p) && ReadDigits(s, p, 1, 2, f.second)) {
        pos = p;
        if (pos < s.size() && (s[pos] == u'.' || s[pos] == u',')) {
            std::size_t q = pos + 1;
            int64_t fraction = 0;
            std::size_t digits = 0;
            while (q < s.size() && s[q] >= u'0' && s[q] <= u'9') {
                // Digits past the seventh are checked and skipped but not added, so .123456789
                // gives 1234567 ticks. This truncates and also keeps the number small however long
                // the text is.
                if (digits < 7) fraction = fraction * 10 + (s[q] - u'0');
                ++digits;
                ++q;
            }
            if (digits == 0) return false;
            // A short fraction is scaled up: .5 becomes 5 * 1000000 = 5000000 ticks.
            f.fraction = fraction * Pow10[7 - std::min<std::size_t>(digits, 7)];
            pos = q;
        }
    }
    SkipWhite(s, pos);
    if (f.designator < 0) Designator(s, pos, info, false, false, f.designator);
    SkipWhite(s, pos);
    if (pos < s.size()) {
        TimeSpan offset;
        if (MatchText(s, pos, u"Z", true) || MatchText(s, pos, u"GMT", true) || MatchText(s, pos, u"UTC", true)) {
            f.offset = TimeSpan::Zero;
            f.utc = true;
            // A number after the name replaces the zero offset, so GMT+2 means two hours ahead and
            // no longer counts as a UTC designator.
            if (ReadOffset(s, pos, 1, true, offset)) {
                f.offset = offset;
                f.utc = false;
            }
        } else if (ReadOffset(s, pos, 1, true, offset)) {
            f.offset = offset;
        }
    }
    SkipWhite(s, pos);
    // Unread characters make the whole parse fail, so nothing after the time is silently ignored.
    return pos == s.size();
}

// Strict match of one pattern against the complete text, with its own fields, so a failed attempt
// leaves nothing behind for the next.
bool TryWhole(View s, View pattern, const DateTimeFormatInfo& info, DateTimeStyles styles, ParsedDateTime& out) {
    Fields f;
    std::size_t pos = 0;
    if (!MatchPattern(s, pos, pattern, info, false, false, f) || pos != s.size()) return false;
    return Build(f, styles, out);
}

}  // namespace

bool TryParseExact(View s, View format, const DateTimeFormatInfo& info, DateTimeStyles styles, ParsedDateTime& result) {
    // A format error is thrown rather than returned as false, since false means only that the text
    // did not match.
    if (format.empty()) BadFormat();
    const DateTimeFormatInfo* data = &info;
    Text pattern;
    if (format.size() == 1) {
        DateTime ignored;
        // Expanding without an offset selects the round-trip pattern that ends in K. When reading,
        // K takes Z, a numeric offset or nothing, so it also accepts what the zzz variant writes.
        std::optional<TimeSpan> noOffset;
        // Handled apart because expanding U also converts a value to UTC, and there is no value
        // yet when parsing.
        if (format[0] == u'U') {
            pattern = info.FullDateTimePattern.Utf16();
        } else {
            pattern = ExpandStandard(format[0], data, ignored, noOffset);
        }
    } else {
        pattern = Text(format);
    }
    std::size_t begin = 0, end = s.size();
    if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite)) {
        while (begin < end && IsWhite(s[begin])) ++begin;
    }
    if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite)) {
        while (end > begin && IsWhite(s[end - 1])) --end;
    }
    // Only the white space the styles allow has been trimmed. The rest must match completely, so a
    // stray space at either end fails in strict mode.
    const View text = s.substr(begin, end - begin);
    Fields f;
    std::size_t pos = 0;
    if (!MatchPattern(text, pos, pattern, *data, false, HasStyle(styles, DateTimeStyles::AllowInnerWhite), f) ||
        pos != text.size()) {
        return false;
    }
    // Zero for longer formats, so a custom pattern that merely begins with r or u does not gain
    // UTC meaning.
    const char16_t letter = format.size() == 1 ? format[0] : 0;
    if (letter == u'r' || letter == u'R' || letter == u'u') {
        f.offset = TimeSpan::Zero;  // these forms are UTC
        f.utc = true;
    }
    if (!Build(f, styles, result)) return false;
    if (letter == u'U') {
        // The clock was read in the culture's full pattern but stands for UTC, as the formatter
        // converts to UTC before writing this form.
        result.offset = TimeSpan::Zero;
        result.utcDesignator = true;
    }
    return true;
}

bool TryParse(View s, const DateTimeFormatInfo& info, DateTimeStyles styles, ParsedDateTime& result) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && IsWhite(s[begin])) ++begin;
    while (end > begin && IsWhite(s[end - 1])) --end;
    const View text = s.substr(begin, end - begin);
    if (text.empty()) return false;

    // ISO 8601 (with a "T" or a space), then RFC 1123.
    for (const View iso : {View(u"yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"), View(u"yyyy'-'MM'-'dd'T'HH':'mmK"),
                           View(u"yyyy'-'MM'-'dd'T'HHK"), View(u"yyyy'-'MM'-'ddK")}) {
        // These fixed patterns go first and must fit the whole text, so a full ISO date is settled
        // before any culture's order of day and month is tried.
        if (TryWhole(text, iso, DateTimeFormatInfo::InvariantInfo(), styles, result)) return true;
    }
    {
        Fields f;
        std::size_t pos = 0;
        // Matched leniently, so a one-digit day or a full day name passes, but the GMT at the end
        // is required. Its zone is set by hand below because the literal fills no field.
        if (MatchPattern(text, pos, u"ddd, d MMM yyyy H':'m':'s 'GMT'", DateTimeFormatInfo::InvariantInfo(), true, false, f) &&
            pos == text.size()) {
            f.offset = TimeSpan::Zero;
            f.utc = true;
            if (Build(f, styles, result)) return true;
        }
    }

    // The first pattern that gives a valid date wins, so the order settles ambiguous text: under a
    // culture whose short date is d/M/yyyy, 3/4/2024 is 3 April. Culture patterns therefore stand
    // before the invariant ones. The array size must be raised when a pattern is added.
    const DateTimeFormatInfo& inv = DateTimeFormatInfo::InvariantInfo();
    const std::array<std::pair<View, const DateTimeFormatInfo*>, 16> datePatterns{{
        {info.ShortDatePattern.View(), &info},
        {info.LongDatePattern.View(), &info},
        {info.YearMonthPattern.View(), &info},
        {info.MonthDayPattern.View(), &info},
        {u"yyyy/M/d", &info},
        {u"yyyy-M-d", &info},
        {u"d MMMM yyyy", &info},
        {u"MMMM d, yyyy", &info},
        {u"MMMM d yyyy", &info},
        {u"dddd, d MMMM yyyy", &info},
        {u"ddd, d MMM yyyy", &info},
        {inv.ShortDatePattern.View(), &inv},
        {inv.LongDatePattern.View(), &inv},
        {u"MMMM d, yyyy", &inv},
        {u"d MMMM yyyy", &inv},
        {u"yyyy/M/d", &inv},
    }};
    for (const auto& [pattern, data] : datePatterns) {
        // A culture may lack one of its patterns, and an empty pattern would match any text
        // without reading a character.
        if (pattern.empty()) continue;
        Fields f;
        std::size_t pos = 0;
        if (!MatchPattern(text, pos, pattern, *data, true, true, f)) continue;
        // A date pattern ending in a number must not stop inside a longer run of digits.
        if (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') continue;
        // What follows the date may be nothing, or white space and an optional T before a time of
        // day. If the rest is no valid time, or Build refuses the fields, the loop goes on to the
        // next pattern.
        std::size_t rest = pos;
        SkipWhite(text, rest);
        if (rest < text.size() && text[rest] == u'T') ++rest;
        if (rest == text.size() || ParseTimePart(text, rest, *data, f)) {
            if (Build(f, styles, result)) return true;
        }
    }
    // Last resort is a time with no date, read from the start of the text; Build supplies the date
    // according to the styles.
    Fields timeOnly;
    return ParseTimePart(text, 0, info, timeOnly) && Build(timeOnly, styles, result);
}

// Applies the zone rules to a parsed clock. An offset found in the text takes precedence, and the
// Assume styles matter only when there was none.
DateTime ToDateTime(const ParsedDateTime& parsed, DateTimeStyles styles) {
    const bool toUtc = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
    if (parsed.offset) {
        // Removing the offset gives UTC: 10:00 at +02:00 is 08:00. The result is then local time
        // unless UTC was requested, or RoundtripKind is set and the text itself named UTC.
        const DateTime utc(parsed.clock.Ticks() - parsed.offset->Ticks(), DateTimeKind::Utc);
        if (toUtc || (HasStyle(styles, DateTimeStyles::RoundtripKind) && parsed.utcDesignator)) return utc;
        return utc.ToLocalTime();
    }
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        const DateTime utc = DateTime::SpecifyKind(parsed.clock, DateTimeKind::Utc);
        // AssumeUniversal only says how to read the clock. Without AdjustToUniversal the result is
        // still converted to local time.
        return toUtc ? utc : utc.ToLocalTime();
    }
    if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        const DateTime local = DateTime::SpecifyKind(parsed.clock, DateTimeKind::Local);
        return toUtc ? local.ToUniversalTime() : local;
    }
    // With no zone and no assumption the clock is returned without conversion.
    return parsed.clock;
}

}  // namespace DateTimeFormat

// ---- DateTime and DateTimeOffset text members ---------------------------------------------

namespace {

// Rejects meaningless or contradictory style sets before any text is read. It throws from the Try
// methods too, where false is kept for text that does not parse.
void CheckStyles(DateTimeStyles styles) {
    const auto bits = static_cast<int32_t>(styles);
    // Only the eight lowest bits may be set.
    if (bits < 0 || bits > 255) throw ArgumentException("An undefined DateTimeStyles value is being used.", "style");
    if (HasStyle(styles, DateTimeStyles::AssumeLocal) && HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        throw ArgumentException("The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.", "style");
    }
    if (HasStyle(styles, DateTimeStyles::RoundtripKind) &&
        (HasStyle(styles, DateTimeStyles::AssumeLocal) || HasStyle(styles, DateTimeStyles::AssumeUniversal) ||
         HasStyle(styles, DateTimeStyles::AdjustToUniversal))) {
        throw ArgumentException(
            "The DateTimeStyles value RoundtripKind cannot be used with the values AssumeLocal, AssumeUniversal or "
            "AdjustToUniversal.",
            "style");
    }
}

[[noreturn]] void ThrowNotADate(const String& s) {
    throw FormatException(String("String '") + s + "' was not recognized as a valid DateTime.");
}

// Exact parse against each format in turn; a bad format string is a FormatException even in
// the Try forms, as it is a programming fault.
bool ParseAnyExact(const String& s, const std::vector<String>& formats, const CultureInfo& culture, DateTimeStyles styles,
                   DateTimeFormat::ParsedDateTime& parsed) {
    // Formats are tried in order and the first match wins, so an empty entry throws only if the
    // loop reaches it. An empty list matches nothing and returns false.
    for (const String& format : formats) {
        if (String::IsNullOrEmpty(format)) throw FormatException("Format specifier was invalid.");
        if (DateTimeFormat::TryParseExact(s.View(), format.View(), culture.DateTimeFormat(), styles, parsed)) return true;
    }
    return false;
}

}  // namespace

// An empty format view selects the default layout in Format.
String DateTime::ToString() const { return DateTimeFormat::Format(*this, std::nullopt, {}, DateTimeFormatInfo::CurrentInfo()); }

String DateTime::ToString(const String& format) const {
    return DateTimeFormat::Format(*this, std::nullopt, format.View(), DateTimeFormatInfo::CurrentInfo());
}

String DateTime::ToString(const CultureInfo& culture) const {
    return DateTimeFormat::Format(*this, std::nullopt, {}, culture.DateTimeFormat());
}

String DateTime::ToString(const String& format, const CultureInfo& culture) const {
    return DateTimeFormat::Format(*this, std::nullopt, format.View(), culture.DateTimeFormat());
}

DateTime DateTime::Parse(const String& s) { return Parse(s, CultureInfo::CurrentCulture()); }

DateTime DateTime::Parse(const String& s, const CultureInfo& culture, DateTimeStyles styles) {
    if (s.IsNull()) throw ArgumentNullException("s");
    CheckStyles(styles);
    DateTimeFormat::ParsedDateTime parsed;
    // The parsed record is filled only on success, so it must not be read when this returns false.
    if (!DateTimeFormat::TryParse(s.View(), culture.DateTimeFormat(), styles, parsed)) ThrowNotADate(s);
    return DateTimeFormat::ToDateTime(parsed, styles);
}

bool DateTime::TryParse(const String& s, DateTime& result) {
    return TryParse(s, CultureInfo::CurrentCulture(), DateTimeStyles::None, result);
}

bool DateTime::TryParse(const String& s, const CultureInfo& culture, DateTimeStyles styles, DateTime& result) {
    CheckStyles(styles);
    // Reset before parsing, so a caller that gets false finds a default value rather than its old
    // one.
    result = DateTime();
    DateTimeFormat::ParsedDateTime parsed;
    if (s.IsNull() || !DateTimeFormat::TryParse(s.View(), culture.DateTimeFormat(), styles, parsed)) return false;
    result = DateTimeFormat::ToDateTime(parsed, styles);
    return true;
}

DateTime DateTime::ParseExact(const String& s, const String& format, const CultureInfo& culture, DateTimeStyles styles) {
    if (format.IsNull()) throw ArgumentNullException("format");
    // Wraps the format in a one-element list, so both overloads share the same checks and
    // messages.
    return ParseExact(s, std::vector<String>{format}, culture, styles);
}

DateTime DateTime::ParseExact(const String& s, const std::vector<String>& formats, const CultureInfo& culture,
                              DateTimeStyles styles) {
    if (s.IsNull()) throw ArgumentNullException("s");
    CheckStyles(styles);
    DateTimeFormat::ParsedDateTime parsed;
    if (!ParseAnyExact(s, formats, culture, styles, parsed)) ThrowNotADate(s);
    return DateTimeFormat::ToDateTime(parsed, styles);
}

bool DateTime::TryParseExact(const String& s, const String& format, const CultureInfo& culture, DateTimeStyles styles,
                             DateTime& result) {
    result = DateTime();
    if (format.IsNull()) return false;
    return TryParseExact(s, std::vector<String>{format}, culture, styles, result);
}

bool DateTime::TryParseExact(const String& s, const std::vector<String>& formats, const CultureInfo& culture,
                             DateTimeStyles styles, DateTime& result) {
    CheckStyles(styles);
    result = DateTime();
    DateTimeFormat::ParsedDateTime parsed;
    // The null test comes first, so null text returns false without the formats being looked at.
    if (s.IsNull() || !ParseAnyExact(s, formats, culture, styles, parsed)) return false;
    result = DateTimeFormat::ToDateTime(parsed, styles);
    return true;
}

namespace {

// Unlike ToDateTime, keeps the clock as written and pairs it with its offset, so 10:00 +02:00
// stays 10:00 +02:00. Only AdjustToUniversal changes it, and RoundtripKind has no effect here.
DateTimeOffset ToOffsetValue(const DateTimeFormat::ParsedDateTime& parsed, DateTimeStyles styles) {
    TimeSpan offset;
    if (parsed.offset) {
        offset = *parsed.offset;
    } else if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        offset = TimeSpan::Zero;
    } else {
        // Without a zone the clock is taken as local time, which also covers AssumeLocal. The
        // offset is looked up for the parsed date, since it may differ between summer and winter.
        offset = TimeZoneInfo::Local()->GetUtcOffset(DateTime::SpecifyKind(parsed.clock, DateTimeKind::Unspecified));
    }
    const DateTimeOffset value(parsed.clock, offset);
    return HasStyle(styles, DateTimeStyles::AdjustToUniversal) ? value.ToUniversalTime() : value;
}

}  // namespace

String DateTimeOffset::ToString() const {
    // Passing the value's own offset makes z and K print that offset, so the text does not depend
    // on the machine's time zone.
    return DateTimeFormat::Format(clock_, Offset(), {}, DateTimeFormatInfo::CurrentInfo());
}

String DateTimeOffset::ToString(const String& format) const {
    return DateTimeFormat::Format(clock_, Offset(), format.View(), DateTimeFormatInfo::CurrentInfo());
}

String DateTimeOffset::ToString(const String& format, const CultureInfo& culture) const {
    return DateTimeFormat::Format(clock_, Offset(), format.View(), culture.DateTimeFormat());
}

DateTimeOffset DateTimeOffset::Parse(const String& s) { return Parse(s, CultureInfo::CurrentCulture()); }

DateTimeOffset DateTimeOffset::Parse(const String& s, const CultureInfo& culture, DateTimeStyles styles) {
    if (s.IsNull()) throw ArgumentNullException("input");
    CheckStyles(styles);
    DateTimeFormat::ParsedDateTime parsed;
    if (!DateTimeFormat::TryParse(s.View(), culture.DateTimeFormat(), styles, parsed)) ThrowNotADate(s);
    // Goes through the same parser as DateTime; only this last step differs, because the offset is
    // kept instead of being converted away.
    return ToOffsetValue(parsed, styles);
}

bool DateTimeOffset::TryParse(const String& s, DateTimeOffset& result) {
    return TryParse(s, CultureInfo::CurrentCulture(), DateTimeStyles::None, result);
}

bool DateTimeOffset::TryParse(const String& s, const CultureInfo& culture, DateTimeStyles styles, DateTimeOffset& result) {
    CheckStyles(styles);
    result = DateTimeOffset();
    DateTimeFormat::ParsedDateTime parsed;
    if (s.IsNull() || !DateTimeFormat::TryParse(s.View(), culture.DateTimeFormat(), styles, parsed)) return false;
    result = ToOffsetValue(parsed, styles);
    return true;
}

DateTimeOffset DateTimeOffset::ParseExact(const String& s, const String& format, const CultureInfo& culture,
                                          DateTimeStyles styles) {
    if (s.IsNull()) throw ArgumentNullException("input");
    if (format.IsNull()) throw ArgumentNullException("format");
    CheckStyles(styles);
    DateTimeFormat::ParsedDateTime parsed;
    // The braces build a one-element list, so an empty format raises the same error as in the list
    // form.
    if (!ParseAnyExact(s, {format}, culture, styles, parsed)) ThrowNotADate(s);
    return ToOffsetValue(parsed, styles);
}

bool DateTimeOffset::TryParseExact(const String& s, const String& format, const CultureInfo& culture, DateTimeStyles styles,
                                   DateTimeOffset& result) {
    CheckStyles(styles);
    result = DateTimeOffset();
    DateTimeFormat::ParsedDateTime parsed;
    // A null format gives false here, but an empty one still throws inside ParseAnyExact.
    if (s.IsNull() || format.IsNull() || !ParseAnyExact(s, {format}, culture, styles, parsed)) return false;
    result = ToOffsetValue(parsed, styles);
    return true;
}

}  // namespace Engine
