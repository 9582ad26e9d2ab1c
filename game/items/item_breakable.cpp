/*
 * Swaps an intact model for loose fragments and can undo it for the next run. Awake records each
 * fragment's pose and physics components in BrokenDatas, a player contact leads through
 * OnTargetEffect to Explode, and Init restores everything from those records. IsBroken keeps a
 * second contact from exploding the prop again, and hiding_ holds the delayed hides that Explode
 * starts and Init cancels.
 */
#include "game/items/item_breakable.h"

#include "framework/extension/rigidbody_extension.h"
#include "framework/extension/script_extension.h"
#include "framework/extension/transform_extension.h"
#include "framework/runtime/util/rand_util.h"
#include "platform/render/mesh_renderer.h"

using Engine::Ref;

Ref<Engine::MeshCollider> ItemBreakable::GetOrAddMeshCollider(const Ref<Engine::Transform>& fragment) {
    // A collider that is already there is returned unchanged, with its authored settings.
    if (Ref<Engine::MeshCollider> found = fragment->SceneObject()->GetComponent<Engine::MeshCollider>()) return found;
    Ref<Engine::MeshCollider> collider = fragment->SceneObject()->AddComponent<Engine::MeshCollider>();
    collider->Convex(true);
    // The collider keeps no mesh of its own: its hull is the fragment's vertices.
    if (Ref<Engine::MeshFilter> filter = fragment->SceneObject()->GetComponent<Engine::MeshFilter>()) {
        if (Ref<Engine::Mesh> mesh = filter->SharedMesh()) {
            collider->MeshBounds(mesh->Bounds());
            collider->Points(mesh->Vertices());
        }
    }
    return collider;
}

void ItemBreakable::Awake() {
    ItemBase<::Player>::Awake();
    // Must happen before the first break, because the poses stored now are the ones every later
    // Init restores.
    CacheBreakableDatas();
}

void ItemBreakable::CacheBreakableDatas() {
    // Emptied first so that a repeated call does not record fragments twice.
    BrokenDatas.clear();
    for (const Ref<Engine::Transform>& fragment : BrokenList) {
        if (!fragment) continue;
        auto data = std::make_shared<BreakableData>();
        data->Rigidbody = Veko::Extension::TransformExtension::GetOrAddComponent<Engine::Rigidbody>(fragment);
        data->MeshCollider = GetOrAddMeshCollider(fragment);
        data->Transform = fragment;
        // Local values keep the restored pose right relative to the parent, even if the prop has
        // since been moved.
        data->Position = fragment->LocalPosition();
        data->EulerAngle = fragment->LocalEulerAngles();
        BrokenDatas.push_back(data);
    }
}

// Fills only BrokenList; the records used at run time are built from it by CacheBreakableDatas.
// The old list is dropped even when BrokenTrans is unset, which leaves it empty.
void ItemBreakable::AutoCache() {
    BrokenList.clear();
    if (!BrokenTrans) return;
    for (const auto& renderer : BrokenTrans->SceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        const Ref<Engine::Transform> fragment = renderer->Transform();
        Veko::Extension::TransformExtension::GetOrAddComponent<Engine::Rigidbody>(fragment);
        GetOrAddMeshCollider(fragment);
        BrokenList.push_back(fragment);
    }
}

void ItemBreakable::StopHiding() {
    for (const auto& handle : hiding_) StopRoutine(handle);
    hiding_.clear();
}

void ItemBreakable::Init() {
    ItemBase<::Player>::Init();
    // With breaking disabled neither model is touched, so both keep their authored visibility.
    if (!EnableBreak) return;
    // A hide still pending from the last break must not take a restored fragment away.
    StopHiding();
    IsBroken = false;
    if (NormalTrans) NormalTrans->SceneObject()->SetActive(true);
    if (BrokenTrans) BrokenTrans->SceneObject()->SetActive(false);
    for (const auto& data : BrokenDatas) {
        if (!data || !data->Transform) continue;
        data->Transform->SceneObject()->SetActive(false);
        data->Transform->LocalPosition(data->Position);
        data->Transform->LocalEulerAngles(data->EulerAngle);
        // Back as authored, at rest: the last break's speed would carry into the next one.
        if (data->Rigidbody) Veko::Extension::RigidbodyExtension::ClearMomentum(data->Rigidbody);
    }
}

void ItemBreakable::Explode() {
    // An UnLimit item can get here on every contact, but only the first one after an Init breaks
    // it.
    if (!EnableBreak || IsBroken) return;
    IsBroken = true;
    if (NormalTrans) NormalTrans->SceneObject()->SetActive(false);
    if (BrokenTrans) BrokenTrans->SceneObject()->SetActive(true);
    // The offset is added along world axes and does not turn with the prop: an item at (10, 0, 5)
    // with offset (0, 1, 0) explodes at (10, 1, 5).
    const Engine::Vector3 center = Position() + ExplodeCenter;
    const Ref<Engine::ScriptComponent> self(this);
    for (const auto& data : BrokenDatas) {
        if (!data || !data->Transform) continue;
        const Ref<Engine::SceneObject> fragment = data->Transform->SceneObject();
        // Init switched each fragment off on its own, so showing BrokenTrans is not enough. It is
        // done before the push so that the body is active when the force arrives.
        fragment->SetActive(true);
        if (data->Rigidbody) data->Rigidbody->AddExplosionForce(ExplodeForce, center, ExplodeRange);
        // Drawn per fragment, so the pieces vanish one by one instead of all together.
        const float delay = Veko::Util::RandUtil::RandFloat(3.0f, 6.0f);
        // The handle is kept so that StopHiding can cancel the hide if the prop is restored first.
        hiding_.push_back(Veko::Extension::ScriptExtension::ExecuteDelay(
            self, [fragment] {
                if (fragment) fragment->SetActive(false);
            },
            delay, true));
    }
}
