/*
 * Evaluates a colour gradient from two independent key lists, one for rgb and one for alpha. The
 * setters sort the lists and reject empty ones, and Sample relies on both: it searches by binary
 * search and reads the first or last key without checking that there is one. Evaluate clamps the
 * time, samples each list with the same mode and joins the results.
 */
#include "platform/math/gradient.h"

#include <algorithm>
#include <ostream>

#include "platform/lang/exceptions.h"
#include "platform/math/math_format.h"

namespace Engine {

namespace {

// Value of sorted keys at time t (already clamped): before the first key its value, after the
// last the last one's; Fixed takes the first key at or after t.
template <typename Key, typename Value, typename Read, typename Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Read read, Mix mix) {
    const auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float time) { return k.Time < time; });
    // Also catches a time equal to the first key's, so next - 1 below is a valid key.
    if (next == keys.begin()) return read(keys.front());
    if (next == keys.end()) return read(keys.back());
    // When keys share a time the search stops at the first of them, while later times blend from
    // the last, which gives a hard step.
    if (mode == GradientMode::Fixed || next->Time == t) return read(*next);
    const Key& prev = *(next - 1);
    const float span = next->Time - prev.Time;
    // Between keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4, a quarter of the way.
    return mix(read(prev), read(*next), span > 0.0f ? (t - prev.Time) / span : 1.0f);
}

// The sort is stable, so keys with equal times keep the caller's order, which decides the colour
// on each side of a step.
template <typename Key>
void SortKeys(std::vector<Key>& keys, const char* name) {
    if (keys.empty()) throw ArgumentException("A gradient needs at least one key.", name);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Color Gradient::Evaluate(float time) const {
    // Key times themselves are not clamped: with keys at 0 and 2, time 1 is halfway between them
    // and the second is never reached.
    const float t = Mathf::Clamp01(time);
    Color c = Sample<GradientColorKey, Color>(
        colorKeys_, t, mode_, [](const GradientColorKey& k) { return k.Color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    // Overwrites the alpha blended from the colour keys.
    c.A = Sample<GradientAlphaKey, float>(
        alphaKeys_, t, mode_, [](const GradientAlphaKey& k) { return k.Alpha; },
        [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SortKeys(colorKeys, "colorKeys");
    SortKeys(alphaKeys, "alphaKeys");
    // Stored only after both lists have passed, so an exception leaves the gradient as it was.
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

void Gradient::ColorKeys(std::vector<GradientColorKey> keys) {
    SortKeys(keys, "value");
    colorKeys_ = std::move(keys);
}

void Gradient::AlphaKeys(std::vector<GradientAlphaKey> keys) {
    SortKeys(keys, "value");
    alphaKeys_ = std::move(keys);
}

String Gradient::ToString() const {
    return String(std::string_view("Gradient (" + Detail::FormatInt(static_cast<int32_t>(colorKeys_.size()), "") +
                                   " colour keys, " + Detail::FormatInt(static_cast<int32_t>(alphaKeys_.size()), "") +
                                   " alpha keys)"));
}

std::ostream& operator<<(std::ostream& os, const Gradient& gradient) { return os << gradient.ToString(); }

}  // namespace Engine
