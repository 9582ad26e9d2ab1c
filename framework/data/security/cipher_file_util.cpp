/*
 * Moves whole files through a cipher in one call: a write encrypts first and hands the result to
 * File, a read loads the full content and then decrypts it. FileOps holds the four paths once, and
 * the AES and DES classes choose the cipher by template argument. No key or content is kept
 * between calls, so a read needs the same cipher, key and IV as the write, and the same text or
 * byte form.
 */
#include "framework/data/security/cipher_file_util.h"

#include "framework/data/security/aes_util.h"
#include "framework/data/security/des_util.h"
#include "platform/lang/io/file.h"

namespace Veko::Data::Security {
namespace {

using Engine::File;
using Engine::String;

// Both ciphers share the file handling; only the cipher class differs.
template <typename Cipher>
struct FileOps {
    static String ReadText(const String& path, const String& key, const String& iv) {
        return Cipher::Decrypt(File::ReadAllText(path), key, iv);
    }
    static void WriteText(const String& path, const String& text, const String& key, const String& iv) {
        // Encryption finishes before File is called, so an exception over a bad key leaves an
        // existing file as it was.
        File::WriteAllText(path, Cipher::Encrypt(text, key, iv));
    }
    static std::vector<uint8_t> ReadBytes(const String& path, const String& key, const String& iv) {
        // The span picks the byte overload of Decrypt. It views a temporary vector that lives only
        // until this statement ends, so the result must own its bytes, as the returned vector
        // does.
        return Cipher::Decrypt(std::span<const uint8_t>(File::ReadAllBytes(path)), key, iv);
    }
    static void WriteBytes(const String& path, std::span<const uint8_t> bytes, const String& key, const String& iv) {
        File::WriteAllBytes(path, Cipher::Encrypt(bytes, key, iv));
    }
};

}  // namespace

String AESFileUtil::ReadAllText(const String& path, const String& key, const String& iv) {
    return FileOps<AESUtil>::ReadText(path, key, iv);
}
void AESFileUtil::WriteAllText(const String& path, const String& text, const String& key, const String& iv) {
    FileOps<AESUtil>::WriteText(path, text, key, iv);
}
std::vector<uint8_t> AESFileUtil::ReadAllBytes(const String& path, const String& key, const String& iv) {
    return FileOps<AESUtil>::ReadBytes(path, key, iv);
}
void AESFileUtil::WriteAllBytes(const String& path, std::span<const uint8_t> bytes, const String& key, const String& iv) {
    FileOps<AESUtil>::WriteBytes(path, bytes, key, iv);
}

String DESFileUtil::ReadAllText(const String& path, const String& key, const String& iv) {
    return FileOps<DESUtil>::ReadText(path, key, iv);
}
void DESFileUtil::WriteAllText(const String& path, const String& text, const String& key, const String& iv) {
    FileOps<DESUtil>::WriteText(path, text, key, iv);
}
std::vector<uint8_t> DESFileUtil::ReadAllBytes(const String& path, const String& key, const String& iv) {
    return FileOps<DESUtil>::ReadBytes(path, key, iv);
}
void DESFileUtil::WriteAllBytes(const String& path, std::span<const uint8_t> bytes, const String& key, const String& iv) {
    FileOps<DESUtil>::WriteBytes(path, bytes, key, iv);
}

}  // namespace Veko::Data::Security
