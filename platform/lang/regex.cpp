/*
 * Runs the runtime's regular expressions on ICU: Translate rewrites a pattern into ICU's dialect
 * and renumbers its groups, and Compile wraps the result in a RegexCore that stays constant
 * afterwards. Searcher runs that core over one input and stores a hit as MatchData, whose spans
 * are indexed by the runtime's group numbers. Match, Group and the collections read this shared
 * data, while Replace and Split drive a Searcher in a loop and move on with ResumeAt. Cores and
 * match data are held by shared pointers, so results stay usable after the Regex that made them is
 * gone.
 */
#include "platform/lang/regex.h"

#include <unicode/parseerr.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "platform/lang/exceptions.h"
#include "platform/lang/number_text.h"

namespace Engine {

namespace Detail {

// icuNumber and names have one entry per group under the same index, with entry 0 for the whole
// match. Compile fills the object and hands it out as const, so searchers and matches can share
// it.
struct RegexCore {
    String pattern;
    RegexOptions options = RegexOptions::None;
    std::unique_ptr<icu::RegexPattern> compiled;
    // Indexed by the runtime's group number: ICU's number of that group and its name.
    std::vector<int32_t> icuNumber;
    std::vector<String> names;
    // Unnamed groups are in here under their number as text, such as "1", so ${1} in a replacement
    // is found the same way as ${name}.
    std::map<std::u16string, int32_t> numberByName;
};

// Holds both the compiled pattern and the input, since the spans are mere offsets and NextMatch
// has to search again from here.
struct MatchData {
    std::shared_ptr<const RegexCore> regex;
    String input;
    // (start, end) per group by the runtime's number; start < 0 when the group took no part.
    std::vector<std::pair<int32_t, int32_t>> spans;
};

}  // namespace Detail

namespace {

using Detail::MatchData;
using Detail::RegexCore;
using View = std::u16string_view;

// Every UTF-16 unit above 0x7F passes, so this is looser than the \w that WordEscape spells out.
// Translate uses it for group names, and Unescape to tell letters and digits from punctuation.
bool IsWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c > 0x7F;
}

const char* DescribeError(UErrorCode status) {
    switch (status) {
        case U_REGEX_MISMATCHED_PAREN: return "Mismatched parentheses.";
        case U_REGEX_MISSING_CLOSE_BRACKET: return "Unterminated [] set.";
        case U_REGEX_RULE_SYNTAX: return "Syntax error.";
        case U_REGEX_BAD_ESCAPE_SEQUENCE: return "Unrecognized escape sequence.";
        case U_REGEX_PROPERTY_SYNTAX: return "Incomplete \\p{X} character escape.";
        case U_REGEX_INVALID_RANGE: return "[x-y] range in reverse order.";
        case U_REGEX_INVALID_BACK_REF: return "Reference to undefined group.";
        case U_REGEX_MAX_LT_MIN: return "Illegal {x,y} with x > y.";
        case U_REGEX_BAD_INTERVAL: return "Invalid {x,y} quantifier.";
        case U_REGEX_LOOK_BEHIND_LIMIT: return "Lookbehind must have a bounded length.";
        case U_REGEX_INVALID_CAPTURE_GROUP_NAME: return "Invalid or repeated group name.";
        case U_REGEX_INVALID_FLAG: return "Unrecognized grouping construct.";
        case U_REGEX_NUMBER_TOO_BIG: return "Quantifier or group number too large.";
        // Errors without wording of their own fall back to ICU's name for the code.
        default: return u_errorName(status);
    }
}

[[noreturn]] void ThrowInvalidPattern(const String& pattern, int32_t offset, const char* why) {
    throw ArgumentException(String("Invalid pattern '") + pattern + "' at offset " + NumberText::ToString(offset) + ". " +
                                why,
                            "pattern");
}

// Has no brackets of its own, so it can be placed inside a set that is already open as well as
// wrapped into a new one.
constexpr View kWordSet = u"\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}";

// ICU text for \w, \W (inside a set or not), \b and \B (outside sets, where \b is no backspace).
std::u16string WordEscape(char16_t escape, bool inClass) {
    const std::u16string word = u"[" + std::u16string(kWordSet) + u"]";
    switch (escape) {
        case u'w': return inClass ? std::u16string(kWordSet) : word;
        case u'W': return u"[^" + std::u16string(kWordSet) + u"]";  // a nested set joins the outer one
        // A boundary is a place with a word character on exactly one side. In "ab c" the places 0,
        // 2, 3 and 4 qualify, while place 1, between two word characters, matches \B instead.
        case u'b': return u"(?:(?<=" + word + u")(?!" + word + u")|(?<!" + word + u")(?=" + word + u"))";
        default: return u"(?:(?<=" + word + u")(?=" + word + u")|(?<!" + word + u")(?!" + word + u"))";
    }
}

// Rewrites the runtime's pattern into ICU's dialect and numbers its groups as the runtime does:
// unnamed groups first, then named ones in order of appearance. ICU numbers every capturing
// group in order, so numeric back-references are renumbered.
struct Translation {
    std::u16string icuPattern;
    std::vector<int32_t> icuNumber;
    std::vector<String> names;
};

// One pass copies what both dialects read alike and changes the rest. Where a construct spans
// several characters, i is left on its last one, because the loop's own ++i then moves past it.
Translation Translate(const String& pattern, RegexOptions options) {
    const View p = pattern.View();
    const bool explicitCapture = HasOption(options, RegexOptions::ExplicitCapture);
    const bool freeSpacing = HasOption(options, RegexOptions::IgnorePatternWhitespace);
    struct Capture {
        std::u16string name;  // empty for unnamed
    };
    // Kept in pattern order, which is ICU's order: entry k is ICU group k + 1, since one entry is
    // added for each capturing group written out.
    std::vector<Capture> captures;
    // Pieces of output, with back-references left as markers to fill in once numbering is known.
    struct Piece {
        std::u16string text;
        int32_t backReference = -1;  // the runtime's group number
    };
    // Starts with one empty piece because emit appends to the last one. A back-reference closes
    // that piece and opens the next.
    std::vector<Piece> pieces(1);
    auto emit = [&](View text) { pieces.back().text += text; };
    bool inClass = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char16_t c = p[i];
        if (c == u'\\') {
            // The next character is read right after this, so a lone backslash at the end has to
            // be refused first.
            if (i + 1 >= p.size()) ThrowInvalidPattern(pattern, static_cast<int32_t>(i), "Illegal \\ at end of pattern.");
            const char16_t n = p[i + 1];
            // Inside a set a digit after a backslash is no back-reference, and \0 is none
            // anywhere; both go on to ICU unchanged.
            if (!inClass && n >= u'1' && n <= u'9') {
                std::size_t j = i + 1;
                // Reading stops once number has six digits, which keeps it far from overflowing
                // int32. Digits left over are then read as plain characters.
                int32_t number = 0;
                while (j < p.size() && p[j] >= u'0' && p[j] <= u'9' && number < 100000) number = number * 10 + (p[j++] - u'0');
                pieces.back().backReference = number;
                pieces.push_back({});
                i = j - 1;
                continue;
            }
            // ICU knows the form \k<name>, so the quoted form is rewritten to it. \k<name> itself
            // passes through below as an ordinary escape.
            if (!inClass && n == u'k' && i + 2 < p.size() && p[i + 2] == u'\'') {
                const std::size_t close = p.find(u'\'', i + 3);
                if (close == View::npos) ThrowInvalidPattern(pattern, static_cast<int32_t>(i), "Malformed \\k<...> named back reference.");
                emit(u"\\k<");
                emit(p.substr(i + 3, close - i - 3));
                emit(u">");
                i = close;
                continue;
            }
            // The runtime's word class (letters, non-spacing marks, decimal digits, connector
            // punctuation) is narrower than ICU's, so word escapes and boundaries are spelled out.
            if (n == u'w' || n == u'W' || (!inClass && (n == u'b' || n == u'B'))) {
                emit(WordEscape(n, inClass));
                ++i;
                continue;
            }
            if (inClass && n == u'b') {  // a backspace in the runtime's sets
                emit(u"\\x{08}");
                ++i;
                continue;
            }
            // The pair is copied as a whole, so an escaped ( or [ is not taken for the start of a
            // group or set.
            emit(p.substr(i, 2));
            ++i;
            continue;
        }
        if (inClass) {
            // In the runtime's sets '[' and '&' are plain characters; ICU would read nested
            // sets and "&&" intersections.
            if (c == u'[' || c == u'&') {
                emit(u"\\");
            } else if (c == u']') {
                inClass = false;
            }
            emit(View(&c, 1));
            continue;
        }
        if (c == u'[') {
            inClass = true;
            emit(u"[");
            // A ']' (after an optional '^') first in the set is a literal.
            if (i + 1 < p.size() && p[i + 1] == u'^') emit(p.substr(++i, 1));
            // Without the escape this ] would be read as the end of the set: []a] holds ] and a.
            if (i + 1 < p.size() && p[i + 1] == u']') {
                emit(u"\\]");
                ++i;
            }
            continue;
        }
        if (freeSpacing && c == u'#') {
            while (i < p.size() && p[i] != u'\n') ++i;
            // Dropping the comment's text keeps a ( inside it from being counted as a group, which
            // would shift the numbers of the groups after it. The line break left in its place is
            // ignored by ICU in this mode.
            emit(u"\n");
            continue;
        }
        if (c != u'(') {
            emit(View(&c, 1));
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == u'?') {
            const View rest = p.substr(i + 2);
            if (rest.starts_with(u"#")) {
                // The comment ends at the first ), and nothing of it reaches the output.
                const std::size_t close = p.find(u')', i);
                if (close == View::npos) ThrowInvalidPattern(pattern, static_cast<int32_t>(i), "Unterminated (?#...) comment.");
                i = close;
                continue;
            }
            char16_t open = 0, closeChar = 0;
            std::size_t nameStart = 0;
            // (?<= and (?<! open lookbehinds, so their < must not be read as the start of a group
            // name.
            if (rest.starts_with(u"<") && !rest.starts_with(u"<=") && !rest.starts_with(u"<!")) {
                open = u'<', closeChar = u'>', nameStart = i + 3;
            } else if (rest.starts_with(u"P<")) {
                open = u'<', closeChar = u'>', nameStart = i + 4;
            } else if (rest.starts_with(u"'")) {
                open = u'\'', closeChar = u'\'', nameStart = i + 3;
            }
            if (open != 0) {
                const std::size_t close = p.find(closeChar, nameStart);
                if (close == View::npos) ThrowInvalidPattern(pattern, static_cast<int32_t>(i), "Unrecognized grouping construct.");
                const std::u16string name(p.substr(nameStart, close - nameStart));
                // A name with a hyphen, as in (?<a-b>x), is refused here, since a hyphen is no
                // word character.
                if (name.empty() || !std::all_of(name.begin(), name.end(), IsWordChar)) {
                    ThrowInvalidPattern(pattern, static_cast<int32_t>(i), "Invalid group name.");
                }
                captures.push_back({name});
                emit(u"(?<");
                emit(name);
                emit(u">");
                i = close;
                continue;
            }
            // Just the ( is written; the ? and what follows come through as plain characters on
            // the next turns. Nothing is added to captures, as ICU does not number these groups.
            emit(u"(");  // non-capturing, lookaround or inline options
            continue;
        }
        if (explicitCapture) {
            // Has to be non-capturing for ICU as well, or ICU would number a group that captures
            // does not list.
            emit(u"(?:");
        } else {
            captures.push_back({});
            emit(u"(");
        }
    }
    // The runtime's numbering.
    Translation t;
    // For (a)(?<x>b)(c) ICU counts 1, 2, 3 in order, while the runtime gives the unnamed groups 1
    // and 2 and the named one 3. The result is icuNumber 0, 1, 3, 2 and names 0, 1, 2, x, so \3 in
    // the pattern is written as ICU's \2.
    t.icuNumber.push_back(0);
    t.names.push_back("0");
    for (std::size_t k = 0; k < captures.size(); ++k) {
        if (captures[k].name.empty()) {
            t.icuNumber.push_back(static_cast<int32_t>(k + 1));
            // names already holds entry 0, so its size before the push is the number of the group
            // being added.
            t.names.push_back(NumberText::ToString(static_cast<int32_t>(t.names.size())));
        }
    }
    for (std::size_t k = 0; k < captures.size(); ++k) {
        if (!captures[k].name.empty()) {
            t.icuNumber.push_back(static_cast<int32_t>(k + 1));
            t.names.push_back(String(captures[k].name));
        }
    }
    // Back-references are resolved after the whole scan, because a named group's number depends on
    // how many unnamed groups the pattern has, including those further on.
    for (const Piece& piece : pieces) {
        t.icuPattern += piece.text;
        if (piece.backReference < 0) continue;
        if (piece.backReference >= static_cast<int32_t>(t.icuNumber.size())) {
            ThrowInvalidPattern(pattern, static_cast<int32_t>(t.icuPattern.size()), "Reference to undefined group number.");
        }
        // Written as \k-less ICU number; a following digit would join it, so wrap in a group.
        t.icuPattern += u"(?:\\";
        t.icuPattern += Utf8ToUtf16(std::to_string(t.icuNumber[static_cast<std::size_t>(piece.backReference)]));
        t.icuPattern += u")";
    }
    return t;
}

