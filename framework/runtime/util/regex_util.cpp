/*
 * Defines one accessor per pattern, each holding its own compiled expression and handing out a
 * constant reference to it. The accessors share no state and can be called in any order.
 */
#include "framework/runtime/util/regex_util.h"

namespace Veko::Util::RegexUtil {

using Engine::Regex;

// The static local delays compilation until an accessor is first called, and the language
// guarantees a single initialisation even when threads arrive together. Callers may keep the
// reference, as the object lasts until program exit.
#define VEKO_REGEX(name, pattern)         \
    const Regex& name() {                 \
        static const Regex regex(pattern); \
        return regex;                     \
    }

// Patterns are raw strings, so backslashes reach the regex engine unchanged. Without ^ and $, as
// here, a search also succeeds inside longer text: "ab12" contains a match. Patterns with both
// anchors test the whole text.
VEKO_REGEX(RegexNumber, R"(\d+)")
VEKO_REGEX(RegexXml, R"(^([a-zA-Z]+-?)+[a-zA-Z0-9]+\\.[x|X][m|M][l|L]$)")
VEKO_REGEX(RegexHtml, R"(<(\S*?)[^>]*>.*?</\1>|<.*? /> )")
VEKO_REGEX(RegexPhoneNumber, R"(^[1][3,4,5,7,8][0-9]{9}$)")
VEKO_REGEX(RegexDoubleByte, R"([^\x00-\xff])")
VEKO_REGEX(RegexSpaceLine, R"(\n\s*\r)")
VEKO_REGEX(RegexSpaceAtStartOrEnd, R"(^\s*|\s*$)")
VEKO_REGEX(RegexDate, R"(^\d{4}-\d{1,2}-\d{1,2})")
VEKO_REGEX(RegexMonth, R"(^(0?[1-9]|1[0-2])$)")
VEKO_REGEX(RegexDay, R"(^((0?[1-9])|((1|2)[0-9])|30|31)$)")
VEKO_REGEX(RegexID, R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)")
VEKO_REGEX(RegexPwd, R"(^[a-zA-Z]\w{5,17}$)")
VEKO_REGEX(RegexPwdStrong, R"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z]).{8,18}$)")
VEKO_REGEX(RegexDomainName, R"([a-zA-Z0-9][-a-zA-Z0-9]{0,62}(/.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+/.?)")
VEKO_REGEX(RegexEmail, R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)")
VEKO_REGEX(RegexUrl, R"([a-zA-z]+://[^\s]*)")
VEKO_REGEX(RegexIpV4, R"(^((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?)$)")
VEKO_REGEX(RegexIpV6, R"(^([\da-fA-F]{1,4}:){6}((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))")
VEKO_REGEX(RegexIpV4OrV6, R"(^([\da-fA-F]{1,4}:){6}((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))")
VEKO_REGEX(RegexQQ, R"([1-9][0-9]{4,})")
VEKO_REGEX(RegexChinese, R"(^[\u4e00-\u9fa5]$)")
VEKO_REGEX(RegexTelephone, R"(^(13[0-9]|14[5|7]|15[0|1|2|3|5|6|7|8|9]|18[0|1|2|3|5|6|7|8|9])\d{8}$)")
VEKO_REGEX(RegexPhone, R"(\d{3}-\d{8}|\d{4}-\d{7})")
VEKO_REGEX(RegexPostCode, R"([1-9]\d{5}(?!\d))")
VEKO_REGEX(RegexChineseID, R"(\d{15}|\d{18})")
VEKO_REGEX(RegexChineseIDShort, R"(^([0-9]){7,18}(x|X)?$)")

#undef VEKO_REGEX

}  // namespace Veko::Util::RegexUtil
