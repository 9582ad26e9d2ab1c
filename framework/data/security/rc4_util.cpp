/*
 * XORs text with a byte stream drawn from a 256-entry table that the key shuffles first and each
 * character stirs further. The table is rebuilt for each call, so equal input and key give equal
 * output.
 */
#include "framework/data/security/rc4_util.h"

#include <array>
#include <string>
#include <utility>

#include "framework/data/security/key_assets.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {

Engine::String RC4Util::RC4Encode(const Engine::String& input, const Engine::String& key) {
    if (input.IsNull()) throw Engine::ArgumentNullException("input");
    if (key.IsNull()) throw Engine::ArgumentNullException("key");
    const std::u16string_view k = key.View();
    if (k.empty()) throw Engine::ArgumentException(Engine::String("The key must not be empty."), Engine::String("key"));

    std::array<uint8_t, 256> s;
    for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        // The key repeats until all 256 entries are visited, and the cast wraps the sum modulo
        // 256.
        j = static_cast<uint8_t>((k[i % k.size()] & 0xFF) + j + s[i]);
        std::swap(s[i], s[j]);
    }
    const std::u16string_view in = input.View();
    std::u16string out(in.size(), u'\0');
    for (size_t n = 0; n < in.size(); ++n) {
        // Wraps as well: character 256 uses index 0 again.
        const uint8_t i = static_cast<uint8_t>(n);
        j = static_cast<uint8_t>(j + s[i]);
        std::swap(s[i], s[j]);
        const uint8_t stream = s[static_cast<uint8_t>(s[i] + s[j])];
        // A unit below 0x100 that equals the stream byte becomes U+0000, so the result must be
        // handled by length.
        out[n] = static_cast<char16_t>(in[n] ^ stream);
    }
    return Engine::String(std::move(out));
}

Engine::String RC4Util::Encrypt(const Engine::String& str) { return RC4Encode(str, RC4Key::DefaultKey()); }
Engine::String RC4Util::Decrypt(const Engine::String& str) { return RC4Encode(str, RC4Key::DefaultKey()); }

}  // namespace Veko::Data::Security