std::shared_ptr<const RegexCore> Compile(const String& pattern, RegexOptions options) {
    if (pattern.IsNull()) throw ArgumentNullException("pattern");
    // Bit 128 is left out of the mask, so a value with it set is refused just like one with a bit
    // above 512.
    constexpr int32_t known = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 256 | 512;
    const auto bits = static_cast<int32_t>(options);
    if ((bits & ~known) != 0) throw ArgumentOutOfRangeException("options");
    if (HasOption(options, RegexOptions::RightToLeft)) throw NotSupportedException("RegexOptions.RightToLeft is not supported.");
    if (HasOption(options, RegexOptions::ECMAScript)) throw NotSupportedException("RegexOptions.ECMAScript is not supported.");
    Translation t = Translate(pattern, options);
    uint32_t flags = UREGEX_UNIX_LINES;  // only \n ends a line, as in the runtime
    if (HasOption(options, RegexOptions::IgnoreCase)) flags |= UREGEX_CASE_INSENSITIVE;
    if (HasOption(options, RegexOptions::Multiline)) flags |= UREGEX_MULTILINE;
    if (HasOption(options, RegexOptions::Singleline)) flags |= UREGEX_DOTALL;
    if (HasOption(options, RegexOptions::IgnorePatternWhitespace)) flags |= UREGEX_COMMENTS;
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString icuPattern(t.icuPattern.data(), static_cast<int32_t>(t.icuPattern.size()));
    // compile gives the caller ownership of the new object. Taking it into the unique_ptr at once
    // frees it on the throwing path too.
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(icuPattern, flags, parseError, status));
    if (U_FAILURE(status)) {
        ThrowInvalidPattern(pattern, parseError.offset >= 0 ? parseError.offset : 0, DescribeError(status));
    }
    auto core = std::make_shared<RegexCore>();
    core->pattern = pattern;
    core->options = options;
    core->compiled = std::move(compiled);
    core->icuNumber = std::move(t.icuNumber);
    core->names = std::move(t.names);
    for (std::size_t k = 0; k < core->names.size(); ++k) {
        core->numberByName.emplace(core->names[k].Utf16(), static_cast<int32_t>(k));
    }
    return core;
}

