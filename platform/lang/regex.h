#pragma once
// Regular expressions with the runtime's dialect and results, over ICU's engine on UTF-16:
// character classes (\d, \w, \p{..}), lookahead and lookbehind (ICU needs lookbehind of bounded
// length), named groups numbered after the unnamed ones, the runtime's replacement syntax
// ($1, ${name}, $0, $&, $`, $', $+, $_, $$) and its Split, which inserts captured groups.
// An invalid pattern is an ArgumentException saying where and why.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

enum class RegexOptions : int32_t {
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,
    ExplicitCapture = 4,
    Compiled = 8,  // accepted; patterns are always prepared once
    Singleline = 16,
    IgnorePatternWhitespace = 32,
    RightToLeft = 64,  // not supported: NotSupportedException
    ECMAScript = 256,  // not supported: NotSupportedException
    CultureInvariant = 512,  // accepted; case folding is culture-independent
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) noexcept {
    return static_cast<RegexOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasOption(RegexOptions options, RegexOptions flag) noexcept {
    return (static_cast<int32_t>(options) & static_cast<int32_t>(flag)) != 0;
}

namespace Detail {
struct RegexCore;
struct MatchData;
}  // namespace Detail

// One group of a match; a group that took no part has Success() false and an empty value.
class Group {
public:
    Group() = default;
    bool Success() const noexcept;
    String Value() const;
    int32_t Index() const noexcept;
    int32_t Length() const noexcept;
    // The group's name; unnamed groups are named by their number ("1").
    String Name() const;
    String ToString() const { return Value(); }

protected:
    friend class GroupCollection;
    Group(std::shared_ptr<const Detail::MatchData> data, int32_t number) : data_(std::move(data)), number_(number) {}
    std::shared_ptr<const Detail::MatchData> data_;
    int32_t number_ = 0;
};

class GroupCollection {
public:
    int32_t Count() const noexcept;
    // By number: out of range gives a failed group, as the runtime does.
    Group operator[](int32_t number) const;
    // By name (or a number written as text); an unknown name gives a failed group.
    Group operator[](const String& name) const;
    Group operator[](const char* name) const { return (*this)[String(name)]; }

private:
    friend class Match;
    explicit GroupCollection(std::shared_ptr<const Detail::MatchData> data) : data_(std::move(data)) {}
    std::shared_ptr<const Detail::MatchData> data_;
};

class Match : public Group {
public:
    // The failed match.
    Match() = default;
    static Match Empty() { return Match(); }
    GroupCollection Groups() const { return GroupCollection(data_); }
    // The next match after this one (an empty match moves on by one character); a failed match
    // gives itself.
    Match NextMatch() const;
    // The replacement pattern applied to this match.
    String Result(const String& replacement) const;

private:
    friend class Regex;
    friend class MatchCollection;
    explicit Match(std::shared_ptr<const Detail::MatchData> data) : Group(std::move(data), 0) {}
};

// All matches of a search, found lazily as they are read; Count() finds them all.
class MatchCollection {
public:
    int32_t Count() const;
    // ArgumentOutOfRangeException past the last match.
    Match operator[](int32_t index) const;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Match;
        using difference_type = std::ptrdiff_t;
        using pointer = const Match*;
        using reference = Match;
        Match operator*() const { return (*owner_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++index_;
            return old;
        }
        bool operator==(const Iterator& other) const;

    private:
        friend class MatchCollection;
        Iterator(const MatchCollection* owner, int32_t index) : owner_(owner), index_(index) {}
        const MatchCollection* owner_;
        int32_t index_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, -1); }

private:
    friend class Regex;
    struct State;
    explicit MatchCollection(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool Has(int32_t index) const;
    std::shared_ptr<State> state_;
};

using MatchEvaluator = std::function<String(const Match&)>;

class Regex {
public:
    // Null pattern is an ArgumentNullException, an invalid one an ArgumentException; undefined
    // option bits are an ArgumentOutOfRangeException.
    explicit Regex(const String& pattern, RegexOptions options = RegexOptions::None);

    const String& Pattern() const noexcept;
    RegexOptions Options() const noexcept;
    String ToString() const { return Pattern(); }

    // A null input is an ArgumentNullException; a start outside 0..length an
    // ArgumentOutOfRangeException.
    bool IsMatch(const String& input) const;
    bool IsMatch(const String& input, int32_t startat) const;
    Engine::Match Match(const String& input) const;
    Engine::Match Match(const String& input, int32_t startat) const;
    MatchCollection Matches(const String& input) const;
    MatchCollection Matches(const String& input, int32_t startat) const;
    // count < 0 replaces every match.
    String Replace(const String& input, const String& replacement, int32_t count = -1) const;
    String Replace(const String& input, const MatchEvaluator& evaluator, int32_t count = -1) const;
    // The pieces between matches with the text of participating groups inserted after each;
    // count > 0 stops after count - 1 splits.
    std::vector<String> Split(const String& input, int32_t count = 0) const;

    // Group names in number order ("0", "1", ..., then the named ones) and numbers.
    std::vector<String> GetGroupNames() const;
    std::vector<int32_t> GetGroupNumbers() const;
    // -1 / empty for unknown.
    int32_t GroupNumberFromName(const String& name) const;
    String GroupNameFromNumber(int32_t number) const;

    static bool IsMatch(const String& input, const String& pattern, RegexOptions options = RegexOptions::None);
    static Engine::Match Match(const String& input, const String& pattern, RegexOptions options = RegexOptions::None);
    static MatchCollection Matches(const String& input, const String& pattern, RegexOptions options = RegexOptions::None);
    static String Replace(const String& input, const String& pattern, const String& replacement,
                          RegexOptions options = RegexOptions::None);
    static String Replace(const String& input, const String& pattern, const MatchEvaluator& evaluator,
                          RegexOptions options = RegexOptions::None);
    static std::vector<String> Split(const String& input, const String& pattern, RegexOptions options = RegexOptions::None);

    // Escapes the metacharacters \ * + ? | { [ ( ) ^ $ . # and white space.
    static String Escape(const String& str);
    // Turns escapes back into characters; an unknown letter escape or a trailing backslash is
    // an ArgumentException.
    static String Unescape(const String& str);

private:
    std::shared_ptr<const Detail::RegexCore> core_;
};

}  // namespace Engine
