/*
 * Provides a seeded pseudo-random generator and a scripted one that replays given values. Every
 * draw of Random goes through NextBits, which advances state_; Below turns those bits into an
 * unbiased integer under a bound, and the Next methods shift it into the requested range.
 * ScriptedRandom checks arguments the same way but takes its results from two lists, one of
 * integers and one of doubles, each with its own position. Upper bounds are exclusive throughout.
 */
#include "platform/lang/random.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// Advances x on each call, so repeated calls on one variable give a series of well-mixed words.
// Different x give different results, so successive outputs cannot all be zero, a state NextBits
// could never leave.
uint64_t SplitMix(uint64_t& x) noexcept {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) noexcept { return (x << k) | (x >> (64 - k)); }

// std::random_device may be deterministic on some platforms, so the clock and a call counter are
// mixed in. The counter is atomic, so threads seeding in the same tick still contribute different
// values.
uint64_t VaryingSeed() {
    static std::atomic<uint64_t> counter{0};
    std::random_device device;
    const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return entropy ^ ticks ^ (counter.fetch_add(1) * 0xD1B54A32D192ED03ull);
}

String Text(int64_t v) { return String(std::to_string(v)); }

}  // namespace

Random::Random() {
    uint64_t x = VaryingSeed();
    for (uint64_t& s : state_) s = SplitMix(x);
}

Random::Random(int32_t seed) {
    // Going through uint32_t prevents sign extension: seed -1 becomes 0xFFFFFFFF. Equal seeds give
    // equal sequences.
    uint64_t x = static_cast<uint64_t>(static_cast<uint32_t>(seed));
    for (uint64_t& s : state_) s = SplitMix(x);
}

// One step of xoshiro256**. The result and t must be taken from state_[1] before it changes, and
// the XORs build on each other, so their order is part of the sequence.
uint64_t Random::NextBits() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