// A group's number by name, or by a number written as text; -1 when there is none.
int32_t NumberOf(const RegexCore& core, View name) {
    if (const auto it = core.numberByName.find(std::u16string(name)); it != core.numberByName.end()) return it->second;
    // Parsing serves numbers that are not in the map: with names 0, 1, 2, x the text "3" gives the
    // number of x, and "01" gives 1. The limit of nine digits keeps the value within int32.
    if (name.empty() || name.size() > 9 || !std::all_of(name.begin(), name.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        return -1;
    }
    int32_t number = 0;
    for (const char16_t c : name) number = number * 10 + (c - u'0');
    return number < static_cast<int32_t>(core.names.size()) ? number : -1;
}

void CheckInput(const String& input) {
    if (input.IsNull()) throw ArgumentNullException("input");
}

void CheckStart(const String& input, int32_t startat) {
    // A startat equal to the length is allowed, since a pattern that accepts empty text can still
    // match at the very end.
    if (startat < 0 || startat > input.Length()) {
        throw ArgumentOutOfRangeException("startat", "Start index cannot be less than 0 or greater than input length.");
    }
}

// Runs one pattern over one input; keeps ICU's matcher between searches.
class Searcher {
public:
    // The members are built in declaration order, and the code needs that: text_ aliases the
    // buffer of input_, and the matcher refers to text_ and to the compiled pattern in core_.
    // Destruction runs backwards, so the matcher goes first.
    Searcher(std::shared_ptr<const RegexCore> core, String input)
        : core_(std::move(core)),
          input_(std::move(input)),
          // Read-only alias: input_ keeps the buffer alive for the matcher's lifetime.
          text_(false, input_.View().data(), static_cast<int32_t>(input_.View().size())) {
        UErrorCode status = U_ZERO_ERROR;
        matcher_.reset(core_->compiled->matcher(text_, status));
        // Without a matcher, Find answers null to every call.
        if (U_FAILURE(status)) matcher_.reset();
    }
    // A copied matcher would still refer to the text_ of the original, so a Searcher stays where
    // it was built. MatchCollection's State therefore holds it by pointer.
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    // The first match at or after `start`, or null.
    std::shared_ptr<const MatchData> Find(int32_t start) {
        // start can be one past the end, because ResumeAt adds one to an empty match at the end of
        // the input. That is what ends a loop of searches.
        if (!matcher_ || start > text_.length()) return nullptr;
        UErrorCode status = U_ZERO_ERROR;
        // find with a position resets the matcher but keeps the whole input as its region, so
        // lookbehinds still see the text before start, and ^ without Multiline matches at 0 alone.
        // An ICU error during the search counts as no match.
        if (!matcher_->find(start, status) || U_FAILURE(status)) return nullptr;
        auto data = std::make_shared<MatchData>();
        data->regex = core_;
        data->input = input_;
        data->spans.reserve(core_->icuNumber.size());
        // Walks the groups in the runtime's order and asks ICU for each by ICU's number, so that
        // spans[n] is group n for all later code.
        for (const int32_t icuGroup : core_->icuNumber) {
            const int32_t s = matcher_->start(icuGroup, status);
            const int32_t e = matcher_->end(icuGroup, status);
            const bool took = U_SUCCESS(status) && s >= 0;
            data->spans.emplace_back(took ? s : -1, took ? e : -1);
        }
        return data;
    }

private:
    std::shared_ptr<const RegexCore> core_;
    String input_;
    icu::UnicodeString text_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
};

// Meant for a single search: the matcher lives for this one call, while the result holds its own
// references to the core and the input.
std::shared_ptr<const MatchData> FindFrom(const std::shared_ptr<const RegexCore>& core, const String& input, int32_t start) {
    return Searcher(core, input).Find(start);
}

// Where the search after a match resumes: an empty match moves on by one so that it is not
// found again.
int32_t ResumeAt(const MatchData& m) {
    // With x* on "ab" the matches are empty at 0, 1 and 2, and the last one resumes at 3, past the
    // end. A match from 0 to 2 resumes at 2.
    const auto [s, e] = m.spans[0];
    return e == s ? e + 1 : e;
}

// Appends the runtime's replacement pattern for one match.
void AppendReplacement(std::u16string& out, View rep, const MatchData& m) {
    const View input = m.input.View();
    const auto& names = m.regex->numberByName;
    auto group = [&](int32_t number) {
        const auto [s, e] = m.spans[static_cast<std::size_t>(number)];
        // A group that took no part in the match adds nothing.
        if (s >= 0) out += input.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
    };
    const auto groupCount = static_cast<int32_t>(m.spans.size());
    for (std::size_t i = 0; i < rep.size(); ++i) {
        const char16_t c = rep[i];
        if (c != u'$' || i + 1 >= rep.size()) {
            out.push_back(c);
            continue;
        }
        const char16_t n = rep[i + 1];
        if (n >= u'0' && n <= u'9') {
            std::size_t j = i + 1;
            int64_t number = 0;
            while (j < rep.size() && rep[j] >= u'0' && rep[j] <= u'9') {
                // Further digits are stepped over but no longer added, so a long run of them
                // cannot overflow number.
                if (number < 1000000) number = number * 10 + (rep[j] - u'0');
                ++j;
            }
            // With two groups, $2 inserts group 2, while for $12 just the $ is written here and
            // the digits follow as plain characters.
            if (number < groupCount) {
                group(static_cast<int32_t>(number));
                i = j - 1;
            } else {
                out.push_back(c);  // not a group: the text stays as written
            }
            continue;
        }
        if (n == u'{') {
            const std::size_t close = rep.find(u'}', i + 2);
            if (close != View::npos) {
                const std::u16string name(rep.substr(i + 2, close - i - 2));
                if (auto it = names.find(name); it != names.end()) {
                    group(it->second);
                    i = close;
                    continue;
                }
            }
            // An unknown name or a missing } leaves the $ as text, and the { and what follows are
            // copied on the next turns.
            out.push_back(c);
            continue;
        }
        const auto [s, e] = m.spans[0];
        switch (n) {
            case u'$': out.push_back(u'$'); break;
            case u'&': group(0); break;
            case u'`': out += input.substr(0, static_cast<std::size_t>(s)); break;
            case u'\'': out += input.substr(static_cast<std::size_t>(e)); break;
            // The group with the highest number, which is a named one if the pattern has named
            // groups. Without groups it is the whole match.
            case u'+': group(groupCount - 1); break;
            case u'_': out += input; break;
            default:
                out.push_back(c);
                // Continues the outer loop and so skips the ++i below: the character after the $
                // is then read on its own.
                continue;
        }
        ++i;
    }
}

// Each round adds the text between the last match and this one, then whatever append writes.
// copied and start part ways after an empty match: with x* and "-" on "ab", copied stays 0 while
// start moves to 1, so the "a" is not lost and the result is "-a-b-".
template <typename Append>
String ReplaceMatches(const std::shared_ptr<const RegexCore>& core, const String& input, int32_t count, Append append) {
    CheckInput(input);
    // Zero replaces nothing; a negative count sets no limit.
    if (count == 0) return input;
    std::u16string out;
    const View v = input.View();
    int32_t copied = 0;
    int32_t start = 0;
    int32_t done = 0;
    Searcher searcher(core, input);
    while (count < 0 || done < count) {
        const auto m = searcher.Find(start);
        if (!m) break;
        const auto [s, e] = m->spans[0];
        out += v.substr(static_cast<std::size_t>(copied), static_cast<std::size_t>(s - copied));
        append(out, m);
        copied = e;
        ++done;
        start = ResumeAt(*m);
    }
    if (done == 0) return input;
    out += v.substr(static_cast<std::size_t>(copied));
    return String(std::move(out));
}

}  // namespace

