/*
 * Represents a duration as one signed 64-bit count of ticks and converts it to and from floating
 * point units, components and text. Arithmetic is checked, so a result that does not fit throws
 * instead of wrapping. Formatting splits the magnitude into components and writes them by a
 * standard or custom pattern. Parsing collects numbers and separators first, then lets the
 * sequence of separators decide which number is which component. Parse and TryParse share that
 * parser and differ in how they report failure.
 */
#include "platform/lang/time_span.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// Shared by the overflow errors and by the component constructor, which raises it as an
// out-of-range argument.
constexpr const char* OverflowMessage = "TimeSpan overflowed because the duration is too long.";

[[noreturn]] void ThrowOverflow() { throw OverflowException(OverflowMessage); }

// Scales value to ticks and drops the fraction of a tick towards zero. At ten million ticks a
// second, 1.5 seconds becomes 15,000,000 ticks. The range has to be tested before the cast,
// because converting a double that does not fit in int64_t is undefined behaviour. Infinities fail
// that test too.
TimeSpan FromUnits(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    const double ticks = value * ticksPerUnit;
    // 2^63 is exactly representable; anything at or beyond it (or below -2^63) does not fit.
    if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0) ThrowOverflow();
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Pads with zeros on the left and does not cut: 7 with two digits gives "07", and 123 stays "123".
// Callers pass components from Split, which are not negative, so no minus sign ends up behind the
// padding.
void AppendNumber(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Seven fraction digits of the ticks below a second, with trailing zeros cut when `trim`.
std::string Fraction(int64_t ticks, int digits, bool trim) {
    std::string f = std::to_string(ticks % TimeSpan::TicksPerSecond);
    // Leading zeros carry the place value: 50,000 ticks are "50000" and must become "0050000".
    // Ticks must not be negative, or a minus sign would get in among the digits.
    f.insert(0, 7 - f.size(), '0');
    // Cuts without rounding, so 1,239,999 ticks with three digits give "123". With trim, a zero
    // fraction ends up as an empty string.
    f.resize(static_cast<std::size_t>(digits));
    if (trim) {
        while (!f.empty() && f.back() == '0') f.pop_back();
    }
    return f;
}

[[noreturn]] void ThrowBadFormat() { throw FormatException("Input string was not in a correct format."); }

// Components of the magnitude (|MinValue| does not fit in int64; its components do).
struct Parts {
    int64_t days, hours, minutes, seconds, fraction;
};

Parts Split(int64_t ticks) {
    // Negating in unsigned arithmetic is defined for the minimum value as well, giving 2^63. The
    // sign is lost here, so callers that show it must look at the original ticks.
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t totalSeconds = magnitude / TimeSpan::TicksPerSecond;
    // The divisions peel off the larger units: 93,784 seconds give 1 day, 26 % 24 = 2 hours, 1563
    // % 60 = 3 minutes and 4 seconds.
    return {static_cast<int64_t>(totalSeconds / 86400), static_cast<int64_t>(totalSeconds / 3600 % 24),
            static_cast<int64_t>(totalSeconds / 60 % 60), static_cast<int64_t>(totalSeconds % 60),
            static_cast<int64_t>(magnitude % TimeSpan::TicksPerSecond)};
}

// Custom pattern: d..dddddddd, h/hh, m/mm, s/ss, f../F.. up to seven, 'quoted', "quoted", \c.
std::string FormatCustom(int64_t ticks, std::u16string_view f) {
    // No sign is written for a custom pattern, so a negative span prints like its positive
    // counterpart.
    const auto [days, hours, minutes, seconds, tickPart] = Split(ticks);
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        const char16_t c = f[i];
        // Length of the run of equal characters, which sets the digit count for specifiers.
        // Quotes, the backslash and % replace it below with the number of units they consume.
        std::size_t run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        switch (c) {
            case u'd':
                if (run > 8) ThrowBadFormat();
                AppendNumber(out, days, static_cast<int>(run));
                break;
            case u'h':
            case u'm':
            case u's':
                if (run > 2) ThrowBadFormat();
                AppendNumber(out, c == u'h' ? hours : (c == u'm' ? minutes : seconds), static_cast<int>(run));
                break;
            case u'f':
            case u'F':
                if (run > 7) ThrowBadFormat();
                out += Fraction(tickPart, static_cast<int>(run), c == u'F');
                break;
            case u'\'':
            case u'"': {
                const std::size_t close = f.find(c, i + 1);
                if (close == std::u16string_view::npos) ThrowBadFormat();
                out += Utf16ToUtf8(f.substr(i + 1, close - i - 1));
                // Steps over both quotes and the text between them. In "hh':'mm" the quote opens
                // at 2 and closes at 4, so run is 3 and scanning goes on at 5.
                run = close - i + 1;
                break;
            }
            case u'\\':
                if (i + 1 >= f.size()) ThrowBadFormat();
                out += Utf16ToUtf8(f.substr(i + 1, 1));
                run = 2;
                break;
            case u'%':
                // One specifier on its own ("%s"), which a one-letter format cannot express.
                if (i + 1 >= f.size() || f[i + 1] == u'%') ThrowBadFormat();
                // The recursion gets a single unit that is not %, so it goes one level deep at
                // most. A lone quote or backslash passed this way is rejected there.
                out += FormatCustom(ticks, f.substr(i + 1, 1));
                run = 2;
                break;
            default:
                // Literals must be quoted or escaped, even a colon: "hh:mm" is a format error,
                // while "hh\:mm" is accepted.
                ThrowBadFormat();
        }
        i += run;
    }
    return out;
}

