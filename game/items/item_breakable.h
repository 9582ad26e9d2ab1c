#pragma once
// A breakable prop: its effect swaps the intact model for its fragments and blows them apart;
// each fragment disappears 3 to 6 s of game time later. The next Init puts the fragments back
// where they were authored and shows the intact model again. The hiding belongs to the item, so
// the prop is authored with DeSpawnMode None (leaving the level would stop it with the rest).
#include <memory>
#include <vector>

#include "game/items/item_base.h"
#include "game/player/player.h"
#include "platform/engine/routine.h"
#include "platform/physics/mesh_collider.h"

// One fragment as authored.
class BreakableData {
public:
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    Engine::Ref<Engine::MeshCollider> MeshCollider;
    Engine::Vector3 Position;
    Engine::Vector3 EulerAngle;
    Engine::Ref<Engine::Transform> Transform;
};

class ItemBreakable : public ItemBase<Player> {
public:
    bool EnableBreak = false;
    float ExplodeForce = 0.0f;
    // From the item's position.
    Engine::Vector3 ExplodeCenter;
    float ExplodeRange = 0.0f;
    Engine::Ref<Engine::Transform> NormalTrans;
    Engine::Ref<Engine::Transform> BrokenTrans;
    std::vector<Engine::Ref<Engine::Transform>> BrokenList;

    bool IsBroken = false;
    std::vector<std::shared_ptr<BreakableData>> BrokenDatas;

    // The entity's creation steps, then the fragments are cached.
    void Awake() override;
    void Init() override;
    void OnTargetEffect(Engine::Ref<::Player>) override { Explode(); }

    // Records every fragment of BrokenList (null entries skipped), giving each a rigid body and a
    // convex mesh collider when it has none.
    virtual void CacheBreakableDatas();
    virtual void Explode();

    // Authoring tool: BrokenList becomes every mesh renderer under BrokenTrans (inactive ones
    // included), each given a rigid body and a convex mesh collider when missing.
    void AutoCache();

    // A convex mesh collider added to the fragment takes its points from the fragment's mesh.
    static Engine::Ref<Engine::MeshCollider> GetOrAddMeshCollider(const Engine::Ref<Engine::Transform>& fragment);

private:
    void StopHiding();

    // Pending fragment hides of the last break; a new Init cancels them.
    std::vector<Engine::RoutineHandle> hiding_;
};
