/*
 * Works on UTF-16 code units throughout. Both number splitters share SplitParse and differ only in
 * the parser they pass, while the width conversions edit a copy and return it.
 */
#include "framework/runtime/util/str_util.h"

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/number_parse.h"

namespace Veko::Util::StrUtil {

using Engine::String;

namespace {
const std::u16string& Text(const String& s) {
    if (s.IsNull()) throw Engine::NullReferenceException();
    return s.Utf16();
}
template <typename F>
auto SplitParse(const String& str, char16_t split, F parse) {
    const std::u16string& text = Text(str);
    std::vector<decltype(parse(String()))> result;
    size_t start = 0;
    // The text "4,15" gives "4", then start moves to 2 and the rest, "15", ends the loop. Empty
    // text or a trailing separator still yields an empty piece, which goes to the parser.
    while (true) {
        const size_t end = text.find(split, start);
        result.push_back(parse(String(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start))));
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    return result;
}
}  // namespace

// The null test comes first so that Trim is not called on null text.
bool IsValid(const String& str) { return !str.IsNull() && str.Trim().Length() != 0; }

bool Equals(const String& str1, const String& str2) {
    if (str1.IsNull() && str2.IsNull()) return true;
    if (str1.IsNull() || str2.IsNull()) return false;
    return str1.Utf16() == str2.Utf16();
}

std::vector<int32_t> SplitToInt(const String& str, char16_t split) {
    return SplitParse(str, split, [](const String& piece) { return Engine::Int32::Parse(piece); });
}

std::vector<float> SplitToFloat(const String& str, char16_t split) {
    return SplitParse(str, split, [](const String& piece) { return Engine::Single::Parse(piece); });
}

String ArrayToString(const std::vector<rttr::variant>& array, const String& split) {
    std::u16string out;
    for (size_t i = 0; i < array.size(); ++i) {
        // The separator is added before an invalid element too, so positions survive: 1, invalid,
        // 3 joined with a comma gives "1,,3".
        if (i > 0) out += split.Utf16();
        if (array[i].is_valid()) out += Engine::Boxed::ToString(array[i]).Utf16();
    }
    return String(out);
}

String ToSBC(const String& input) {
    std::u16string c = Text(input);
    for (char16_t& ch : c) {
        // The space needs its own case first, since the general shift would turn it into 65280
        // instead of 12288. The letter A goes from 65 to 65313.
        if (ch == 32) ch = 12288;
        else if (ch < 127) ch = static_cast<char16_t>(ch + 65248);
    }
    return String(c);
}

String ToDBC(const String& input) {
    std::u16string c = Text(input);
    for (char16_t& ch : c) {
        // The shifted range comes out as 33 to 126, so 65313 returns to 65, the letter A.
        if (ch == 12288) ch = 32;
        else if (ch > 65280 && ch <= 65374) ch = static_cast<char16_t>(ch - 65248);
    }
    return String(c);
}

}  // namespace Veko::Util::StrUtil