// Keeps malformed text apart from well-formed text with too large a component, so that Parse can
// choose its exception.
enum class ParseStatus { Ok, Format, Overflow };

// Reads an optional minus sign and then numbers joined by '.' or ':', whatever the culture. A plus
// sign, or a space after the minus, is a format error. The result is written on Ok alone.
ParseStatus ParseSpan(std::u16string_view s, TimeSpan& result) {
    auto white = [](char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); };
    while (!s.empty() && white(s.front())) s.remove_prefix(1);
    while (!s.empty() && white(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && s.front() == u'-') {
        negative = true;
        s.remove_prefix(1);
    }
    // Numbers and the separators between them.
    struct Number {
        uint64_t value;
        std::size_t digits;
    };
    std::vector<Number> numbers;
    std::u16string separators;
    std::size_t i = 0;
    while (true) {
        // A number must start here, which rejects empty text, doubled separators and a trailing
        // separator.
        if (i >= s.size() || s[i] < u'0' || s[i] > u'9') return ParseStatus::Format;
        Number n{0, 0};
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            // Stops accumulating once the value reaches 100000000000, which is already beyond the
            // component limits below, so long input cannot wrap round to a small number. Digits
            // are still counted, because the fraction is limited by its length.
            if (n.value < 100000000000ull) n.value = n.value * 10 + (s[i] - u'0');
            ++n.digits;
            ++i;
        }
        numbers.push_back(n);
        if (i == s.size()) break;
        if (s[i] != u'.' && s[i] != u':') return ParseStatus::Format;
        separators.push_back(s[i++]);
    }
    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    Number fraction{0, 0};
    // There is one more number than there are separators, so the indexes used in each branch below
    // exist.
    auto at = [&](std::size_t k) { return numbers[k].value; };
    // The separators alone fix the meaning: "5" is five days, "1:02" is hours and minutes,
    // "1.02:03" has a day in front, and "1:2:3:4" starts with days as well. Other sequences, such
    // as that of "1.5", are format errors.
    if (separators == u"") {
        days = at(0);
    } else if (separators == u":" || separators == u"::") {
        hours = at(0), minutes = at(1), seconds = separators.size() == 2 ? at(2) : 0;
    } else if (separators == u".:" || separators == u".::") {
        days = at(0), hours = at(1), minutes = at(2), seconds = separators.size() == 3 ? at(3) : 0;
    } else if (separators == u"::.") {
        hours = at(0), minutes = at(1), seconds = at(2), fraction = numbers[3];
    } else if (separators == u".::.") {
        days = at(0), hours = at(1), minutes = at(2), seconds = at(3), fraction = numbers[4];
    } else if (separators == u":::" || separators == u":::.") {
        days = at(0), hours = at(1), minutes = at(2), seconds = at(3);
        if (separators.size() == 4) fraction = numbers[4];
    } else {
        return ParseStatus::Format;
    }
    // The day limit is the number of whole days in the largest int64_t tick count, and it also
    // keeps the unsigned sum below from wrapping. A component past its limit counts as overflow,
    // not as bad format, so "24:00:00" ends here.
    if (days > 10675199 || hours > 23 || minutes > 59 || seconds > 59 || fraction.digits > 7) {
        return ParseStatus::Overflow;
    }
    uint64_t fractionTicks = fraction.value;
    // Scales the fraction to seven digits: ".5" is the value 5 with one digit, and six
    // multiplications make it 5,000,000 ticks, half a second.
    for (std::size_t k = fraction.digits; k < 7; ++k) fractionTicks *= 10;
    const uint64_t ticks = ((days * 24 + hours) * 60 + minutes) * 60 * TimeSpan::TicksPerSecond +
                           seconds * TimeSpan::TicksPerSecond + fractionTicks;
    // Needed although days are limited above, since the last day is a partial one:
    // 10675199.03:00:00 passes that check and fails here.
    if (ticks > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return ParseStatus::Overflow;
    result = TimeSpan(negative ? -static_cast<int64_t>(ticks) : static_cast<int64_t>(ticks));
    return ParseStatus::Ok;
}

}  // namespace

