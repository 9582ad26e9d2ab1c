#pragma once
// Ready-made validation patterns, compiled once on first use with default options
// (case-sensitive, no multi-line mode). Callers use the expressions directly.
#include "platform/lang/regex.h"

namespace Veko::Util::RegexUtil {

const Engine::Regex& RegexNumber();
// A literal backslash and any one character stand before "xml".
const Engine::Regex& RegexXml();
const Engine::Regex& RegexHtml();
const Engine::Regex& RegexPhoneNumber();
const Engine::Regex& RegexDoubleByte();
const Engine::Regex& RegexSpaceLine();
const Engine::Regex& RegexSpaceAtStartOrEnd();
const Engine::Regex& RegexDate();
const Engine::Regex& RegexMonth();
const Engine::Regex& RegexDay();
const Engine::Regex& RegexID();
const Engine::Regex& RegexPwd();
const Engine::Regex& RegexPwdStrong();
const Engine::Regex& RegexDomainName();
const Engine::Regex& RegexEmail();
const Engine::Regex& RegexUrl();
const Engine::Regex& RegexIpV4();
const Engine::Regex& RegexIpV6();
// The same pattern as RegexIpV6: a plain IPv4 address does not match.
const Engine::Regex& RegexIpV4OrV6();
const Engine::Regex& RegexQQ();
const Engine::Regex& RegexChinese();
const Engine::Regex& RegexTelephone();
const Engine::Regex& RegexPhone();
const Engine::Regex& RegexPostCode();
const Engine::Regex& RegexChineseID();
const Engine::Regex& RegexChineseIDShort();

}  // namespace Veko::Util::RegexUtil
