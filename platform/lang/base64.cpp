/*
 * Converts bytes to Base64 or hexadecimal text and back. Both Base64 decoders share DecodeInto,
 * which hands back a fault as a message instead of throwing, so Decode can raise it and TryDecode
 * can answer false. The hexadecimal pair stands apart from this and checks its digits while
 * converting.
 */
#include "platform/lang/base64.h"

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* kBadCharacter =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
    "characters, or an illegal character among the padding characters.";
constexpr const char* kBadLength = "Invalid length for a Base-64 char array or string.";

int DigitValue(char16_t c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBase64Space(char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// nullptr on success, else the message of the fault.
const char* DecodeInto(std::u16string_view text, std::vector<uint8_t>& out) {
    std::u16string_view::size_type significant = 0;
    int padding = 0;
    // First pass: checks the whole text before out is touched. Digits and '=' both count as
    // significant, so "QQ==" counts as 4 and passes the length test.
    for (char16_t c : text) {
        if (IsBase64Space(c)) continue;
        if (c == '=') {
            ++padding;
        } else if (padding > 0 || DigitValue(c) < 0) {
            return kBadCharacter;  // a digit after padding, or outside the alphabet
        }
        ++significant;
    }
    if (significant % 4 != 0) return kBadLength;
    if (padding > 2) return kBadCharacter;
    out.clear();
    out.reserve(significant / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    for (char16_t c : text) {
        if (IsBase64Space(c) || c == '=') continue;
        // acc is not cleared between bytes; old bits move up and the cast to uint8_t cuts them
        // off. For "TWE=", 19 and 22 give 1238 with 12 bits, so 1238 >> 4 yields 77 and 4 bits
        // stay. The 4 makes 79236 with 10 bits, and >> 2 leaves 97 in the low byte. The last 2
        // bits are dropped.
        acc = (acc << 6) | static_cast<uint32_t>(DigitValue(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    return nullptr;
}

int HexValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

String Base64::Encode(std::span<const uint8_t> bytes) {
    std::u16string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes remain, and the absent ones count as zero bits. The single byte 0x4D
        // gives the digits 19 and 16, hence "TQ==".
        const uint32_t v = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0u);
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return String(std::move(out));
}

std::vector<uint8_t> Base64::Decode(const String& text) {
    if (text.IsNull()) throw ArgumentNullException("s");
    std::vector<uint8_t> out;
    if (const char* fault = DecodeInto(text.View(), out)) throw FormatException(fault);
    return out;
}

bool Base64::TryDecode(const String& text, std::vector<uint8_t>& bytes) {
    if (text.IsNull()) return false;
    std::vector<uint8_t> out;
    if (DecodeInto(text.View(), out)) return false;
    // Assigned on success alone, so the caller's bytes keep their contents when the text is
    // malformed.
    bytes = std::move(out);
    return true;
}

String Hex::ToString(std::span<const uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return String(std::move(out));
}

std::vector<uint8_t> Hex::Parse(const String& text) {
    if (text.IsNull()) throw ArgumentNullException("s");
    const std::u16string_view s = text.View();
    if (s.size() % 2 != 0) throw FormatException("The input is not a valid hex string as its length is not a multiple of 2.");
    std::vector<uint8_t> out(s.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = HexValue(s[2 * i]);
        const int lo = HexValue(s[2 * i + 1]);
        // HexValue marks a non-digit with -1, which has to be caught before the two halves are
        // joined.
        if (hi < 0 || lo < 0)
            throw FormatException("The input is not a valid hex string as it contains a non-hex character.");
        out[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return out;
}

}  // namespace Engine
