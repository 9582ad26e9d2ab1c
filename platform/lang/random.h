#pragma once
// The runtime's instance random generator (xoshiro256** seeded through splitmix64). Not locked:
// one generator belongs to one thread. The same seed gives the same sequence on every machine.
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Random {
public:
    // Seeded from a varying source: two generators made back to back still differ.
    Random();
    explicit Random(int32_t seed);
    virtual ~Random() = default;

    // 0 <= result < int32 max.
    virtual int32_t Next();
    // 0 <= result < maxValue (0 when maxValue is 0); a negative maxValue is ArgumentOutOfRangeException.
    virtual int32_t Next(int32_t maxValue);
    // minValue <= result < maxValue (minValue when they are equal); minValue > maxValue is
    // ArgumentOutOfRangeException.
    virtual int32_t Next(int32_t minValue, int32_t maxValue);
    // 0 <= result < int64 max, and the ranged form as Next(min, max).
    virtual int64_t NextInt64();
    virtual int64_t NextInt64(int64_t minValue, int64_t maxValue);
    // 0 <= result < 1.
    virtual double NextDouble();
    virtual float NextSingle();
    virtual void NextBytes(std::span<uint8_t> buffer);
    void NextBytes(std::vector<uint8_t>& buffer) { NextBytes(std::span<uint8_t>(buffer)); }

protected:
    // Argument checks shared with subclasses that script the results.
    static void CheckMax(int64_t maxValue);
    static void CheckRange(int64_t minValue, int64_t maxValue);

private:
    uint64_t NextBits();
    // Uniform in [0, range) without modulo bias; range > 0.
    uint64_t Below(uint64_t range);

    uint64_t state_[4];
};

// A generator that replays given results, for tests that count or steer draws. Each Next*
// call takes the next scripted integer, NextDouble/NextSingle the next scripted double, and
// NextBytes one scripted integer (0..255) per byte. A result outside the asked range, or a call
// after the script ran out, is an InvalidOperationException: a test never silently gets a
// value it did not script.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<int64_t> integers, std::vector<double> doubles = {});

    int32_t Next() override;
    int32_t Next(int32_t maxValue) override;
    int32_t Next(int32_t minValue, int32_t maxValue) override;
    int64_t NextInt64() override;
    int64_t NextInt64(int64_t minValue, int64_t maxValue) override;
    double NextDouble() override;
    float NextSingle() override;
    void NextBytes(std::span<uint8_t> buffer) override;

    // Draws made so far, by kind.
    int32_t IntegerDraws() const noexcept { return static_cast<int32_t>(nextInteger_); }
    int32_t DoubleDraws() const noexcept { return static_cast<int32_t>(nextDouble_); }
    int32_t Draws() const noexcept { return IntegerDraws() + DoubleDraws(); }
    // Draws left in the script.
    int32_t RemainingIntegers() const noexcept { return static_cast<int32_t>(integers_.size() - nextInteger_); }
    int32_t RemainingDoubles() const noexcept { return static_cast<int32_t>(doubles_.size() - nextDouble_); }

private:
    int64_t TakeInteger(int64_t minValue, int64_t maxValue);
    double TakeDouble();

    std::vector<int64_t> integers_;
    std::vector<double> doubles_;
    std::size_t nextInteger_ = 0;
    std::size_t nextDouble_ = 0;
};

}  // namespace Engine
