#pragma once
// Shared steps of the typed physics queries: the component a collider stands for, and the
// nearest/farthest selections over collected entries.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/runtime/maths/math_util.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"

namespace Veko::Util::Detail {

// The first T on the collider's object or its nearest ancestor; empty when there is none.
template <typename T, typename C>
Engine::Ref<T> ComponentOfCollider(const Engine::Ref<C>& collider) {
    if (!collider) return Engine::Ref<T>();
    Engine::Ref<Engine::SceneObject> owner = collider->SceneObject();
    if (!owner) return Engine::Ref<T>();
    return owner->template GetComponentInParent<T>(true);
}

// The collected components of the colliders, in their order; with `once`, each component once.
template <typename T, typename C>
std::vector<Engine::Ref<T>> Collect(const std::vector<Engine::Ref<C>>& colliders, bool once) {
    std::vector<Engine::Ref<T>> result;
    for (const auto& collider : colliders) {
        Engine::Ref<T> found = ComponentOfCollider<T>(collider);
        if (!found) continue;
        if (once && std::find(result.begin(), result.end(), found) != result.end()) continue;
        result.push_back(found);
    }
    return result;
}

// World position of an entry (T may be an interface a component implements).
template <typename T>
Engine::Vector3 PositionOf(const Engine::Ref<T>& entry) {
    const auto* component = dynamic_cast<const Engine::Component*>(entry.Get());
    if (component == nullptr) throw Engine::NullReferenceException();
    return component->Transform()->Position();
}

// Squared distance from a point to an entry, in space or in the plane (x and y only).
template <typename T>
auto SpaceDistance(Engine::Vector3 position) {
    return [position](const Engine::Ref<T>& e) { return Veko::Maths::MathUtil::SqrDistance(position, PositionOf(e)); };
}
template <typename T>
auto PlaneDistance(Engine::Vector2 position) {
    return [position](const Engine::Ref<T>& e) {
        Engine::Vector3 p = PositionOf(e);
        return Veko::Maths::MathUtil::SqrDistance(position, Engine::Vector2(p.X, p.Y));
    };
}

// The entry with the strictly smallest (nearest) or largest key; the first one on ties.
template <typename T, typename Key>
Engine::Ref<T> PickOne(const std::vector<Engine::Ref<T>>& entries, bool nearest, Key key) {
    if (entries.empty()) return Engine::Ref<T>();
    Engine::Ref<T> best = entries.front();
    float bestKey = key(best);
    for (size_t i = 1; i < entries.size(); ++i) {
        float k = key(entries[i]);
        if (nearest ? k < bestKey : k > bestKey) {
            best = entries[i];
            bestKey = k;
        }
    }
    return best;
}

// A sorted copy cut to the first `count` entries; null when nothing was collected.
template <typename T, typename Key>
std::optional<std::vector<Engine::Ref<T>>> PickFew(const std::vector<Engine::Ref<T>>& entries, bool nearest,
                                                   int32_t count, Key key) {
    if (entries.empty()) return std::nullopt;
    std::vector<std::pair<float, Engine::Ref<T>>> keyed;
    keyed.reserve(entries.size());
    for (const auto& entry : entries) keyed.emplace_back(key(entry), entry);
    std::stable_sort(keyed.begin(), keyed.end(), [nearest](const auto& a, const auto& b) {
        return nearest ? a.first < b.first : a.first > b.first;
    });
    std::vector<Engine::Ref<T>> result;
    size_t take = count <= 0 ? 0 : std::min(keyed.size(), static_cast<size_t>(count));
    result.reserve(take);
    for (size_t i = 0; i < take; ++i) result.push_back(keyed[i].second);
    return result;
}

}  // namespace Veko::Util::Detail
