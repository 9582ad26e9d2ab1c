/*
 * Stores float curves bound to a path and a transform property, and writes their values at a given
 * time into the objects under a root. SetCurve is the gate: it rejects property names that cannot
 * be parsed, which lets SampleAnimation parse them again without checking. Events are kept sorted
 * by time by both of their setters.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
// Which vector of the transform, and which component.
bool ParseProperty(const String& property, int& vector, int& axis) {
    const std::string p = property.ToUtf8();
    const auto dot = p.rfind('.');
    // Exactly one character must follow the last dot. "localPosition.y" gives vector 0 and axis 1;
    // a longer suffix fails.
    if (dot == std::string::npos || dot + 2 != p.size()) return false;
    const std::string head = p.substr(0, dot);
    const char a = p[dot + 1];
    if (a < 'x' || a > 'z') return false;
    axis = a - 'x';
    if (head == "localPosition" || head == "m_LocalPosition") vector = 0;
    else if (head == "localScale" || head == "m_LocalScale") vector = 1;
    else if (head == "localEulerAngles" || head == "localEulerAnglesRaw") vector = 2;
    else return false;
    return true;
}
}  // namespace

float AnimationClip::Length() const {
    float end = length_;
    for (const Binding& b : curves_)
        if (b.Curve.Length() > 0) end = std::max(end, b.Curve.Keys().back().Time);
    return end;
}

void AnimationClip::Events(std::vector<AnimationEvent> value) {
    events_ = std::move(value);
    std::stable_sort(events_.begin(), events_.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
    // upper_bound places the event after those with the same time, so equal times keep the order
    // in which they were added, as the stable sort above does.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.Time, [](float t, const AnimationEvent& x) { return t < x.Time; });
    events_.insert(at, e);
}

void AnimationClip::SetCurve(const String& relativePath, const String& propertyName, const AnimationCurve& curve) {
    int vector = 0, axis = 0;
    if (!ParseProperty(propertyName, vector, axis)) throw ArgumentException("Unknown animated property: " + propertyName, "propertyName");
    // A null path is replaced first so that the comparison below and the stored binding use the
    // same value.
    const String path = relativePath.IsNull() ? String("") : relativePath;
    curves_.erase(std::remove_if(curves_.begin(), curves_.end(),
                                 [&](const Binding& b) { return b.Path == path && b.Property == propertyName; }),
                  curves_.end());
    if (curve.Length() > 0) curves_.push_back({path, propertyName, curve});
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
    for (const Binding& b : curves_) {
        Ref<Transform> target = b.Path.Length() == 0 ? root.Transform() : root.Transform()->Find(b.Path);
        // A path that finds no object is skipped, so one clip can serve trees that lack some of
        // its targets.
        if (!target) continue;
        int vector = 0, axis = 0;
        ParseProperty(b.Property, vector, axis);
        const float value = b.Curve.Evaluate(time);
        // A curve drives one component, so the whole vector is read, changed on one axis and
        // written back. The other axes keep what earlier curves or the scene gave them.
        Vector3 v = vector == 0 ? target->LocalPosition() : vector == 1 ? target->LocalScale() : target->LocalEulerAngles();
        (axis == 0 ? v.X : axis == 1 ? v.Y : v.Z) = value;
        if (vector == 0) target->LocalPosition(v);
        else if (vector == 1) target->LocalScale(v);
        else target->LocalEulerAngles(v);
    }
}
}  // namespace Engine
