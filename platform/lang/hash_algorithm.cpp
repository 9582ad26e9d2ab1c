/*
 * Wraps an OpenSSL digest context in a small state machine that can be fed in pieces and reused
 * for digest after digest. The public calls funnel input through TransformBlock, which starts a
 * digest on demand, and Finish closes it and stores the result for Hash. The started_ flag ties
 * them together: Finish and Initialize clear it, so the next block begins from a fresh state.
 * Disposal is a flag checked on entry, while the OpenSSL context itself lives until the object is
 * destroyed.
 */
#include "platform/lang/hash_algorithm.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/stream.h"

namespace Engine {

// Owns ctx but not md, which points at OpenSSL's own digest table. Freeing a null ctx is allowed,
// so this also cleans up when the constructor throws halfway.
struct HashAlgorithm::State {
    const EVP_MD* md = nullptr;
    EVP_MD_CTX* ctx = nullptr;
    ~State() { EVP_MD_CTX_free(ctx); }
};

namespace {

[[noreturn]] void ThrowCrypto() { throw SystemException("The hash algorithm failed."); }

// Changes only a to z, independent of locale; bytes of multi-byte UTF-8 characters pass through
// untouched.
std::string AsciiUpper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    return s;
}

}  // namespace

HashAlgorithm::HashAlgorithm(const char* digestName) : state_(std::make_unique<State>()) {
    state_->md = EVP_get_digestbyname(digestName);
    state_->ctx = EVP_MD_CTX_new();
    if (!state_->md || !state_->ctx) ThrowCrypto();
}

// Defined here rather than in the header because unique_ptr needs the complete State type to
// delete it.
HashAlgorithm::~HashAlgorithm() = default;

std::shared_ptr<HashAlgorithm> HashAlgorithm::Create(const String& hashName) {
    if (hashName.IsNull()) throw ArgumentNullException("hashName");
    std::string name = AsciiUpper(hashName.ToUtf8());
    if (name == "MD5") return MD5::Create();
    if (name == "SHA" || name == "SHA1" || name == "SHA-1") return SHA1::Create();
    if (name == "SHA256" || name == "SHA-256") return SHA256::Create();
    if (name == "SHA384" || name == "SHA-384") return SHA384::Create();
    if (name == "SHA512" || name == "SHA-512") return SHA512::Create();
    return nullptr;
}

void HashAlgorithm::ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedException(String(), "Cannot access a disposed object.");
}

// Initialising resets the context, so it must happen once per digest: repeating it between blocks
// would discard the bytes already fed.
void HashAlgorithm::EnsureStarted() {
    if (started_) return;
    if (EVP_DigestInit_ex(state_->ctx, state_->md, nullptr) != 1) ThrowCrypto();
    started_ = true;
}

std::vector<uint8_t> HashAlgorithm::Finish() {
    // With no block fed, this starts an empty digest, so finishing yields the hash of zero bytes
    // instead of an error.
    EnsureStarted();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(state_->ctx, digest, &size) != 1) ThrowCrypto();
    // A finalised context cannot take more data until it is initialised again; clearing the flag
    // makes the next block do that.
    started_ = false;
    hash_.assign(digest, digest + size);
    hasHash_ = true;
    return hash_;
}

std::vector<uint8_t> HashAlgorithm::ComputeHash(std::span<const uint8_t> buffer) {
    ThrowIfDisposed();
    // Adds to a digest already in progress: bytes given earlier to TransformBlock count too unless
    // Initialize is called first.
    TransformBlock(buffer);
    return Finish();
}

std::vector<uint8_t> HashAlgorithm::ComputeHash(std::span<const uint8_t> buffer, int32_t offset, int32_t count) {
    if (offset < 0) throw ArgumentOutOfRangeException("offset", "Non-negative number required.");
    if (count < 0 || static_cast<std::size_t>(count) > buffer.size())
        throw ArgumentException("Value was invalid.", "count");
    // Subtracting count, already known to fit, avoids overflow in offset + count. With 10 bytes
    // and count 4, offset may be at most 6.
    if (buffer.size() - static_cast<std::size_t>(count) < static_cast<std::size_t>(offset))
        throw ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of elements "
            "from index to the end of the source collection.");
    return ComputeHash(buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

std::vector<uint8_t> HashAlgorithm::ComputeHash(Stream& inputStream) {
    ThrowIfDisposed();
    std::vector<uint8_t> buffer(4096);
    for (;;) {
        const int32_t n = inputStream.Read(buffer);
        if (n <= 0) break;
        TransformBlock(std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(n)));
    }
    return Finish();
}

int32_t HashAlgorithm::TransformBlock(std::span<const uint8_t> input, std::span<uint8_t> output) {
    ThrowIfDisposed();
    if (!output.empty() && output.size() < input.size())
        throw ArgumentException("Destination is too short.", "outputBuffer");
    EnsureStarted();
    if (!input.empty() && EVP_DigestUpdate(state_->ctx, input.data(), input.size()) != 1) ThrowCrypto();
    // memmove allows input and output to overlap, and the copy comes after hashing so that an
    // overlap cannot alter the bytes being digested.
    if (!output.empty() && !input.empty() && output.data() != input.data())
        std::memmove(output.data(), input.data(), input.size());
    return static_cast<int32_t>(input.size());
}

std::vector<uint8_t> HashAlgorithm::TransformFinalBlock(std::span<const uint8_t> input) {
    TransformBlock(input);
    Finish();
    return {input.begin(), input.end()};
}

std::vector<uint8_t> HashAlgorithm::Hash() const {
    ThrowIfDisposed();
    if (!hasHash_) throw InvalidOperationException("Hash must be finalized before the hash value is retrieved.");
    return hash_;
}

int32_t HashAlgorithm::HashSize() const { return EVP_MD_get_size(state_->md) * 8; }

void HashAlgorithm::Initialize() {
    ThrowIfDisposed();
    // Abandons the digest in progress but keeps the last finished one, which Hash still returns.
    started_ = false;
}

void HashAlgorithm::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Overwrites the digest bytes before clear, which would only set the size to zero and leave
    // them in the buffer.
    std::fill(hash_.begin(), hash_.end(), uint8_t{0});
    hash_.clear();
    hasHash_ = false;
}

}  // namespace Engine
