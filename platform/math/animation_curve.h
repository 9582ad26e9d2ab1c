#pragma once
// A curve through keys (time, value, in and out tangents), evaluated as cubic Hermite segments
// (Bezier with the keys' weights where they are marked weighted). An infinite tangent makes a
// step. Before the first and after the last key the wrap modes apply. A value type: copies are
// independent.
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/keyframe.h"
#include "platform/math/wrap_mode.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends (smooth start and stop).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys, the one value with one key.
    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index; -1 (nothing added) when a key already
    // has that time. The (time, value) form gives the new key smooth tangents.
    int32_t AddKey(float time, float value);
    int32_t AddKey(const Keyframe& key);
    // Replaces key index by key and returns its new index. When another key already has key's
    // time, the replaced key keeps its old time. ArgumentOutOfRangeException for a bad index.
    int32_t MoveKey(int32_t index, const Keyframe& key);
    // ArgumentOutOfRangeException for a bad index.
    void RemoveKey(int32_t index);
    void ClearKeys() { keys_.clear(); }
    // Sets both tangents of key index to a blend of the slopes to its neighbours: weight 0 is their
    // mean, 1 the incoming slope, -1 the outgoing one. End keys take the slope to their neighbour.
    void SmoothTangents(int32_t index, float weight);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    void Keys(std::vector<Keyframe> keys);
    int32_t Length() const { return static_cast<int32_t>(keys_.size()); }
    // IndexOutOfRangeException outside 0..Length-1.
    const Keyframe& operator[](int32_t index) const;

    Engine::WrapMode PreWrapMode() const { return preWrap_; }
    void PreWrapMode(Engine::WrapMode mode) { preWrap_ = mode; }
    Engine::WrapMode PostWrapMode() const { return postWrap_; }
    void PostWrapMode(Engine::WrapMode mode) { postWrap_ = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

    // "AnimationCurve (2 keys)".
    String ToString() const;

private:
    float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) const;
    void CheckIndex(int32_t index) const;
    int32_t InsertAt(std::vector<Keyframe>::iterator at, const Keyframe& key);

    std::vector<Keyframe> keys_;
    Engine::WrapMode preWrap_ = Engine::WrapMode::ClampForever;
    Engine::WrapMode postWrap_ = Engine::WrapMode::ClampForever;
};

std::ostream& operator<<(std::ostream& os, const AnimationCurve& curve);

}  // namespace Engine
