/*
 * Tests, parses, cuts, splits and matches text that may be null. Null is treated per function:
 * some throw through a shared check, others answer false, an empty text or the value itself. Line
 * extraction first builds a table of piece offsets and then cuts the original text with it,
 * wildcard matching runs a search that remembers its results, and number, GUID and
 * regular-expression work is handed to the platform classes. Nothing is kept between calls.
 */
#include "framework/extension/string_extension.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/lang/char.h"
#include "platform/lang/number_parse.h"

namespace Veko::Extension::StringExtension {

using Engine::ArgumentOutOfRangeException;
using Engine::NullReferenceException;

namespace {

// A member call on an absent text.
const String& Target(const String& value) {
    if (value.IsNull()) throw NullReferenceException();
    return value;
}

// Whatever the parser throws becomes false, which keeps the noexcept promise of the Is tests. The
// parsed number is dropped, so a caller that needs it parses again with the matching As function.
template <typename Parser, typename T>
bool TryAs(const String& value) noexcept {
    try {
        T result{};
        return Parser::TryParse(value, result);
    } catch (...) {
        return false;
    }
}

// The pieces of `value` between occurrences of `endStr` and where each starts.
struct LineTable {
    std::vector<int32_t> starts;
    std::vector<int32_t> lengths;
    // The gap between neighbouring pieces: starts[i + 1] equals starts[i] + lengths[i] +
    // separatorLength.
    int32_t separatorLength = 0;
    int32_t Count() const { return static_cast<int32_t>(lengths.size()); }
};

LineTable SplitLines(const String& value, const String& endStr) {
    // Null and empty texts are both refused here, so the line functions need no check of their own
    // before they use the table.
    if (String::IsNullOrEmpty(value)) throw NullReferenceException();
    LineTable table;
    table.separatorLength = endStr.IsNull() ? 0 : endStr.Length();
    int32_t start = 0;
    for (const String& line : value.Split(endStr)) {
        table.starts.push_back(start);
        table.lengths.push_back(line.Length());
        // Recovers the offsets that splitting drops: "ab--c" cut at "--" has lengths 2 and 1, so
        // the second piece starts at 0 + 2 + 2 = 4.
        start += line.Length() + table.separatorLength;
    }
    return table;
}

// The line number is 64-bit because one caller passes the count minus a negative start, which may
// not fit in 32 bits.
[[noreturn]] void ThrowLineRange(int32_t startLine, int64_t lines, int32_t count) {
    throw Engine::IndexOutOfRangeException(
        String::Format(String(u"startLine = {0},\tlines = {1},\t Line Count : {2}."), startLine, lines, count));
}

// The wildcard match, remembering each (text, pattern) position reached through a leading star:
// the answer depends on the two positions alone, so repeated stars cost polynomial time.
class LikeMatcher {
public:
    // Only views are held, so both texts must outlive the matcher.
    LikeMatcher(std::u16string_view text, std::u16string_view pattern) : t_(text), p_(pattern) {}

