/*
 * Derives levels from a single stored number, the current experience. The constructor fills two
 * tables, the span of each level and the running total needed to reach it, and the queries compare
 * nowExp_ with those totals. No level is stored, so NowLevel searches again on each call.
 * ChangeExp and SetLevel are the two ways to move the experience, and only ChangeExp raises the
 * event.
 */
#include "framework/data/values/level_value.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/lang/exceptions.h"
#include "platform/lang/expression.h"

namespace Veko::Data {

namespace {

void NoLevelChange(int32_t, int32_t) {}

Engine::String IntegerText(int64_t value) { return Engine::String(std::to_string(value)); }

[[noreturn]] void ThrowRange(int32_t level, const char* what) {
    throw Engine::OverflowException(Engine::String("The formula gives level " + std::to_string(level) + " " + what +
                                                   " outside the 32-bit integer range."));
}

}  // namespace

LevelValue::LevelValue(int32_t firstExp, int32_t maxLevel, const Engine::String& formula) : maxLevel_(maxLevel) {
    OnLevelChanged.Add(Engine::Delegate<void(int32_t, int32_t)>::FromFunction(&NoLevelChange));
    if (maxLevel >= 2 && formula.IsNull()) throw Engine::ArgumentNullException("formula");
    levelExp_.Set(1, firstExp);
    levelExpCount_.Set(1, firstExp);
    int64_t running = firstExp;
    // With a first amount of 100 and the formula "exp+level*10", level 2 has span 100+20=120 and
    // total 220, level 3 has span 120+30=150 and total 370.
    for (int32_t level = 2; level <= maxLevel; ++level) {
        const Engine::String text = formula.Replace(Engine::String("exp"), IntegerText(levelExp_.Get(level - 1)))
                                        .Replace(Engine::String("level"), IntegerText(level));
        const double value = std::trunc(Engine::Expression::Evaluate(text));
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // as well; it must come before the cast, which is undefined for values outside the range.
        if (!(value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()))
            ThrowRange(level, "a span");
        const int32_t span = static_cast<int32_t>(value);
        running += span;
        if (running < std::numeric_limits<int32_t>::min() || running > std::numeric_limits<int32_t>::max())
            ThrowRange(level, "a total");
        levelExp_.Set(level, span);
        levelExpCount_.Set(level, static_cast<int32_t>(running));
    }
}

int32_t LevelValue::Span(int32_t level) const { return levelExp_.Get(level, 0); }
int32_t LevelValue::Total(int32_t level) const { return levelExpCount_.Get(level, 0); }

int32_t LevelValue::GetExp(int32_t level) const {
    if (level > maxLevel_) level = maxLevel_;
    if (level < 1) level = 1;
    return Total(level);
}

// Stops at the first total above the current experience, so it relies on totals that do not fall.
// Below the first total the level is 0, not MinLevel.
int32_t LevelValue::NowLevel() const {
    int32_t level = 0;
    for (int32_t next = 1; next <= maxLevel_ && Total(next) <= nowExp_; ++next) level = next;
    return level;
}

int32_t LevelValue::NowLevelGotExp() const { return nowExp_ - GetExp(NowLevel()); }

// The span of the next level, 0 at the top. With totals 100, 220 and 370, an experience of 250 is
// level 2: 30 gained of 150, a rate of 0.2, and 120 still to go.
int32_t LevelValue::NowLevelFullExp() const {
    const int32_t level = NowLevel();
    return level == maxLevel_ ? 0 : Span(level + 1);
}

float LevelValue::NowLevelExpRate() const {
    const int32_t full = NowLevelFullExp();
    if (full == 0) return 0.0f;
    return static_cast<float>(nowExp_ - GetExp(NowLevel())) / static_cast<float>(full);
}

int32_t LevelValue::NextLevelExp() const {
    const int32_t level = NowLevel();
    return level == maxLevel_ ? 0 : GetExp(level + 1) - nowExp_;
}

int32_t LevelValue::MaxLevelExp() const { return GetExp(maxLevel_) - nowExp_; }

bool LevelValue::IsMaxLevel() const { return NowLevel() == maxLevel_; }

int32_t LevelValue::ChangeExp(int32_t exp) {
    if (exp > 0) {
        const int32_t room = GetExp(maxLevel_) - nowExp_;
        if (room < exp) exp = room;
    }
    // The sum is taken in 64 bits because a large negative change could overflow 32 bits before
    // the comparison.
    if (exp < 0 && static_cast<int64_t>(nowExp_) + exp < 0) exp = -nowExp_;
    const int32_t oldLevel = NowLevel();
    nowExp_ += exp;
    const int32_t newLevel = NowLevel();
    // Raised after nowExp_ is updated, so handlers that query this object see the new level. A
    // change that crosses several levels gives one call with the first and last.
    if (newLevel != oldLevel) OnLevelChanged.Invoke(oldLevel, newLevel);
    return nowExp_;
}

void LevelValue::SetLevel(int32_t level) { nowExp_ = GetExp(level); }

}  // namespace Veko::Data
