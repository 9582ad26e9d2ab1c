/*
 * Keeps a pile of entities whose place in List decides their slot and how strongly they sway. Add
 * parents an entry and makes its body kinematic, so the pose comes from Sway, which FixedUpdate
 * runs while Active is set. Init empties the pile and turns Active on; Spread turns it off and
 * gives the entries back to physics, leaving them in List.
 */
#include "game/player/stack_list.h"

#include <cmath>

#include "framework/runtime/util/rand_util.h"
#include "platform/lang/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

using Engine::Ref;
using Engine::Vector3;

namespace {
// Prefers the entity's own Rigidbody field and searches its components only when that is null. The
// result may still be null: Add accepts that, Spread throws.
Ref<Engine::Rigidbody> BodyOf(const Ref<GameEntity<>>& entity) {
    return entity->Rigidbody ? entity->Rigidbody : entity->GetComponent<Engine::Rigidbody>();
}
}  // namespace

void StackList::Init() {
    for (const auto& entry : List)
        if (entry) GamePool().DeSpawn(entry->SceneObject());
    List.clear();
    Active = true;
}

void StackList::Add(const Ref<GameEntity<>>& instance) {
    instance->Trans->SetParent(Trans, true);
    instance->Trans->LocalScale(Vector3::One() * Scale);
    if (Ref<Engine::Rigidbody> body = BodyOf(instance)) body->IsKinematic(true);
    List.push_back(instance);
}

void StackList::Add(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        Add(GamePool().Spawn<GameEntity<>>(Template, Trans, Vector3::Zero()));
}

void StackList::Remove(int32_t count) {
    for (int32_t i = 0; i < count && !List.empty(); ++i) {
        const Ref<GameEntity<>> last = List.back();
        List.pop_back();
        if (last) GamePool().DeSpawn(last->SceneObject());
    }
}

// Drops the first match only, and an instance that is not in the list is not despawned. Entries
// above the removed one move down an index, so the next sway gives them new slots.
void StackList::Remove(const Ref<GameEntity<>>& instance) {
    if (!instance) return;
    for (auto it = List.begin(); it != List.end(); ++it) {
        if (*it != instance) continue;
        List.erase(it);
        GamePool().DeSpawn(instance->SceneObject());
        return;
    }
}

Vector3 StackList::GetMoneyPosition(int32_t index) const {
    // Both Grid sides must be non-zero, as they are divisors. With a 2 x 2 grid, index 5 gives
    // layer 1, rest 1, row 0, column 1, so the slot is (-Size.X, Size.Y, 0).
    const int32_t perLayer = Grid.X * Grid.Y;
    const int32_t layer = index / perLayer;
    const int32_t rest = index - layer * perLayer;
    const int32_t row = rest / Grid.X;
    const int32_t column = rest - row * Grid.X;
    return Vector3(Size.X * static_cast<float>(row - Grid.X / 2), Size.Y * static_cast<float>(layer),
                   Size.Z * static_cast<float>(column - Grid.Y / 2));
}

void StackList::Spread() {
    namespace RandUtil = Veko::Util::RandUtil;
    // Stopped first, since a further Sway would overwrite the poses physics is now moving.
    Active = false;
    for (const auto& entry : List) {
        if (!entry) continue;
        Ref<Engine::Rigidbody> body = BodyOf(entry);
        if (!body) throw Engine::NullReferenceException("StackList.Spread: an entry has no rigid body.");
        body->IsKinematic(false);
        // A SpreadForce of 100 draws a force between 10 and 100 for each entry, around a randomly
        // shifted centre, so the entries do not fly off alike.
        const float force = RandUtil::RandFloat(std::sqrt(SpreadForce), SpreadForce);
        body->AddExplosionForce(force, entry->Position() + RandUtil::RandVector3(-1.0f, 1.0f), 5.0f);
    }
}

void StackList::FixedUpdate() {
    if (Active) Sway();
}

void StackList::Sway() {
    // The newest position sits at the back and at most EffectFrame are kept: with 3, delta spans
    // the last two steps.
    _positionList.push_back(Position());
    while (static_cast<int32_t>(_positionList.size()) > EffectFrame) _positionList.pop_front();
    // Back along the recent path; no history (EffectFrame 0) is no travel.
    const Vector3 delta = _positionList.empty() ? Vector3::Zero() : _positionList.front() - _positionList.back();
    _currentDirection = Vector3::Lerp(_currentDirection, delta, DeltaTime() * EffectSpeed);
    const Vector3 n = _currentDirection.Normalized();
    float k = 0.0f;
    if (MaxDistance > 0.0f) {
        k = Engine::Mathf::Clamp(_currentDirection.Magnitude() / MaxDistance, 0.0f, 1.0f);
    } else if (!warnedDistance_) {
        // 0/0 would write NaN into every entry's pose.
        warnedDistance_ = true;
        Warning(Engine::String("StackList '") + SceneObject()->Name() +
                Engine::String("': MaxDistance must be positive; the stack does not sway."));
    }
    // The travel history above is updated even with inertia off, but no entry is posed.
    if (!EnableInertia) return;
    const int32_t count = Count();
    const Vector3 e = EulerAngles();
    // Horizontal and at right angles to n, so entries tilt along the line of travel.
    const Vector3 axis(n.Z, 0.0f, -n.X);
    for (int32_t i = 0; i < count; ++i) {
        const Ref<GameEntity<>>& entry = List[static_cast<std::size_t>(i)];
        if (!entry) continue;
        // Grows with height: for k 0.5 and four entries, t is 0, 0.125, 0.25 and 0.375, so the
        // bottom entry reads each curve at its start.
        const float t = k * static_cast<float>(i) / static_cast<float>(count);
        const Vector3 offset = -n * (OffsetCurve.Evaluate(t) * MaxOffset) +
                               Vector3(0.0f, -1.0f, 0.0f) * (HeightCurve.Evaluate(t) * MaxHeight);
        Engine::Transform& trans = *entry->Trans;
        trans.LocalPosition(GetMoneyPosition(i) + offset);
        trans.LocalEulerAngles(e + axis * (RotateCurve.Evaluate(t) * MaxRotate));
    }
}