    // Matches the text from i against the pattern from j. Literal characters advance both
    // positions in the loop; a star with more pattern behind it recurses. For "abc" and "a*c", 'a'
    // matches, then the star tries "c" against "bc", which fails, and against "c", which succeeds.
    bool Run(std::size_t i, std::size_t j) {
        const std::size_t n = t_.size();
        const std::size_t m = p_.size();
        for (;;) {
            // Equal remainders match at once; this is also how a match ends when both sides run
            // out together.
            if (n - i == m - j && t_.substr(i) == p_.substr(j)) return true;
            // A star in last place takes whatever text is left, including none.
            if (m - j == 1 && p_[j] == u'*') return true;
            if (m - j > 1 && p_[j] == u'*') {
                // Allocated at the first star that needs it, so patterns without one cost no
                // table. The size is at least 1, so it is never assigned twice and the reference
                // taken below stays valid through the recursion.
                if (memo_.empty()) memo_.assign((n + 1) * (m + 1), 0);
                int8_t& known = memo_[i * (m + 1) + j];
                // 0 means not yet tried, 1 a match and -1 a failure.
                if (known != 0) return known > 0;
                bool found = false;
                // Lets the star swallow k - i characters, shortest run first. Each nested call
                // starts one pattern position further on, so the recursion is no deeper than the
                // number of stars.
                for (std::size_t k = i; k < n && !found; ++k) found = Run(k, j + 1);
                known = found ? 1 : -1;
                return found;
            }
            if (i == n || j == m || t_[i] != p_[j]) return false;
            ++i;
            ++j;
        }
    }

private:
    std::u16string_view t_;
    std::u16string_view p_;
    std::vector<int8_t> memo_;
};

}  // namespace

bool IsNullOrEmpty(const String& value) noexcept { return String::IsNullOrEmpty(value); }
bool IsNotNullOrEmpty(const String& value) noexcept { return !String::IsNullOrEmpty(value); }
bool IsEmptyOrWhiteSpace(const String& value) noexcept { return String::IsNullOrWhiteSpace(value); }
bool IsNotEmptyOrWhiteSpace(const String& value) noexcept { return !String::IsNullOrWhiteSpace(value); }
String IfEmptyOrWhiteSpace(const String& value, const String& defaultValue) {
    // Null counts as white space here, so it is replaced by the default too.
    return IsEmptyOrWhiteSpace(value) ? defaultValue : value;
}

bool IsShort(const String& value) noexcept { return TryAs<Engine::Int16, int16_t>(value); }
int16_t AsShort(const String& value) { return Engine::Int16::Parse(value); }
bool IsInt(const String& value) noexcept { return TryAs<Engine::Int32, int32_t>(value); }
int32_t AsInt(const String& value) { return Engine::Int32::Parse(value); }
bool IsLong(const String& value) noexcept { return TryAs<Engine::Int64, int64_t>(value); }
int64_t AsLong(const String& value) { return Engine::Int64::Parse(value); }
bool IsFloat(const String& value) noexcept { return TryAs<Engine::Single, float>(value); }
float AsFloat(const String& value) { return Engine::Single::Parse(value); }
bool IsDouble(const String& value) noexcept { return TryAs<Engine::Double, double>(value); }
double AsDouble(const String& value) { return Engine::Double::Parse(value); }
bool IsDecimal(const String& value) noexcept { return TryAs<Engine::Decimal, Engine::Decimal>(value); }
Engine::Decimal AsDecimal(const String& value) {
    if (value.IsNull()) throw Engine::ArgumentNullException(String("s"));
    return Engine::Decimal::Parse(value);
}

String TrimToMaxLength(const String& value, int32_t maxLength) {
    // This test comes first, so a null text is returned as it is even for a negative maximum.
    if (value.IsNull() || maxLength >= value.Length()) return value;
    if (maxLength < 0) throw ArgumentOutOfRangeException(String("maxLength"));
    return value.Substring(0, maxLength);
}
String TrimToMaxLength(const String& value, int32_t maxLength, const String& suffix) {
    if (value.IsNull() || maxLength >= value.Length()) return value;
    // The suffix comes on top of maxLength: "abcdef" with 3 and "..." becomes "abc...", six
    // characters long. A text that already fits gets no suffix.
    return TrimToMaxLength(value, maxLength) + suffix;
}

bool Contains(const String& value, const String& comparisonValue, StringComparison comparisonType) {
    return Target(value).Contains(comparisonValue, comparisonType);
}
bool ContainsAny(const String& value, const std::vector<String>& values) {
    return ContainsAny(value, StringComparison::CurrentCulture, values);
}
bool ContainsAny(const String& value, StringComparison comparisonType, const std::vector<String>& values) {
    // Checked up front so that a null text throws even when the list is empty and no comparison
    // would run.
    Target(value);
    return std::any_of(values.begin(), values.end(),
                       [&](const String& v) { return Contains(value, v, comparisonType); });
}
bool ContainsAll(const String& value, const std::vector<String>& values) {
    return ContainsAll(value, StringComparison::CurrentCulture, values);
}
bool ContainsAll(const String& value, StringComparison comparisonType, const std::vector<String>& values) {
    Target(value);
    return std::all_of(values.begin(), values.end(),
                       [&](const String& v) { return Contains(value, v, comparisonType); });
}
bool EqualsAny(const String& value, StringComparison comparisonType, const std::vector<String>& values) {
    Target(value);
    return std::any_of(values.begin(), values.end(),
                       [&](const String& v) { return value.Equals(v, comparisonType); });
}
bool In(const String& value, const std::vector<String>& strings) {
    // Unlike EqualsAny, this makes no null check on the value and simply compares it with each
    // element.
    return std::find(strings.begin(), strings.end(), value) != strings.end();
}

// Cuts at the first occurrence and does not trim, whereas After cuts behind the last one and
// trims: for "a.b.c" and "." they give "a" and "c". Both give an empty text when x does not occur.
String Before(const String& value, const String& x) {
    const int32_t at = Target(value).IndexOf(x, StringComparison::Ordinal);
    return at < 0 ? String::Empty() : value.Substring(0, at);
}
String After(const String& value, const String& x) {
    const int32_t at = Target(value).LastIndexOf(x, StringComparison::Ordinal);
    if (at < 0) return String::Empty();
    const int32_t start = at + x.Length();
    return start >= value.Length() ? String::Empty() : value.Substring(start).Trim();
}
// Spans from the first x to the last y, so "[a][b]" with "[" and "]" gives "a][b": start is 1, end
// is 5 and four characters are taken.
String Between(const String& value, const String& x, const String& y) {
    const int32_t first = Target(value).IndexOf(x, StringComparison::Ordinal);
    if (first < 0) return String::Empty();
    const int32_t start = first + x.Length();
    const int32_t end = value.LastIndexOf(y, StringComparison::Ordinal);
    // A missing y leaves end negative and a y that begins at or before start leaves nothing
    // between, so one comparison covers both cases.
    return start < end ? value.Substring(start, end - start).Trim() : String::Empty();
}

namespace {
// The count must be strictly below the length: asking for all of the text is refused, and an empty
// text is refused for every count.
void CheckCharacterCount(const String& value, int32_t characterCount) {
    if (value.IsNull()) throw Engine::ArgumentNullException(String("value"));
    if (characterCount >= value.Length())
        throw ArgumentOutOfRangeException(String("characterCount"),
                                          String("characterCount must be less than length of string"),
                                          String::Format(String(u"{0}"), characterCount));
    if (characterCount < 0) throw ArgumentOutOfRangeException(String("characterCount"));
}
}  // namespace

String Left(const String& value, int32_t characterCount) {
    CheckCharacterCount(value, characterCount);
    return value.Substring(0, characterCount);
}
String Right(const String& value, int32_t characterCount) {
    CheckCharacterCount(value, characterCount);
    return value.Substring(value.Length() - characterCount);
}
// A negative index returns the value unchanged, even null; only other indexes reach the null
// check.
String Substring(const String& value, int32_t index) { return index < 0 ? value : Target(value).Substring(index); }
// Unlike Left and Right, the removing functions accept a length at or beyond the end and then give
// an empty text. A negative length is reported before a null text.
String RemoveLeft(const String& value, int32_t length) {
    if (length < 0) throw ArgumentOutOfRangeException(String("length"));
    return length >= Target(value).Length() ? String::Empty() : value.Substring(length);
}
String RemoveRight(const String& value, int32_t length) {
    if (length < 0) throw ArgumentOutOfRangeException(String("length"));
    return length >= Target(value).Length() ? String::Empty() : value.Substring(0, value.Length() - length);
}
String PadBoth(const String& value, int32_t width, char16_t padChar, bool truncate) {
    const int32_t d = width - Target(value).Length();
    if (d == 0) return value;
    if (d < 0) return truncate ? value.Substring(0, width) : value;
    // Halving rounds down, so an odd remainder puts the extra character in front: "abcd" at width
    // 7 has d = 3 and gets two characters before and one behind.
    const int32_t behind = d / 2;
    return String(d - behind, padChar) + value + String(behind, padChar);
}
String EnsureStartsWith(const String& value, const String& prefix) {
    return Target(value).StartsWith(prefix) ? value : prefix + value;
}
String EnsureEndsWith(const String& value, const String& suffix) {
    return Target(value).EndsWith(suffix) ? value : value + suffix;
}
String ConcatWith(const String& value, const std::vector<String>& values) {
    std::vector<String> all;
    all.reserve(values.size() + 1);
    all.push_back(value);
    all.insert(all.end(), values.begin(), values.end());
    return String::Concat(all);
}
String Remove(const String& value, const std::vector<char16_t>* chars) {
    if (String::IsNullOrEmpty(value) || chars == nullptr) return value;
    std::u16string text(value.View());
    std::erase_if(text, [&](char16_t c) { return std::find(chars->begin(), chars->end(), c) != chars->end(); });
    return String(std::move(text));
}
String Remove(const String& value, const std::vector<char16_t>& chars) { return Remove(value, &chars); }
// Strings are removed one after another, so a later one can match text that an earlier removal
// joined: "abcd" without "bc" is "ad", and removing "ad" then leaves nothing. With an empty list
// even a null value comes back unchanged.
String Remove(const String& value, const std::vector<String>& strings) {
    String result = value;
    for (const String& s : strings) {
        if (s.IsNull()) throw Engine::ArgumentNullException(String("oldValue"));
        if (s.Length() == 0) throw Engine::ArgumentException(String("String cannot be of zero length."), String("oldValue"));
        result = Target(result).Replace(s, String::Empty());
    }
    return result;
}

int32_t GetLines(const String& value) {
    if (String::IsNullOrEmpty(value)) return 0;
    return static_cast<int32_t>(value.Split(u'\r').size());
}
String SubStringWithLine(const String& value, int32_t startLine, const String& endStr) {
    const LineTable table = SplitLines(value, endStr);
    const int32_t n = table.Count();
    // The error reports the lines from startLine to the end: with 3 lines and a start of -1 it
    // names 4.
    if (startLine < 0) ThrowLineRange(startLine, static_cast<int64_t>(n) - startLine, n);
    if (startLine >= n) throw Engine::IndexOutOfRangeException();
    return value.Substring(table.starts[startLine]);
}
String SubStringWithLine(const String& value, int32_t startLine, int32_t lines, const String& endStr) {
    const LineTable table = SplitLines(value, endStr);
    const int32_t n = table.Count();
    // The sum is taken in 64 bits so that a large start plus a large count cannot wrap round and
    // pass the test.
    if (startLine < 0 || static_cast<int64_t>(startLine) + lines > n) ThrowLineRange(startLine, lines, n);
    // Together with the range test this proves startLine is below n, so the table lookups that
    // follow stay in bounds.
    if (lines <= 0) throw ArgumentOutOfRangeException(String("lines"));
    int32_t length = -table.separatorLength;
    for (int32_t i = startLine; i < startLine + lines; ++i) length += table.lengths[i] + table.separatorLength;
    return value.Substring(table.starts[startLine], length);
}
// The pattern matches one non-word character at a time, so neighbouring separators leave empty
// entries: "a, b" yields "a", an empty text and "b". GetWordByIndex counts those entries too.
std::vector<String> GetWords(const String& value) { return Engine::Regex::Split(value, String(u"\\W")); }
String GetWordByIndex(const String& value, int32_t index) {
    const std::vector<String> words = GetWords(value);
    if (index < 0 || index > static_cast<int32_t>(words.size()) - 1)
        throw Engine::IndexOutOfRangeException(String("The word number is out of range."));
    return words[index];
}

bool IsMatch(const String& value, const String& pattern) {
    return !value.IsNull() && Engine::Regex::IsMatch(value, pattern);
}
bool IsMatch(const String& value, const Engine::Regex& regex) { return !value.IsNull() && regex.IsMatch(value); }
String Match(const String& value, const String& pattern) {
    return value.IsNull() ? String::Empty() : Engine::Regex::Match(value, pattern).Value();
}
String Match(const String& value, const Engine::Regex& regex) {
    return value.IsNull() ? String::Empty() : regex.Match(value).Value();
}
Engine::MatchCollection Matches(const String& value, const String& regexPattern, Engine::RegexOptions options) {
    return Engine::Regex::Matches(value, regexPattern, options);
}
Engine::Generator<String> MatchValues(const String& value, const String& regexPattern, Engine::RegexOptions options) {
    // The arguments are captured by copy because the enumeration may run after the caller's own
    // texts are gone. The expression is built inside the body, so an invalid pattern shows up
    // while enumerating, not at this call.
    return Engine::Generator<String>([value, regexPattern, options]() -> Engine::Generator<String>::Body {
        const Engine::Regex regex(regexPattern, options);
        for (Engine::Match m = regex.Match(value); m.Success(); m = m.NextMatch()) {
            const String found = m.Value();
            co_yield found;
        }
    });
}
String ReplaceWith(const String& value, const String& regexPattern, const String& replaceValue,
                   Engine::RegexOptions options) {
    return Engine::Regex::Replace(value, regexPattern, replaceValue, options);
}
std::vector<String> SplitWith(const String& value, const String& regexPattern, Engine::RegexOptions options) {
    return Engine::Regex::Split(value, regexPattern, options);
}
bool IsLike(const String& value, const String& pattern) {
    if (value == pattern) return true;
    // Answered before the value's null check, so a lone star accepts even a null value; a null
    // pattern that differs from the value throws here.
    if (Target(pattern).Length() == 1 && pattern[0] == u'*') return true;
    return LikeMatcher(Target(value).View(), pattern.View()).Run(0, 0);
}
bool IsLikeAny(const String& value, const std::vector<String>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const String& p) { return IsLike(value, p); });
}
bool IsNumber(const String& value) {
    return !String::IsNullOrEmpty(value) && Engine::Regex::IsMatch(value, String(u"\\d+"));
}
bool IsChinese(const String& value) {
    return !String::IsNullOrEmpty(value) && Engine::Regex::IsMatch(value, String(u"^[\\u4e00-\\u9fa5]$"));
}

Engine::Guid ToGuid(const String& value) {
    if (value.IsNull()) throw Engine::ArgumentNullException(String("value"));
    return Engine::Guid::Parse(value);
}
Engine::Guid ToGuidSafe(const String& value) noexcept { return ToGuidSafe(value, Engine::Guid::Empty); }
Engine::Guid ToGuidSafe(const String& value, const Engine::Guid& defaultValue) noexcept {
    // Null and empty texts take the default without a parse attempt; a failed parse or an
    // exception inside it ends the same way, as noexcept demands.
    if (String::IsNullOrEmpty(value)) return defaultValue;
    Engine::Guid result;
    try {
        return Engine::Guid::TryParse(value, result) ? result : defaultValue;
    } catch (...) {
        return defaultValue;
    }
}

}  // namespace Veko::Extension::StringExtension
