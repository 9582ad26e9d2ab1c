// MD5 over 1 MiB: our HashAlgorithm against the same digest called on OpenSSL directly.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <vector>

#include "platform/lang/hash_algorithm.h"

namespace {

// Repeatable input from a fixed seed. The top byte of each 32-bit x is taken, as the low bits of
// such a generator repeat in short cycles; the first x is 1015568748, giving byte 60.
std::vector<uint8_t> MiB() {
    std::vector<uint8_t> data(1 << 20);
    uint32_t x = 1;
    for (auto& b : data) b = static_cast<uint8_t>((x = x * 1664525 + 1013904223) >> 24);
    return data;
}

void BM_Md5Ours(benchmark::State& state) {
    const auto data = MiB();
    // Built once, outside the timed loop, like the context in the OpenSSL benchmark.
    Engine::MD5 md5;
    for (auto _ : state) benchmark::DoNotOptimize(md5.ComputeHash(data));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_Md5Ours);

void BM_Md5RawOpenSsl(benchmark::State& state) {
    const auto data = MiB();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    for (auto _ : state) {
        // Starts a new digest in the same context, so each iteration hashes the buffer from
        // scratch without allocating another context.
        EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
        EVP_DigestUpdate(ctx, data.data(), data.size());
        EVP_DigestFinal_ex(ctx, digest, &size);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(ctx);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_Md5RawOpenSsl);

}  // namespace