const TimeSpan TimeSpan::Zero{0};
const TimeSpan TimeSpan::MaxValue{std::numeric_limits<int64_t>::max()};
const TimeSpan TimeSpan::MinValue{std::numeric_limits<int64_t>::min()};

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // Components may be negative or exceed their usual range: 25 hours become a day and an hour,
    // and 1 day with -1 hours is 23 hours. In 128 bits the sum of int32_t components cannot
    // overflow, so opposite signs cancel before the range is tested.
    const __int128 total = ((static_cast<__int128>(days) * 3600 * 24 + static_cast<__int128>(hours) * 3600 +
                             static_cast<__int128>(minutes) * 60 + seconds) *
                                1000 +
                            milliseconds) *
                           TicksPerMillisecond;
    if (total > std::numeric_limits<int64_t>::max() || total < std::numeric_limits<int64_t>::min()) {
        throw ArgumentOutOfRangeException(String(), OverflowMessage);
    }
    ticks_ = static_cast<int64_t>(total);
}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, static_cast<double>(TicksPerMillisecond)); }

double TimeSpan::TotalMilliseconds() const noexcept { return static_cast<double>(ticks_) / TicksPerMillisecond; }

TimeSpan TimeSpan::Add(const TimeSpan& other) const {
    int64_t r = 0;
    // The builtin reports a sum that does not fit, where a plain signed addition would be
    // undefined behaviour.
    if (__builtin_add_overflow(ticks_, other.ticks_, &r)) ThrowOverflow();
    return TimeSpan(r);
}

TimeSpan TimeSpan::Subtract(const TimeSpan& other) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) ThrowOverflow();
    return TimeSpan(r);
}