// ---- Group, Match, collections ------------------------------------------------------------

bool Group::Success() const noexcept {
    // Three cases count as failure: no match data, as in a default Group, a number past the spans,
    // and a group that took no part. Index, Length and Value test this before they touch the
    // spans.
    return data_ && number_ < static_cast<int32_t>(data_->spans.size()) && data_->spans[static_cast<std::size_t>(number_)].first >= 0;
}

int32_t Group::Index() const noexcept { return Success() ? data_->spans[static_cast<std::size_t>(number_)].first : 0; }

int32_t Group::Length() const noexcept {
    if (!Success()) return 0;
    const auto [s, e] = data_->spans[static_cast<std::size_t>(number_)];
    return e - s;
}

String Group::Value() const {
    if (!Success()) return String::Empty();
    return String(data_->input.View().substr(static_cast<std::size_t>(Index()), static_cast<std::size_t>(Length())));
}

String Group::Name() const {
    // A Group without data has no names to look in, so its number is given as text.
    if (data_ && number_ < static_cast<int32_t>(data_->regex->names.size())) return data_->regex->names[static_cast<std::size_t>(number_)];
    return NumberText::ToString(number_);
}

// A failed match still counts one group, which the index operator returns as a failed Group.
int32_t GroupCollection::Count() const noexcept { return data_ ? static_cast<int32_t>(data_->spans.size()) : 1; }

