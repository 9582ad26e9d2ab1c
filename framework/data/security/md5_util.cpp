/*
 * Hashes bytes, text or a file stream with MD5 and renders the digest as hex, from which the short
 * form is then cut.
 */
#include "framework/data/security/md5_util.h"

#include <cstdlib>
#include <string>

#include "framework/data/security/detail/crypto_bytes.h"
#include "platform/lang/base64.h"
#include "platform/lang/hash_algorithm.h"
#include "platform/lang/io/file_stream.h"

namespace Veko::Data::Security {

Engine::String MD5Util::GetMd5(std::span<const uint8_t> bytes) {
    return Engine::Hex::ToString(Engine::MD5::HashData(bytes), false);
}

Engine::String MD5Util::GetMd5(const Engine::String& str) { return GetMd5(Detail::Utf8Bytes(str, "str")); }

Engine::String MD5Util::GetMd5FormFile(const Engine::String& filePath) {
    Engine::FileStream file(filePath, Engine::FileMode::Open, Engine::FileAccess::Read);
    const auto hash = Engine::MD5().ComputeHash(file);
    file.Dispose();
    return Engine::Hex::ToString(hash, false);
}

Engine::String MD5Util::GetShortMd5(const Engine::String& str) {
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuv";
    const std::string hex = GetMd5(str).ToUtf8();
    // The first eight hex digits are read as a signed number: "ffffffff" becomes -1, its absolute
    // value is 1, and the result is "000001". Different digests can therefore share a short form.
    const auto head = static_cast<int32_t>(static_cast<uint32_t>(std::stoul(hex.substr(0, 8), nullptr, 16)));
    // Widened first: the absolute value of the smallest 32-bit number does not fit in 32 bits.
    const auto bits = static_cast<uint32_t>(std::llabs(static_cast<int64_t>(head)) & 0x3FFFFFFF);
    std::string out(6, '0');
    // The 30 kept bits form six groups of five, highest first, with shifts of 25, 20, 15, 10, 5
    // and 0.
    for (int g = 0; g < 6; ++g) out[g] = digits[(bits >> (25 - 5 * g)) & 0x1F];
    return Engine::String(out);
}

}  // namespace Veko::Data::Security