TimeSpan TimeSpan::Negate() const {
    // The minimum has no positive counterpart in 64 bits, so it is refused before the negation.
    // Duration does the same.
    if (ticks_ == std::numeric_limits<int64_t>::min()) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == std::numeric_limits<int64_t>::min()) {
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.", "factor");
    // The ticks pass through a double, so counts beyond 2^53 may be rounded. Zero ticks times
    // infinity give NaN, which FromUnits rejects.
    return FromUnits(static_cast<double>(ticks_) * factor, 1.0);
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.", "divisor");
    if (divisor == 0) throw DivideByZeroException();
    return FromUnits(static_cast<double>(ticks_) / divisor, 1.0);
}

String TimeSpan::ToString() const { return ToString(String("c"), CultureInfo::InvariantCulture()); }

String TimeSpan::ToString(const String& format) const { return ToString(format, CultureInfo::CurrentCulture()); }

// One day, 2:03:04 and half a second give "1.02:03:04.5000000" for c, "1:2:03:04.5" for g and
// "1:02:03:04.5000000" for G with a point as separator. The culture is used for g and G alone, to
// supply that separator.
String TimeSpan::ToString(const String& format, const CultureInfo& culture) const {
    const std::u16string_view f = format.View();
    const auto [days, hours, minutes, seconds, fractionTicks] = Split(ticks_);
    std::string out;
    if (f.empty() || f == u"c" || f == u"t" || f == u"T") {
        if (ticks_ < 0) out.push_back('-');
        if (days != 0) {
            AppendNumber(out, days, 1);
            out.push_back('.');
        }
        AppendNumber(out, hours, 2);
        out.push_back(':');
        AppendNumber(out, minutes, 2);
        out.push_back(':');
        AppendNumber(out, seconds, 2);
        if (fractionTicks != 0) out += "." + Fraction(fractionTicks, 7, false);
        return String(std::string_view(out));
    }
    if (f == u"g" || f == u"G") {
        const std::string separator = culture.NumberFormat().NumberDecimalSeparator.ToUtf8();
        if (ticks_ < 0) out.push_back('-');
        if (f == u"G" || days != 0) {
            AppendNumber(out, days, 1);
            out.push_back(':');
        }
        AppendNumber(out, hours, f == u"G" ? 2 : 1);
        out.push_back(':');
        AppendNumber(out, minutes, 2);
        out.push_back(':');
        AppendNumber(out, seconds, 2);
        if (f == u"G") {
            out += separator + Fraction(fractionTicks, 7, false);
        } else if (fractionTicks != 0) {
            out += separator + Fraction(fractionTicks, 7, true);
        }
        return String(std::string_view(out));
    }
    // A single letter that is no standard format is refused here. A lone custom specifier has to
    // be written with %, as in "%s".
    if (f.size() == 1) ThrowBadFormat();
    return String(std::string_view(FormatCustom(ticks_, f)));
}

TimeSpan TimeSpan::Parse(const String& s) {
    if (s.IsNull()) throw ArgumentNullException("input");
    TimeSpan result;
    switch (ParseSpan(s.View(), result)) {
        case ParseStatus::Ok: return result;
        case ParseStatus::Overflow:
            throw OverflowException(String("The TimeSpan string '") + s +
                                    "' could not be parsed because at least one of the numeric components is out of "
                                    "range or contains too many digits.");
        case ParseStatus::Format: break;
    }
    throw FormatException(String("String '") + s + "' was not recognized as a valid TimeSpan.");
}

bool TimeSpan::TryParse(const String& s, TimeSpan& result) {
    // Reset before the checks, so a failed call leaves a default TimeSpan and not the caller's old
    // value.
    result = TimeSpan();
    if (s.IsNull()) return false;
    TimeSpan parsed;
    if (ParseSpan(s.View(), parsed) != ParseStatus::Ok) return false;
    result = parsed;
    return true;
}

std::ostream& operator<<(std::ostream& os, const TimeSpan& t) { return os << t.ToString().ToUtf8(); }
// Writes the same text as operator<<, so the two should change together.
void PrintTo(const TimeSpan& t, std::ostream* os) { *os << t.ToString().ToUtf8(); }

}  // namespace Engine