Group GroupCollection::operator[](int32_t number) const {
    // A number out of range gives a failed Group, not an exception.
    if (!data_ || number < 0 || number >= static_cast<int32_t>(data_->spans.size())) return Group();
    return Group(data_, number);
}

Group GroupCollection::operator[](const String& name) const {
    if (!data_ || name.IsNull()) return Group();
    const int32_t number = NumberOf(*data_->regex, name.View());
    return number < 0 ? Group() : Group(data_, number);
}

Match Match::NextMatch() const {
    // A failed match returns itself, so a loop over NextMatch has to end by testing Success.
    if (!Success()) return *this;
    // Each call builds a new matcher from the stored pattern and input, where a MatchCollection
    // keeps one matcher for all its matches.
    const auto next = FindFrom(data_->regex, data_->input, ResumeAt(*data_));
    return next ? Match(next) : Match();
}

String Match::Result(const String& replacement) const {
    if (replacement.IsNull()) throw ArgumentNullException("replacement");
    if (!Success()) throw NotSupportedException("Result cannot be called on a failed Match.");
    std::u16string out;
    AppendReplacement(out, replacement.View(), *data_);
    return String(std::move(out));
}

// Matches are searched for on demand and kept in found, so each is looked for once and in order.
struct MatchCollection::State {
    std::unique_ptr<Searcher> searcher;
    int32_t next = 0;  // where the next search starts; -1 once the search has ended
    std::vector<Engine::Match> found;
};

