/*
 * Checks the hash classes against known digests and against one another. HashAlgorithm::Create
 * picks an algorithm by name, and the other tests feed the same data as a whole, as a stream, in
 * blocks and as a range of a larger array, expecting equal results. The block calls keep state in
 * the object: TransformFinalBlock must come before Hash is read, and afterwards the object can
 * start a new digest.
 */
#include "platform/lang/hash_algorithm.h"

#include <gtest/gtest.h>

#include "platform/lang/base64.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/io/memory_stream.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

namespace {
Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }
// The false asks for lower-case digits, which the expected digests use.
std::string HexOf(const Bytes& b) { return Hex::ToString(b, false).ToUtf8(); }
}  // namespace

TEST(HashAlgorithm, KnownAnswersByName) {
    struct Case {
        const char* name;
        const char* input;
        const char* digest;
    };
    // The spellings show that lookup ignores case and accepts the hyphen: SHA1 and SHA-1 agree,
    // and so does sha-256.
    const Case cases[] = {
        {"MD5", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"MD5", "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"SHA1", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"SHA-1", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"SHA256", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"sha-256", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"SHA384", "abc",
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {"SHA512", "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643c"
         "e80e2a9ac94fa54ca49f"},
    };
    for (const Case& c : cases) {
        auto algorithm = HashAlgorithm::Create(String(c.name));
        ASSERT_TRUE(algorithm) << c.name;
        EXPECT_EQ(HexOf(algorithm->ComputeHash(B(c.input))), c.digest) << c.name;
        // HashSize counts bits and a hex digit holds four, so 64 digits mean 256.
        EXPECT_EQ(algorithm->HashSize(), static_cast<int32_t>(std::string_view(c.digest).size() * 4));
    }
    // An unknown or empty name gives a null pointer, so callers must test the result. A null
    // String throws instead.
    EXPECT_EQ(HashAlgorithm::Create(String("SHA3-999")), nullptr);
    EXPECT_EQ(HashAlgorithm::Create(String("")), nullptr);
    EXPECT_THROW(HashAlgorithm::Create(String()), ArgumentNullException);
}

TEST(HashAlgorithm, StreamsBlocksAndRangesAgree) {
    Bytes data(10000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31);
    const Bytes whole = SHA256::HashData(data);

    auto stream = std::make_shared<MemoryStream>(data);
    EXPECT_EQ(SHA256::Create()->ComputeHash(*stream), whole);

    SHA256 incremental;
    EXPECT_THROW(incremental.Hash(), InvalidOperationException);
    Bytes copy(100);
    // TransformBlock also copies its input to the output span and returns the number of bytes
    // taken.
    EXPECT_EQ(incremental.TransformBlock(std::span(data).first(100), copy), 100);
    EXPECT_EQ(copy, Bytes(data.begin(), data.begin() + 100));
    incremental.TransformFinalBlock(std::span(data).subspan(100));
    EXPECT_EQ(incremental.Hash(), whole);
    // The object is reusable after a finished digest.
    EXPECT_EQ(incremental.ComputeHash(B("abc")), SHA256::HashData(B("abc")));

    const Bytes padded = B("xxabcyy");
    // Offset 2 and count 3 select "abc" from the padded text.
    EXPECT_EQ(MD5().ComputeHash(padded, 2, 3), MD5::HashData(B("abc")));
    // 5 + 3 runs past the seven bytes. A bad sum and a negative offset raise different exceptions.
    EXPECT_THROW(MD5().ComputeHash(padded, 5, 3), ArgumentException);
    EXPECT_THROW(MD5().ComputeHash(padded, -1, 3), ArgumentOutOfRangeException);

    MD5 disposed;
    disposed.Dispose();
    EXPECT_THROW(disposed.ComputeHash(B("a")), ObjectDisposedException);
}
