/*
 * Runs text through UTF-8 and Base64 in both directions, refusing null before the text is viewed.
 */
#include "framework/data/security/base64_util.h"

#include <string>

#include "framework/data/security/detail/crypto_bytes.h"
#include "platform/lang/base64.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {

Engine::String Base64Util::Encode(const Engine::String& str) {
    if (str.IsNull()) throw Engine::ArgumentNullException("str");
    // The count is in UTF-16 units, before the UTF-8 step: "abcde" becomes "abcde===", while
    // "abcd" gains nothing.
    std::u16string padded(str.View());
    while (padded.size() % 4 != 0) padded.push_back(u'=');
    return Engine::Base64::Encode(Detail::Utf8Bytes(Engine::String(std::move(padded)), "str"));
}

Engine::String Base64Util::Decode(const Engine::String& str) {
    return Detail::Utf8Text(Engine::Base64::Decode(str));
}

}  // namespace Veko::Data::Security
