#pragma once
// Named quality levels and the current one. The level names come from the project settings
// (SetNames); by default the engine's six levels, the highest current.
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {
class QualitySettings {
public:
    QualitySettings() = delete;
    static const std::vector<String>& Names();
    // Replaces the levels (at least one; ArgumentException otherwise); the current level is
    // kept when it still exists, else the last one.
    static void SetNames(std::vector<String> names);
    static int32_t GetQualityLevel();
    // ArgumentOutOfRangeException outside 0..Names().size()-1.
    static void SetQualityLevel(int32_t index, bool applyExpensiveChanges = true);
    // Index of a level by name; -1 when there is none.
    static int32_t IndexOf(const String& name);
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);
    static int32_t VSyncCount();
    static void VSyncCount(int32_t value);
    static int32_t AntiAliasing();
    static void AntiAliasing(int32_t value);
    static float ShadowDistance();
    static void ShadowDistance(float value);
    // The engine's default levels.
    static void Reset();
};
}  // namespace Engine