// Searches on until found reaches index or the input is used up. It is const yet extends the state
// behind state_, and Count, the index operator and iterator comparison all go through it.
bool MatchCollection::Has(int32_t index) const {
    State& s = *state_;
    while (static_cast<int32_t>(s.found.size()) <= index && s.next >= 0) {
        const auto m = s.searcher->Find(s.next);
        if (!m) {
            // The mark is permanent, so later calls do not search past the end again.
            s.next = -1;
            break;
        }
        s.next = ResumeAt(*m);
        s.found.push_back(Engine::Match(m));
    }
    return index < static_cast<int32_t>(s.found.size());
}

int32_t MatchCollection::Count() const {
    // Asks for an index far beyond a real match count, which makes Has run to the last match.
    Has(std::numeric_limits<int32_t>::max() - 1);
    return static_cast<int32_t>(state_->found.size());
}

Match MatchCollection::operator[](int32_t index) const {
    if (index < 0 || !Has(index)) throw ArgumentOutOfRangeException("i");
    return state_->found[static_cast<std::size_t>(index)];
}

bool MatchCollection::Iterator::operator==(const Iterator& other) const {
    // A negative index marks the end without knowing the length, so comparing iterators can run a
    // search. The index is tested first, so owner_ is not touched for such an iterator.
    const bool atEnd = index_ < 0 || !owner_->Has(index_);
    const bool otherAtEnd = other.index_ < 0 || !other.owner_->Has(other.index_);
    if (atEnd || otherAtEnd) return atEnd == otherAtEnd;
    return index_ == other.index_;
}

// ---- Regex --------------------------------------------------------------------------------

Regex::Regex(const String& pattern, RegexOptions options) : core_(Compile(pattern, options)) {}

const String& Regex::Pattern() const noexcept { return core_->pattern; }
RegexOptions Regex::Options() const noexcept { return core_->options; }

bool Regex::IsMatch(const String& input) const { return Match(input).Success(); }

bool Regex::IsMatch(const String& input, int32_t startat) const { return Match(input, startat).Success(); }

Match Regex::Match(const String& input) const {
    CheckInput(input);
    const auto m = FindFrom(core_, input, 0);
    return m ? Engine::Match(m) : Engine::Match();
}

Match Regex::Match(const String& input, int32_t startat) const {
    CheckInput(input);
    CheckStart(input, startat);
    const auto m = FindFrom(core_, input, startat);
    return m ? Engine::Match(m) : Engine::Match();
}

