/*
 * Turns text into other text, bytes, streams or file contents, and forwards path text to the
 * platform's file calls. A null text is a state of its own: some functions pass it through or
 * answer with an empty text, others reject it through one shared guard. Encoding and decoding
 * functions undo each other only when both sides use the same encoding. Nothing is kept between
 * calls except a table and a pattern built on first use and the builder for line reversal, which
 * is shared by all threads and guarded by a lock.
 */
#include "framework/extension/string_transform_extension.h"

#include <array>
#include <bitset>
#include <limits>
#include <string>

#include "platform/lang/base64.h"
#include "platform/lang/char.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/directory.h"
#include "platform/lang/io/file.h"
#include "platform/lang/io/path.h"
#include "platform/lang/regex.h"

namespace Veko::Extension::StringExtension {

using Engine::ArgumentOutOfRangeException;
using Engine::Encoding;
using Engine::EncodingPtr;
using Engine::NullReferenceException;
using Engine::StringComparison;

namespace {

// Hands back the same reference, so the null check can sit inside a larger expression; the result
// lives only as long as the argument.
const String& Target(const String& value) {
    if (value.IsNull()) throw NullReferenceException();
    return value;
}

const Encoding& Use(const EncodingPtr& encoding) {
    if (!encoding) throw NullReferenceException();
    return *encoding;
}

// Unlike in Use, a missing encoding is a choice of UTF-8 here and not an error.
const Encoding& OrUtf8(const EncodingPtr& encoding) { return encoding ? *encoding : *Encoding::UTF8(); }

// Code units that the HTML form always writes as numeric references: controls, the markup
// characters, braces to DEL, Latin-1 and the named entities of HTML 4.
constexpr int32_t HtmlTableEnd = 9831;
struct HtmlRange {
    int32_t first;
    int32_t last;
};
// Both ends are inclusive. The last code listed, 9830, is one below HtmlTableEnd; a range reaching
// further needs a larger HtmlTableEnd, because bitset::set throws std::out_of_range beyond its
// size.
constexpr HtmlRange HtmlEscapes[] = {
    {0, 26},       {28, 31},      {34, 34},      {38, 39},      {60, 60},      {62, 62},      {123, 127},
    {160, 256},    {338, 339},    {352, 353},    {376, 376},    {402, 402},    {710, 710},    {732, 732},
    {913, 929},    {931, 937},    {945, 969},    {977, 978},    {982, 982},    {8194, 8195},  {8201, 8201},
    {8204, 8207},  {8211, 8212},  {8216, 8218},  {8220, 8222},  {8224, 8226},  {8230, 8230},  {8240, 8240},
    {8242, 8243},  {8249, 8250},  {8254, 8254},  {8364, 8364},  {8482, 8482},  {8592, 8596},  {8629, 8629},
    {8704, 8704},  {8706, 8707},  {8709, 8709},  {8711, 8713},  {8715, 8715},  {8719, 8719},  {8721, 8722},
    {8727, 8727},  {8730, 8730},  {8733, 8734},  {8736, 8736},  {8743, 8747},  {8756, 8756},  {8764, 8764},
    {8773, 8773},  {8776, 8776},  {8800, 8801},  {8804, 8805},  {8834, 8836},  {8838, 8839},  {8853, 8853},
    {8855, 8855},  {8869, 8869},  {8901, 8901},  {8968, 8971},  {9674, 9674},  {9824, 9824},  {9827, 9827},
    {9829, 9830},
};

const std::bitset<HtmlTableEnd>& HtmlEscapeSet() {
    // Expanded once, on the first call; other threads arriving meanwhile wait for the static to be
    // built, and afterwards it is only read.
    static const std::bitset<HtmlTableEnd> set = [] {
        std::bitset<HtmlTableEnd> s;
        for (const HtmlRange& r : HtmlEscapes)
            for (int32_t c = r.first; c <= r.last; ++c) s.set(static_cast<std::size_t>(c));
        return s;
    }();
    return set;
}

const Engine::Regex& SpaceOnUpperRegex() {
    // The first branch takes a capital with a lower-case letter after it, which splits
    // "HTMLParser" before the P. The second takes a capital or a whole digit run right after a
    // lower-case letter. Only one of the two groups takes part in a match, so "$1$2" puts back
    // just the matched text.
    static const Engine::Regex regex(String(u"([A-Z])(?=[a-z])|(?<=[a-z])([A-Z]|[0-9]+)"));
    return regex;
}

}  // namespace

String ToUpperFirstLetter(const String& value) {
    if (String::IsNullOrWhiteSpace(value)) return String::Empty();
    std::u16string text = value.Utf16();
    // The blank check has ruled out an empty text, so there is a first code unit to change.
    text[0] = Engine::Char::ToUpper(text[0]);
    return String(std::move(text));
}

String ToTitleCase(const String& value) { return ToTitleCase(value, Engine::CultureInfo::CurrentCulture()); }

String ToTitleCase(const String& value, const Engine::CultureInfo& cultureInfo) {
    return cultureInfo.TextInfo().ToTitleCase(value);
}

// Splits at the last " of " and recurses on the head, so with several of them only the part before
// the first changes: "piece of slice of cake" shrinks to "piece of slice", then "piece", and
// returns "pieces of slice of cake".
String ToPlural(const String& singular) {
    const int32_t index = Target(singular).LastIndexOf(String(u" of "), StringComparison::Ordinal);
    // Index 0 would leave an empty head, so such a text goes on to the ending rules, as does one
    // without " of ".
    if (index > 0) return ToPlural(singular.Substring(0, index)) + singular.Substring(index);
    const auto endsWith = [&](const char16_t* ending) {
        return singular.EndsWith(String(ending), StringComparison::CurrentCulture);
    };
    if (endsWith(u"sh") || endsWith(u"ch") || endsWith(u"us") || endsWith(u"ss")) return singular + String(u"es");
    // The last letter is dropped before the new ending goes on: "city" is "cit" plus "ies", and
    // below "hero" is "her" plus "oes".
    if (endsWith(u"y")) return singular.Remove(singular.Length() - 1) + String(u"ies");
    if (endsWith(u"o")) return singular.Remove(singular.Length() - 1) + String(u"oes");
    return singular + String(u"s");
}

// A leading capital matches too, so "HelloWorld" is " Hello World" at first; TrimStart takes that
// space off, along with white space the text itself began with.
String SpaceOnUpper(const String& value) { return SpaceOnUpperRegex().Replace(value, String(u" $1$2")).TrimStart(); }

// A negative count is reported before a null value, and a null value is an error even for a count
// of zero.
String Repeat(const String& value, int32_t repeatCount) {
    if (repeatCount < 0) throw ArgumentOutOfRangeException(String(u"repeatCount"));
    const int32_t length = Target(value).Length();
    if (repeatCount == 0 || length == 0) return String::Empty();
    if (length == 1) return String(repeatCount, value[0]);
    // Widened before multiplying: 100000 copies of 30000 units make 3000000000, above the int32
    // limit of 2147483647, and so end in the exception.
    const int64_t total = int64_t{repeatCount} * length;
    // The product must fit a text's length; wrapping would size the builder wrongly.
    if (total > std::numeric_limits<int32_t>::max())
        throw ArgumentOutOfRangeException(String(u"repeatCount"), String(u"The repeated text is too long."));
    Engine::StringBuilder builder(static_cast<int32_t>(total));
    for (int32_t i = 0; i < repeatCount; ++i) builder.Append(value);
    return builder.ToString();
}

// The predicate receives the search text and runs once per element, even when nothing matches. It
// is checked inside the loop, so with an empty oldValues the value comes back untouched, null or
// not, and the predicate may be missing.
String ReplaceAll(const String& value, const std::vector<String>& oldValues,
                  const std::function<String(const String&)>& replacePredicate) {
    String result = value;
    for (const String& oldValue : oldValues) {
        if (!replacePredicate) throw NullReferenceException();
        result = Target(result).Replace(oldValue, replacePredicate(oldValue));
    }
    return result;
}

String ReplaceAll(const String& value, const std::vector<String>& oldValues, const String& newValue) {
    String result = value;
    for (const String& oldValue : oldValues) result = Target(result).Replace(oldValue, newValue);
    return result;
}

// Each pair works on the result of the pairs before it: "ab" with {a, b} and {b, c} becomes "bb",
// then "cc". Lengths are compared during the walk, so a null element met on the way is reported
// ahead of a length mismatch.
String ReplaceAll(const String& value, const std::vector<String>& oldValues, const std::vector<String>& newValues) {
    String result = value;
    std::size_t next = 0;
    for (const String& oldValue : oldValues) {
        if (next == newValues.size())
            throw ArgumentOutOfRangeException(String(u"newValues"),
                                              String(u"newValues sequence is shorter than oldValues sequence"));
        const String& newValue = newValues[next++];
        if (newValue.IsNull()) throw Engine::InvalidOperationException();
        result = Target(result).Replace(oldValue, newValue);
    }
    // Here next equals the number of oldValues, so a difference means that newValues has elements
    // left over.
    if (next != newValues.size())
        throw ArgumentOutOfRangeException(String(u"newValues"),
                                          String(u"newValues sequence is longer than oldValues sequence"));
    return result;
}

String Reverse(const String& value) {
    if (value.IsNull() || value.Length() <= 1) return value;
    return String(std::u16string(value.View().rbegin(), value.View().rend()));
}

// The lines "a" and "b" come back as "b" and "a", each with a line feed, so the result ends in one
// even if the input did not. A carriage return stays at the end of its own line.
String ReverseLine(const String& value) {
    std::scoped_lock lock(StringBuilderLock);
    // An exception in an earlier call can skip the closing Clear, so the builder is emptied before
    // use as well.
    StringBuilder.Clear();
    const std::vector<String> lines = Target(value).Split(u'\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) StringBuilder.Append(*line).Append(u'\n');
    String text = StringBuilder.ToString();
    // Leave nothing of the caller's text behind in the shared builder.
    StringBuilder.Clear();
    return text;
}

// The range test must come first: bitset::test throws beyond the table, and an exception leaving a
// noexcept function ends the program.
bool Detail::IsHtmlEscaped(char16_t c) noexcept { return c < HtmlTableEnd && HtmlEscapeSet().test(c); }

String ToHtmlSafe(const String& value) { return ToHtmlSafe(value, false, false); }

String ToHtmlSafe(const String& value, bool all) { return ToHtmlSafe(value, all, false); }

String ToHtmlSafe(const String& value, bool all, bool replace) {
    if (String::IsNullOrWhiteSpace(value)) return String::Empty();
    std::u16string out;
    out.reserve(value.View().size());
    for (const char16_t c : value.View()) {
        if (all || Detail::IsHtmlEscaped(c)) {
            out += u"&#";
            for (const char digit : std::to_string(static_cast<int32_t>(c))) out += static_cast<char16_t>(digit);
            out += u';';
        } else {
            out += c;
        }
    }
    String result(std::move(out));
    // Spaces are replaced last so that the ampersand of "&nbsp;" is not escaped itself: "a & b"
    // gives "a&nbsp;&#38;&nbsp;b". With `all` each space has already become "&#32;", and `replace`
    // finds nothing to change.
    return replace ? result.Replace(String(u" "), String(u"&nbsp;")) : result;
}

std::vector<uint8_t> GetBytes(const String& value) { return Encoding::Default()->GetBytes(value); }

std::vector<uint8_t> GetBytes(const String& value, const EncodingPtr& encoding) { return Use(encoding).GetBytes(value); }

String Encode(const String& value, const EncodingPtr& oldEncode, const EncodingPtr& newEncode) {
    // Both encodings are checked before any conversion starts.
    const Encoding& from = Use(oldEncode);
    const Encoding& to = Use(newEncode);
    return to.GetString(Encoding::Convert(from, to, from.GetBytes(value)));
}

String EncodeBase64(const String& value, const EncodingPtr& encoding) {
    return Engine::Base64::Encode(OrUtf8(encoding).GetBytes(value));
}

String DecodeBase64(const String& value, const EncodingPtr& encoding) {
    return OrUtf8(encoding).GetString(Engine::Base64::Decode(value));
}

std::shared_ptr<Engine::MemoryStream> ToStream(const String& value, const EncodingPtr& encoding) {
    return std::make_shared<Engine::MemoryStream>(OrUtf8(encoding).GetBytes(value));
}

String Compress(const String& value) {
    const std::vector<uint8_t> bytes = Encoding::Default()->GetBytes(value);
    auto buffer = std::make_shared<Engine::MemoryStream>();
    {
        Engine::GZipStream gzip(buffer, Engine::CompressionMode::Compress, true);
        gzip.Write(bytes);
        // Must come before the buffer is read: gzip writes its last block and checksum trailer
        // when the stream is finished, and without them the data is cut short.
        gzip.Dispose();
    }
    return Engine::Base64::Encode(buffer->ToArray());
}

String Decompress(const String& value) {
    auto source = std::make_shared<Engine::MemoryStream>(Engine::Base64::Decode(value), false);
    Engine::GZipStream gzip(source, Engine::CompressionMode::Decompress);
    std::vector<uint8_t> collected;
    std::array<uint8_t, 4096> chunk{};
    // A read may fill only part of the chunk, so just the first `read` bytes are taken; zero marks
    // the end, a short read does not.
    for (int32_t read; (read = gzip.Read(chunk)) > 0;) collected.insert(collected.end(), chunk.begin(), chunk.begin() + read);
    gzip.Dispose();
    // Decoded in one go after the last chunk, since a multi-byte character may straddle two
    // chunks. The encoding must match the one in Compress.
    return Encoding::Default()->GetString(collected);
}

bool ExistDirectory(const String& directoryPath) { return Engine::Directory::Exists(directoryPath); }

String CreateDirectory(const String& directoryPath) {
    if (!Engine::Directory::Exists(directoryPath)) Engine::Directory::CreateDirectory(directoryPath);
    return directoryPath;
}

// A missing directory is passed over without an error, and the path comes back for chaining.
String DeleteDirectory(const String& directoryPath) {
    if (Engine::Directory::Exists(directoryPath)) Engine::Directory::Delete(directoryPath);
    return directoryPath;
}

bool ExistFile(const String& filePath) { return Engine::File::Exists(filePath); }

String DeleteFile(const String& filePath) {
    if (Engine::File::Exists(filePath)) Engine::File::Delete(filePath);
    return filePath;
}

String WriteAllText(const String& text, const String& saveFilePath) {
    Engine::File::WriteAllText(saveFilePath, text, Encoding::Default());
    return text;
}

String ReadAllText(const String& filePath) { return Engine::File::ReadAllText(filePath); }

std::vector<uint8_t> ReadAllBytes(const String& filePath) { return Engine::File::ReadAllBytes(filePath); }

std::vector<String> ReadAllLines(const String& filePath) { return Engine::File::ReadAllLines(filePath); }

String CombinePath(const String& path, const String& nextPath) { return Engine::Path::Combine(path, nextPath); }

// Folds from the left, feeding each result into the next CombinePath; an empty list gives back the
// first path unchanged.
String CombinePaths(const String& path, const std::vector<String>& paths) {
    String result = path;
    for (const String& next : paths) result = CombinePath(result, next);
    return result;
}

}  // namespace Veko::Extension::StringExtension
