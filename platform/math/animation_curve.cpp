/*
 * Stores keys sorted by time and interpolates between the two that enclose a requested time. The
 * editing methods keep that order, which the binary searches in AddKey, MoveKey and Evaluate
 * depend on. Evaluate first brings the time into the keyed range by the wrap modes, then picks a
 * segment and passes it to EvaluateSegment. That step uses only the left key's outgoing side and
 * the right key's incoming side.
 */
#include "platform/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/lang/exceptions.h"
#include "platform/math/math_format.h"
#include "platform/math/mathf.h"

namespace Engine {

// The insert may reallocate, so the index is taken from the returned iterator alone.
int32_t AnimationCurve::InsertAt(std::vector<Keyframe>::iterator at, const Keyframe& key) {
    const auto inserted = keys_.insert(at, key);
    return static_cast<int32_t>(inserted - keys_.begin());
}

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; }

bool HasOut(WeightedMode m) { return m == WeightedMode::Out || m == WeightedMode::Both; }
bool HasIn(WeightedMode m) { return m == WeightedMode::In || m == WeightedMode::Both; }

float Slope(const Keyframe& from, const Keyframe& to) {
    const float dx = to.Time - from.Time;
    // Keys accepts several keys at one time, so a zero time difference can occur and gives a flat
    // slope instead of a division by zero.
    return dx != 0.0f ? (to.Value - from.Value) / dx : 0.0f;
}

