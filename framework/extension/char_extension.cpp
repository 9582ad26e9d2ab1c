/*
 * Passes one code unit at a time to the platform's character class and returns its answer
 * unchanged, with no state of its own.
 */
#include "framework/extension/char_extension.h"

#include "platform/lang/char.h"

namespace Veko::Extension::CharExtension {

bool IsControl(char16_t c) noexcept { return Engine::Char::IsControl(c); }
bool IsDigit(char16_t c) noexcept { return Engine::Char::IsDigit(c); }
// A character above U+FFFF arrives as two units, high then low: U+1F600 is D83D, DE00. These tests
// see one half at a time and cannot tell whether its partner follows.
bool IsHighSurrogate(char16_t c) noexcept { return Engine::Char::IsHighSurrogate(c); }
bool IsLowSurrogate(char16_t c) noexcept { return Engine::Char::IsLowSurrogate(c); }
bool IsSurrogate(char16_t c) noexcept { return Engine::Char::IsSurrogate(c); }
bool IsPunctuation(char16_t c) noexcept { return Engine::Char::IsPunctuation(c); }
bool IsLetter(char16_t c) noexcept { return Engine::Char::IsLetter(c); }
bool IsLetterOrDigit(char16_t c) noexcept { return Engine::Char::IsLetterOrDigit(c); }
bool IsSymbol(char16_t c) noexcept { return Engine::Char::IsSymbol(c); }
bool IsSeparator(char16_t c) noexcept { return Engine::Char::IsSeparator(c); }
bool IsLower(char16_t c) noexcept { return Engine::Char::IsLower(c); }
bool IsUpper(char16_t c) noexcept { return Engine::Char::IsUpper(c); }
// One unit goes in and one comes out, so a mapping that needs more units, such as ß to SS, cannot
// be expressed.
char16_t ToLower(char16_t c) noexcept { return Engine::Char::ToLower(c); }
char16_t ToUpper(char16_t c) noexcept { return Engine::Char::ToUpper(c); }
bool IsWhiteSpace(char16_t c) noexcept { return Engine::Char::IsWhiteSpace(c); }

}  // namespace Veko::Extension::CharExtension
