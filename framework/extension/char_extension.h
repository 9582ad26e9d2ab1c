#pragma once
// Unicode classification and case mapping of one UTF-16 code unit (case under the current
// culture). None of them fails.

namespace Veko::Extension::CharExtension {

bool IsControl(char16_t c) noexcept;
bool IsDigit(char16_t c) noexcept;
bool IsHighSurrogate(char16_t c) noexcept;
bool IsLowSurrogate(char16_t c) noexcept;
bool IsSurrogate(char16_t c) noexcept;
bool IsPunctuation(char16_t c) noexcept;
bool IsLetter(char16_t c) noexcept;
bool IsLetterOrDigit(char16_t c) noexcept;
bool IsSymbol(char16_t c) noexcept;
bool IsSeparator(char16_t c) noexcept;
bool IsLower(char16_t c) noexcept;
bool IsUpper(char16_t c) noexcept;
char16_t ToLower(char16_t c) noexcept;
char16_t ToUpper(char16_t c) noexcept;
bool IsWhiteSpace(char16_t c) noexcept;

}  // namespace Veko::Extension::CharExtension
