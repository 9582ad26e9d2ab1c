/*
 * Keeps one process-wide set of quality values behind static accessors. The setters change only
 * this stored state, and callers read it back through the getters. The current level is an index
 * into the list of names, and the methods that change either one keep it within that list.
 */
#include "platform/render/quality_settings.h"

#include <string>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
struct Quality {
    std::vector<String> Names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int32_t Level = 5;
    int32_t VSync = 1;
    int32_t AntiAliasing = 0;
    float ShadowDistance = 150.0f;
};
Quality& Q() {
    // Built with the defaults on the first call, so it is ready even for static initialisers in
    // other source files.
    static Quality quality;
    return quality;
}
int32_t LastLevel() { return static_cast<int32_t>(Q().Names.size()) - 1; }
}  // namespace

const std::vector<String>& QualitySettings::Names() { return Q().Names; }

void QualitySettings::SetNames(std::vector<String> names) {
    if (names.empty()) throw ArgumentException("There must be at least one quality level.", "names");
    Q().Names = std::move(names);
    // This must follow the name change, as LastLevel reads the new list: level 5 with three new
    // names becomes 2.
    if (Q().Level > LastLevel()) Q().Level = LastLevel();
}

int32_t QualitySettings::GetQualityLevel() { return Q().Level; }

void QualitySettings::SetQualityLevel(int32_t index, bool /*applyExpensiveChanges*/) {
    if (index < 0 || index > LastLevel())
        throw ArgumentOutOfRangeException("index", String("No quality level " + std::to_string(index) + "; there are " +
                                                          std::to_string(Q().Names.size()) + "."));
    Q().Level = index;
}

int32_t QualitySettings::IndexOf(const String& name) {
    for (size_t i = 0; i < Q().Names.size(); ++i)
        if (Q().Names[i] == name) return static_cast<int32_t>(i);
    return -1;
}

void QualitySettings::IncreaseLevel(bool) {
    if (Q().Level < LastLevel()) ++Q().Level;
}
void QualitySettings::DecreaseLevel(bool) {
    if (Q().Level > 0) --Q().Level;
}
int32_t QualitySettings::VSyncCount() { return Q().VSync; }
// Clamped to 0..4, so -2 is stored as 0 and 7 as 4.
void QualitySettings::VSyncCount(int32_t value) { Q().VSync = value < 0 ? 0 : (value > 4 ? 4 : value); }
int32_t QualitySettings::AntiAliasing() { return Q().AntiAliasing; }
void QualitySettings::AntiAliasing(int32_t value) { Q().AntiAliasing = value; }
float QualitySettings::ShadowDistance() { return Q().ShadowDistance; }
void QualitySettings::ShadowDistance(float value) { Q().ShadowDistance = value < 0.0f ? 0.0f : value; }
// A fresh Quality replaces everything, so names given through SetNames are dropped too.
void QualitySettings::Reset() { Q() = Quality(); }
}  // namespace Engine