MatchCollection Regex::Matches(const String& input) const { return Matches(input, 0); }

MatchCollection Regex::Matches(const String& input, int32_t startat) const {
    // The arguments are checked at once, but the first search runs when the collection is first
    // asked for something.
    CheckInput(input);
    CheckStart(input, startat);
    auto state = std::make_shared<MatchCollection::State>();
    state->searcher = std::make_unique<Searcher>(core_, input);
    state->next = startat;
    return MatchCollection(std::move(state));
}

String Regex::Replace(const String& input, const String& replacement, int32_t count) const {
    if (replacement.IsNull()) throw ArgumentNullException("replacement");
    const std::u16string rep = replacement.Utf16();
    return ReplaceMatches(core_, input, count, [&rep](std::u16string& out, const std::shared_ptr<const MatchData>& m) {
        AppendReplacement(out, rep, *m);
    });
}

String Regex::Replace(const String& input, const MatchEvaluator& evaluator, int32_t count) const {
    if (!evaluator) throw ArgumentNullException("evaluator");
    return ReplaceMatches(core_, input, count, [&evaluator](std::u16string& out, const std::shared_ptr<const MatchData>& m) {
        // The evaluator's text goes in as it is; $ patterns in it are not expanded.
        out += evaluator(Engine::Match(m)).View();
    });
}

// The pieces are the stretches between matches, with the text of the groups that took part added
// after each: (-) on "a-b" gives "a", "-", "b". A count of 0 sets no limit; otherwise at most
// count - 1 matches are used and the last piece holds the rest.
std::vector<String> Regex::Split(const String& input, int32_t count) const {
    CheckInput(input);
    if (count < 0) throw ArgumentOutOfRangeException("count", "Count cannot be less than -1.");
    const View v = input.View();
    std::vector<String> out;
    int32_t previous = 0;
    int32_t start = 0;
    Searcher searcher(core_, input);
    for (int32_t splits = 0; count == 0 || splits < count - 1; ++splits) {
        const auto m = searcher.Find(start);
        if (!m) break;
        const auto [s, e] = m->spans[0];
        out.emplace_back(v.substr(static_cast<std::size_t>(previous), static_cast<std::size_t>(s - previous)));
        // Tracks the end of the match itself, not start, so the character skipped after an empty
        // match still lands in the next piece.
        previous = e;
        for (std::size_t g = 1; g < m->spans.size(); ++g) {
            const auto [gs, ge] = m->spans[g];
            if (gs >= 0) out.emplace_back(v.substr(static_cast<std::size_t>(gs), static_cast<std::size_t>(ge - gs)));
        }
        start = ResumeAt(*m);
    }
    // Empty just when no match was used, as with a count of 1, so the whole input is the single
    // piece.
    if (out.empty()) return {input};
    out.emplace_back(v.substr(static_cast<std::size_t>(previous)));
    return out;
}

std::vector<String> Regex::GetGroupNames() const { return core_->names; }

// The numbers run from 0 without gaps, since Translate gives named groups the ones right after the
// unnamed.
std::vector<int32_t> Regex::GetGroupNumbers() const {
    std::vector<int32_t> numbers(core_->names.size());
    for (std::size_t k = 0; k < numbers.size(); ++k) numbers[k] = static_cast<int32_t>(k);
    return numbers;
}

int32_t Regex::GroupNumberFromName(const String& name) const {
    if (name.IsNull()) throw ArgumentNullException("name");
    return NumberOf(*core_, name.View());
}

String Regex::GroupNameFromNumber(int32_t number) const {
    // An unknown number gives the empty string, where GroupNumberFromName answers an unknown name
    // with -1.
    if (number < 0 || number >= static_cast<int32_t>(core_->names.size())) return String::Empty();
    return core_->names[static_cast<std::size_t>(number)];
}

// The static forms check the input before they compile, so a null input is reported even when the
// pattern is invalid too. The pattern is compiled anew on each call.
bool Regex::IsMatch(const String& input, const String& pattern, RegexOptions options) {
    CheckInput(input);
    return Regex(pattern, options).IsMatch(input);
}

Match Regex::Match(const String& input, const String& pattern, RegexOptions options) {
    CheckInput(input);
    return Regex(pattern, options).Match(input);
}

MatchCollection Regex::Matches(const String& input, const String& pattern, RegexOptions options) {
    CheckInput(input);
    // The temporary Regex is gone on return, but the collection's Searcher shares its core, so
    // later matches can still be found.
    return Regex(pattern, options).Matches(input);
}

String Regex::Replace(const String& input, const String& pattern, const String& replacement, RegexOptions options) {
    CheckInput(input);
    return Regex(pattern, options).Replace(input, replacement);
}

String Regex::Replace(const String& input, const String& pattern, const MatchEvaluator& evaluator, RegexOptions options) {
    CheckInput(input);
    return Regex(pattern, options).Replace(input, evaluator);
}