// The high half of bits * range is the result, always below a nonzero range. The threshold is 2^64
// mod range: for range 3 it is 1, so only a low half of 0 is redrawn. The threshold is smaller
// than range, so the first test usually saves the division. A redraw uses up further bits.
uint64_t Random::Below(uint64_t range) {
    // Lemire's multiply-and-reject keeps every result equally likely.
    unsigned __int128 m = static_cast<unsigned __int128>(NextBits()) * range;
    auto low = static_cast<uint64_t>(m);
    if (low < range) {
        const uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextBits()) * range;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

void Random::CheckMax(int64_t maxValue) {
    if (maxValue < 0)
        throw ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.", Text(maxValue));
}

void Random::CheckRange(int64_t minValue, int64_t maxValue) {
    if (minValue > maxValue)
        throw ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.", Text(minValue));
}

int32_t Random::Next() { return static_cast<int32_t>(Below(std::numeric_limits<int32_t>::max())); }

int32_t Random::Next(int32_t maxValue) {
    CheckMax(maxValue);
    // With a bound of 0 or 1 the only result is 0, but one draw is still made and discarded.
    return maxValue <= 1 ? (NextBits(), 0) : static_cast<int32_t>(Below(static_cast<uint64_t>(maxValue)));
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    CheckRange(minValue, maxValue);
    // Widened before subtracting, since the full int32_t span is 4294967295 and would overflow 32
    // bits.
    const auto range = static_cast<uint64_t>(static_cast<int64_t>(maxValue) - minValue);
    if (range <= 1) {
        NextBits();  // every call draws, so a sequence does not shift with the ranges asked
        return minValue;
    }
    return static_cast<int32_t>(minValue + static_cast<int64_t>(Below(range)));
}

int64_t Random::NextInt64() { return static_cast<int64_t>(Below(std::numeric_limits<int64_t>::max())); }

int64_t Random::NextInt64(int64_t minValue, int64_t maxValue) {
    CheckRange(minValue, maxValue);
    // Unsigned arithmetic wraps where a signed difference could overflow: from -5 to 3 it still
    // gives 8. The addition below wraps back in the same way.
    const uint64_t range = static_cast<uint64_t>(maxValue) - static_cast<uint64_t>(minValue);
    if (range <= 1) {
        NextBits();
        return minValue;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(minValue) + Below(range));
}

// The top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and never
// 1. NextSingle does the same with 24 bits.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

float Random::NextSingle() { return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f; }

void Random::NextBytes(std::span<uint8_t> buffer) {
    std::size_t i = 0;
    while (i < buffer.size()) {
        uint64_t bits = NextBits();
        // Bytes are taken lowest first, eight per draw, and leftovers are dropped: 10 bytes cost
        // two draws.
        for (int k = 0; k < 8 && i < buffer.size(); ++k, bits >>= 8) buffer[i++] = static_cast<uint8_t>(bits);
    }
}

// ---- ScriptedRandom ----

ScriptedRandom::ScriptedRandom(std::vector<int64_t> integers, std::vector<double> doubles)
    : Random(0), integers_(std::move(integers)), doubles_(std::move(doubles)) {}

// The position moves only after the value passes the checks, so a failed call consumes nothing.
// Even an empty range uses up one entry.
int64_t ScriptedRandom::TakeInteger(int64_t minValue, int64_t maxValue) {
    if (nextInteger_ >= integers_.size())
        throw InvalidOperationException("The scripted random ran out of integers after " +
                                        std::to_string(integers_.size()) + " draws.");
    const int64_t v = integers_[nextInteger_];
    // An empty range (min == max) gives min, as the real generator does.
    const bool inRange = minValue == maxValue ? v == minValue : (v >= minValue && v < maxValue);
    if (!inRange)
        throw InvalidOperationException("Scripted random value " + std::to_string(v) + " (draw " +
                                        std::to_string(nextInteger_ + 1) + ") is outside [" + std::to_string(minValue) +
                                        ", " + std::to_string(maxValue) + ").");
    ++nextInteger_;
    return v;
}

double ScriptedRandom::TakeDouble() {
    if (nextDouble_ >= doubles_.size())
        throw InvalidOperationException("The scripted random ran out of doubles after " +
                                        std::to_string(doubles_.size()) + " draws.");
    const double v = doubles_[nextDouble_];
    // Written as a negated range test so that NaN is refused too.
    if (!(v >= 0.0 && v < 1.0))
        throw InvalidOperationException("Scripted random double " + std::to_string(v) + " is outside [0, 1).");
    ++nextDouble_;
    return v;
}

int32_t ScriptedRandom::Next() { return static_cast<int32_t>(TakeInteger(0, std::numeric_limits<int32_t>::max())); }

int32_t ScriptedRandom::Next(int32_t maxValue) {
    CheckMax(maxValue);
    return static_cast<int32_t>(TakeInteger(0, maxValue));
}

int32_t ScriptedRandom::Next(int32_t minValue, int32_t maxValue) {
    CheckRange(minValue, maxValue);
    return static_cast<int32_t>(TakeInteger(minValue, maxValue));
}

int64_t ScriptedRandom::NextInt64() { return TakeInteger(0, std::numeric_limits<int64_t>::max()); }

int64_t ScriptedRandom::NextInt64(int64_t minValue, int64_t maxValue) {
    CheckRange(minValue, maxValue);
    return TakeInteger(minValue, maxValue);
}

double ScriptedRandom::NextDouble() { return TakeDouble(); }

float ScriptedRandom::NextSingle() {
    // Shares the list of doubles with NextDouble. 0.99999999, for example, rounds to 1.0f and is
    // lowered to the float just below.
    const auto v = static_cast<float>(TakeDouble());
    return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);  // a double just below 1 may round up to 1 as a float
}

void ScriptedRandom::NextBytes(std::span<uint8_t> buffer) {
    // Each byte takes one scripted integer from 0 to 255, unlike the eight per draw of Random. If
    // the script fails midway, the earlier bytes are already written.
    for (uint8_t& b : buffer) b = static_cast<uint8_t>(TakeInteger(0, 256));
}

}  // namespace Engine