// Bezier coordinate with control values 0, p1, p2, 1 (or any four) at parameter s.
float Bezier(float a, float b, float c, float d, float s) {
    const float r = 1.0f - s;
    return r * r * r * a + 3.0f * r * r * s * b + 3.0f * r * s * s * c + s * s * s * d;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Keyframe& key) {
    return os << "Keyframe(" << key.Time << ", " << key.Value << ", " << key.InTangent << ", " << key.OutTangent << ")";
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { Keys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // From (0, 0) to (2, 4) the tangent is 2. The outer tangents can stay 0 because no segment
    // reads them.
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Equal times need no special case: both keys hold the same value, so Evaluate returns it
    // either way.
    return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

void AnimationCurve::Keys(std::vector<Keyframe> keys) {
    // Stable, so keys with equal times keep the order they were given in; unlike AddKey, this
    // doesn't reject them.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int32_t index) const {
    if (index < 0 || index >= Length()) throw IndexOutOfRangeException();
    return keys_[static_cast<std::size_t>(index)];
}

void AnimationCurve::CheckIndex(int32_t index) const {
    if (index < 0 || index >= Length())
        throw ArgumentOutOfRangeException("index", "Index must be a key of the curve.");
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, the only place an equal time needs
    // checking. With keys at 0, 1 and 2, time 1.5 gets index 2.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (at != keys_.end() && at->Time == key.Time) return -1;
    return InsertAt(at, key);
}

int32_t AnimationCurve::AddKey(float time, float value) {
    const int32_t index = AddKey(Keyframe(time, value));
    // Skipped for a rejected key, so the existing key keeps its tangents. The neighbours' tangents
    // aren't recalculated either.
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int32_t AnimationCurve::MoveKey(int32_t index, const Keyframe& key) {
    CheckIndex(index);
    // Copied first because key may refer to an element of keys_, which the erase below would
    // shift.
    Keyframe moved = key;
    for (int32_t i = 0; i < Length(); ++i)
        if (i != index && keys_[i].Time == key.Time) {
            // Only the time is held back; the new value and tangents still apply. The old time
            // must be read before the erase.
            moved.Time = keys_[index].Time;
            break;
        }
    keys_.erase(keys_.begin() + index);
    // Searched after the erase, so the result is the final index: with keys at 0, 1 and 2, moving
    // key 0 to time 1.5 returns 1.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), moved, ByTime);
    return InsertAt(at, moved);
}

void AnimationCurve::RemoveKey(int32_t index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int32_t index, float weight) {
    CheckIndex(index);
    Keyframe& key = keys_[index];
    float slope = 0.0f;
    if (Length() >= 2) {
        if (index == 0) {
            slope = Slope(key, keys_[1]);
        } else if (index == Length() - 1) {
            slope = Slope(keys_[index - 1], key);
        } else {
            const float in = Slope(keys_[index - 1], key), out = Slope(key, keys_[index + 1]);
            // With slopes 2 in and 4 out, weight 0 gives 3 and weight 0.5 gives 0.75 * 2 + 0.25 *
            // 4 = 2.5. The weight isn't clamped, so values beyond -1..1 extrapolate.
            slope = (1.0f + weight) * 0.5f * in + (1.0f - weight) * 0.5f * out;
        }
    }
    // The weighted mode is left as it was; a weighted side goes on with the default weight. A lone
    // key gets slope 0.
    key.InTangent = key.OutTangent = slope;
    key.InWeight = key.OutWeight = Keyframe::kDefaultWeight;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().Value;
    // NaN would fail every comparison below and so pass as a time in range. With no key or one key
    // the result doesn't depend on time, so those cases return earlier.
    if (std::isnan(time)) return time;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    const float length = last.Time - first.Time;
    if (time < first.Time || time > last.Time) {
        const WrapMode mode = time < first.Time ? preWrap_ : postWrap_;
        // A zero length leaves nothing to repeat, so the end values hold there as they do for the
        // non-repeating modes.
        if (length <= 0.0f || (mode != WrapMode::Loop && mode != WrapMode::PingPong))
            return time < first.Time ? first.Value : last.Value;
        time = first.Time + (mode == WrapMode::Loop ? Mathf::Repeat(time - first.Time, length)
                                                     : Mathf::PingPong(time - first.Time, length));
    }
    // The segment whose keys enclose time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), ByTime);
    // At exactly the last key's time the search runs off the end; stepping back selects the last
    // segment with u = 1. At least two keys exist here, so both neighbours are valid after these
    // corrections.
    if (next == keys_.end()) --next;
    if (next == keys_.begin()) ++next;
    return EvaluateSegment(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) const {
    const float dt = k1.Time - k0.Time;
    // For two keys at one time the later one wins, and the division below is avoided.
    if (dt <= 0.0f) return k1.Value;
    const float u = (time - k0.Time) / dt;
    // Holds the left value until the right key is reached. Infinite tangents must not get to the
    // formulas, where infinity times zero gives NaN.
    if (!std::isfinite(k0.OutTangent) || !std::isfinite(k1.InTangent)) return u < 1.0f ? k0.Value : k1.Value;
    // Tangents are slopes per unit of time while u runs from 0 to 1, so they are scaled: slope 2
    // over a segment of length 3 becomes 6.
    const float m0 = k0.OutTangent * dt, m1 = k1.InTangent * dt;
    if (!HasOut(k0.WeightedMode) && !HasIn(k1.WeightedMode)) {
        // With zero tangents and values 0 and 10, u = 0.25 gives (-2 / 64 + 3 / 16) * 10 = 1.5625.
        const float u2 = u * u, u3 = u2 * u;
        return (2.0f * u3 - 3.0f * u2 + 1.0f) * k0.Value + (u3 - 2.0f * u2 + u) * m0 + (u3 - u2) * m1 +
               (-2.0f * u3 + 3.0f * u2) * k1.Value;
    }
    // Weighted: a Bezier whose inner control points sit at the weights along time; find the
    // parameter whose time is u (the time coordinate rises monotonically), then read the value.
    const float w0 = HasOut(k0.WeightedMode) ? Mathf::Clamp01(k0.OutWeight) : Keyframe::kDefaultWeight;
    // Clamping keeps the inner control times within 0..1, without which the time coordinate could
    // turn back and the search below would fail.
    const float w1 = HasIn(k1.WeightedMode) ? Mathf::Clamp01(k1.InWeight) : Keyframe::kDefaultWeight;
    // Bisection: 32 halvings narrow the interval to 2^-32, finer than float spacing near 1.
    float lo = 0.0f, hi = 1.0f, s = u;
    for (int i = 0; i < 32; ++i) {
        s = 0.5f * (lo + hi);
        if (Bezier(0.0f, w0, 1.0f - w1, 1.0f, s) < u) lo = s;
        else hi = s;
    }
    // Each inner value lies on its key's tangent line at the weight's distance: value 1, scaled
    // tangent 6 and weight 0.5 give 4.
    return Bezier(k0.Value, k0.Value + w0 * m0, k1.Value - w1 * m1, k1.Value, s);
}

String AnimationCurve::ToString() const {
    return String(std::string_view("AnimationCurve (" + Detail::FormatInt(Length(), "") + " keys)"));
}

std::ostream& operator<<(std::ostream& os, const AnimationCurve& curve) { return os << curve.ToString(); }

}  // namespace Engine