std::vector<String> Regex::Split(const String& input, const String& pattern, RegexOptions options) {
    CheckInput(input);
    return Regex(pattern, options).Split(input);
}

String Regex::Escape(const String& str) {
    if (str.IsNull()) throw ArgumentNullException("str");
    std::u16string out;
    for (const char16_t c : str.View()) {
        switch (c) {
            // The space and # are in the list because IgnorePatternWhitespace gives them a
            // meaning. A closing ] or } is not escaped.
            case u'\\': case u'*': case u'+': case u'?': case u'|': case u'{': case u'[': case u'(': case u')':
            case u'^': case u'$': case u'.': case u'#': case u' ':
                out.push_back(u'\\');
                out.push_back(c);
                break;
            // Spelled out as an escape so that this whitespace, like the line breaks below, still
            // counts under IgnorePatternWhitespace.
            case u'\t': out += u"\\t"; break;
            case u'\n': out += u"\\n"; break;
            case u'\r': out += u"\\r"; break;
            case u'\f': out += u"\\f"; break;
            default: out.push_back(c); break;
        }
    }
    return String(std::move(out));
}

String Regex::Unescape(const String& str) {
    if (str.IsNull()) throw ArgumentNullException("str");
    const View s = str.View();
    std::u16string out;
    // Reads exactly as many digits as asked for or throws. Four hex digits just fill a char16_t,
    // so the value cannot overflow. The callers then move i to the last digit read.
    auto hex = [&](std::size_t at, std::size_t digits) {
        if (at + digits > s.size()) throw ArgumentException("Insufficient hexadecimal digits.", "str");
        char16_t value = 0;
        for (std::size_t k = 0; k < digits; ++k) {
            const char16_t h = s[at + k];
            int d = -1;
            if (h >= u'0' && h <= u'9') d = h - u'0';
            if (h >= u'a' && h <= u'f') d = h - u'a' + 10;
            if (h >= u'A' && h <= u'F') d = h - u'A' + 10;
            if (d < 0) throw ArgumentException("Insufficient hexadecimal digits.", "str");
            value = static_cast<char16_t>(value * 16 + d);
        }
        return value;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != u'\\') {
            out.push_back(s[i]);
            continue;
        }
        if (++i >= s.size()) throw ArgumentException("Illegal \\ at end of pattern.", "str");
        const char16_t c = s[i];
        switch (c) {
            case u'a': out.push_back(u'\a'); break;
            case u'b': out.push_back(u'\b'); break;
            case u't': out.push_back(u'\t'); break;
            case u'n': out.push_back(u'\n'); break;
            case u'v': out.push_back(u'\v'); break;
            case u'f': out.push_back(u'\f'); break;
            case u'r': out.push_back(u'\r'); break;
            case u'e': out.push_back(u'\x1B'); break;
            case u'x':
                out.push_back(hex(i + 1, 2));
                i += 2;
                break;
            case u'u':
                out.push_back(hex(i + 1, 4));
                i += 4;
                break;
            case u'c': {
                if (i + 1 >= s.size()) throw ArgumentException("Missing control character.", "str");
                const char16_t letter = s[++i];
                if (!((letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z') || (letter >= u'@' && letter <= u'_'))) {
                    throw ArgumentException("Unrecognized control character.", "str");
                }
                // Lower case is lifted to upper case, then 0x40 is taken off: \ca and \cA both
                // give 1, and \c[ gives 27.
                out.push_back(static_cast<char16_t>((letter >= u'a' ? letter - 0x20 : letter) - u'@'));
                break;
            }
            default:
                if (c >= u'0' && c <= u'7') {
                    // Up to three octal digits.
                    char16_t value = 0;
                    std::size_t k = 0;
                    while (k < 3 && i + k < s.size() && s[i + k] >= u'0' && s[i + k] <= u'7') value = static_cast<char16_t>(value * 8 + (s[i + k++] - u'0'));
                    // Three octal digits can reach 511, so just the low eight bits are kept: \101
                    // gives 65 and \777 gives 255.
                    out.push_back(static_cast<char16_t>(value & 0xFF));
                    // i stood on the first digit, so adding k - 1 puts it on the last one, ready
                    // for the loop's ++i.
                    i += k - 1;
                } else if (IsWordChar(c) && c <= 0x7F) {
                    // Reached by ASCII letters without a case above, the digits 8 and 9, and the
                    // underscore.
                    throw ArgumentException(String("Unrecognized escape sequence \\") + String(std::u16string(1, c)) + ".", "str");
                } else {
                    // Punctuation stands for itself, which is what undoes Escape: \. gives a dot
                    // and an escaped space gives a space. Characters above 0x7F pass as well.
                    out.push_back(c);
                }
                break;
        }
    }
    return String(std::move(out));
}

}  // namespace Engine
