#pragma once
// Turns an experience count into a level through tables built once from a first amount and a
// formula ("exp" is the previous level's span, "level" the level being computed).
#include <cstdint>

#include "framework/data/values/small_containers.h"
#include "platform/lang/event.h"
#include "platform/lang/string.h"

namespace Veko::Data {

class LevelValue {
public:
    // `formula` must be present when `maxLevel` is 2 or more (ArgumentNullException); a formula
    // the parser refuses fails with its error, and a span or running total outside the 32-bit
    // range is an OverflowException, so no value is made with wrapped tables.
    LevelValue(int32_t firstExp, int32_t maxLevel, const Engine::String& formula);

    Engine::Event<void(int32_t oldLevel, int32_t newLevel)> OnLevelChanged;

    int32_t MaxLevel() const noexcept { return maxLevel_; }
    int32_t NowExp() const noexcept { return nowExp_; }
    int32_t MinLevel() const noexcept { return 1; }
    int32_t NowLevel() const;
    int32_t NowLevelGotExp() const;
    int32_t NowLevelFullExp() const;
    float NowLevelExpRate() const;
    int32_t NextLevelExp() const;
    int32_t MaxLevelExp() const;
    bool IsMaxLevel() const;

    // Adds `exp`, kept between 0 and the total of the highest level; reports a level change once.
    int32_t ChangeExp(int32_t exp);
    // The experience becomes the total of `level` (clamped to 1..MaxLevel); no callback.
    void SetLevel(int32_t level);

private:
    int32_t GetExp(int32_t level) const;
    int32_t Span(int32_t level) const;
    int32_t Total(int32_t level) const;

    // Reads store a missing key's default, so the tables are mutable even behind const reads.
    mutable KeyValueSet<int32_t, int32_t> levelExp_;
    mutable KeyValueSet<int32_t, int32_t> levelExpCount_;
    int32_t maxLevel_ = 0;
    int32_t nowExp_ = 0;
};

}  // namespace Veko::Data
