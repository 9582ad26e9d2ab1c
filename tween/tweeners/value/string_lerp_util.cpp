/*
 * Cuts a string to a fraction of its visible length, for revealing text gradually. GetLength
 * supplies the number of visible characters, Lerp scales it by the fraction, then copies that many
 * while passing rich-text tags through whole and closing those still open at the cut. Lengths are
 * in UTF-16 code units. LerpBuilder and OpenedTags are shared working storage that Lerp clears
 * before using, so calls must not overlap on the same storage.
 */
#include "tween/tweeners/value/string_lerp_util.h"

#include <string_view>

#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"

namespace Veko::Mirel::StringLerpUtil {

namespace {

using View = std::u16string_view;
constexpr std::size_t None = View::npos;

// Only null is rejected; an empty string passes and has length 0.
void RequireText(const Engine::String& value) {
    if (value.IsNull()) throw Engine::ArgumentNullException("value");
}

// The '>' that closes a tag opened by the '<' at `open`: the first '>' after it, with no line
// break in between; None when there is none.
std::size_t TagEnd(View text, std::size_t open) {
    for (std::size_t j = open + 1; j < text.size(); ++j) {
        if (text[j] == u'>') return j;
        if (text[j] == u'\n') return None;
    }
    return None;
}

// The first closing tag ("</" ... '>' on one line) at or after `from`: its start and length.
bool NextClosingTag(View text, std::size_t from, std::size_t& start, std::size_t& length) {
    // An unfinished "</" is skipped and the search resumes one character further on.
    for (std::size_t at = text.find(u"</", from); at != None; at = text.find(u"</", at + 1)) {
        const std::size_t end = TagEnd(text, at + 1);
        if (end == None) continue;
        start = at;
        // Both ends are included: "</b>" starting at 5 ends at 8 and has length 4.
        length = end - at + 1;
        return true;
    }
    return false;
}

}  // namespace

// With rich text on, "<b>Hi</b>" counts as 2: the count returns to 0 at the first '>', reaches 5
// just before the last one, and drops to 5 - 8 + 5 = 2.
int32_t GetLength(const Engine::String& value, bool richTextEnabled) {
    RequireText(value);
    const View text = value.View();
    if (!richTextEnabled) return static_cast<int32_t>(text.size());
    int32_t count = 0;
    int32_t lastOpen = 0;
    int32_t lastClose = 0;
    bool openSeen = false;
    bool closeSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'<') {
            lastOpen = static_cast<int32_t>(i);
            openSeen = true;
        } else if (text[i] == u'>') {
            lastClose = static_cast<int32_t>(i);
            closeSeen = true;
        }
        if (openSeen && closeSeen) {
            openSeen = closeSeen = false;
            // The characters from '<' up to the one before '>' have already been counted, so their
            // number is taken off again; the '>' itself is never added.
            count = count - lastClose + lastOpen;
        } else {
            count += 1;
        }
    }
    return count;
}

// For "<b>Hi</b>" at 0.5, one visible character is due: the opening tag is copied and moves the
// end from 1 to 4, 'H' follows, and the closing tag found after the cut completes "<b>H</b>".
Engine::String Lerp(const Engine::String& value, float delta, bool richTextEnabled) {
    RequireText(value);
    LerpBuilder.Clear();
    const View text = value.View();
    const auto length = static_cast<int64_t>(text.size());
    const float visible = static_cast<float>(GetLength(value, richTextEnabled)) * delta;
    int64_t count = Engine::Math::SaturatingToInt64(static_cast<double>(visible));
    // A fraction below 0 gives no visible text and one above 1 cannot ask for more than the whole
    // string.
    if (count < 0) count = 0;
    if (count > length) count = length;
    if (!richTextEnabled) return value.Substring(0, static_cast<int32_t>(count));

    OpenedTags.clear();
    std::size_t i = 0;
    std::size_t end = static_cast<std::size_t>(count);
    std::size_t consumed = 0;
    // The second bound matters because each copied tag pushes the end further out, possibly beyond
    // the text.
    while (i < end && i < text.size()) {
        const std::size_t close = text[i] == u'<' ? TagEnd(text, i) : None;
        if (close != None) {
            const char16_t next = text[i + 1];
            if (next != u'/') {
                // A tag is remembered by its first letter; the "<#" colour shorthand is stored as
                // 'c' so that "</color>" matches it.
                OpenedTags.push_back(next == u'#' ? u'c' : next);
            } else if (!OpenedTags.empty()) {
                // Tags are taken to be nested, so a closing tag removes the most recently opened
                // entry.
                OpenedTags.pop_back();
            }
            const std::size_t k = close - i;
            LerpBuilder.Append(value, static_cast<int32_t>(i), static_cast<int32_t>(k + 1));
            i += k;
            // Extending the end by the tag's full length keeps tags from using up the visible
            // characters.
            end += k + 1;
            consumed += k + 1;
        } else if (i >= consumed) {
            LerpBuilder.Append(text[i]);
        }
        ++i;
    }

    // Close what is still open with the matching closing tags found after the cut.
    while (!OpenedTags.empty() && i + 1 < text.size()) {
        std::size_t start = 0;
        std::size_t tagLength = 0;
        // When no closing tag remains in the source, tags still open are left unclosed.
        if (!NextClosingTag(text, i, start, tagLength)) break;
        // The letter after "</" must match the innermost open tag, so closing tags are added from
        // the inside out.
        if (text[start + 2] == OpenedTags.back()) {
            LerpBuilder.Append(value, static_cast<int32_t>(start), static_cast<int32_t>(tagLength));
            OpenedTags.pop_back();
        }
        i += tagLength;
    }
    return LerpBuilder.ToString();
}

}  // namespace Veko::Mirel::StringLerpUtil
