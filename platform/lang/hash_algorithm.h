#pragma once
// Message digests over OpenSSL: whole arrays, streams, or block by block.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class Stream;

class HashAlgorithm {
public:
    HashAlgorithm(const HashAlgorithm&) = delete;
    HashAlgorithm& operator=(const HashAlgorithm&) = delete;
    virtual ~HashAlgorithm();

    // By the runtime's standard names, ignoring case: "MD5", "SHA1"/"SHA-1"/"SHA", "SHA256"/"SHA-256",
    // "SHA384"/"SHA-384", "SHA512"/"SHA-512".
    // Null for an unknown name; ArgumentNullException for a null one.
    static std::shared_ptr<HashAlgorithm> Create(const String& hashName);

    std::vector<uint8_t> ComputeHash(std::span<const uint8_t> buffer);
    // ArgumentOutOfRangeException / ArgumentException when the range leaves the array.
    std::vector<uint8_t> ComputeHash(std::span<const uint8_t> buffer, int32_t offset, int32_t count);
    // Reads the stream from its position to the end.
    std::vector<uint8_t> ComputeHash(Stream& inputStream);

    // Feeds a block; copies it to `output` when that is not empty (it must be as long as the block).
    // Returns the number of bytes taken.
    int32_t TransformBlock(std::span<const uint8_t> input, std::span<uint8_t> output = {});
    // Feeds the last block, ends the digest (read it with Hash()) and returns a copy of the block.
    std::vector<uint8_t> TransformFinalBlock(std::span<const uint8_t> input);
    // The last finished digest; InvalidOperationException before one is finished.
    std::vector<uint8_t> Hash() const;

    int32_t HashSize() const;  // in bits
    void Initialize();
    void Clear() { Dispose(); }
    void Dispose();

protected:
    explicit HashAlgorithm(const char* digestName);

private:
    void ThrowIfDisposed() const;
    void EnsureStarted();
    std::vector<uint8_t> Finish();

    struct State;
    std::unique_ptr<State> state_;
    std::vector<uint8_t> hash_;
    bool hasHash_ = false;
    bool started_ = false;
    bool disposed_ = false;
};

#define ENGINE_HASH_KIND(Name, Digest)                                                   \
    class Name : public HashAlgorithm {                                                \
    public:                                                                            \
        Name() : HashAlgorithm(Digest) {}                                              \
        static std::shared_ptr<Name> Create() { return std::make_shared<Name>(); }     \
        static std::vector<uint8_t> HashData(std::span<const uint8_t> source) {        \
            return Name().ComputeHash(source);                                         \
        }                                                                              \
    }

ENGINE_HASH_KIND(MD5, "MD5");
ENGINE_HASH_KIND(SHA1, "SHA1");
ENGINE_HASH_KIND(SHA256, "SHA256");
ENGINE_HASH_KIND(SHA384, "SHA384");
ENGINE_HASH_KIND(SHA512, "SHA512");

#undef ENGINE_HASH_KIND

}  // namespace Engine
