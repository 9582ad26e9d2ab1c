/*
 * Shows and hides a pooled model on a physics body and switches that body between layer and
 * collision setups. Init resets IsShow and then calls Show, so a respawned piece gets a new model.
 * IsShow and RenderInstance change together: Show takes a model from the pool, Hide gives it back,
 * ForgetRender only lets go of it. EnablePhysics and DisablePhysics store the layer and detection
 * mode in fields, which SetPhysic then writes to the object and its Rigidbody.
 */
#include "game/world/rubbish.h"

#include "framework/extension/rigidbody_extension.h"
#include "framework/extension/scene_object_extension.h"
#include "game/core/layer_setting.h"
#include "game/core/settings.h"
#include "framework/runtime/util/rand_util.h"
#include "platform/lang/collections.h"

using namespace Engine;
using Veko::Extension::SceneObjectExtension::SetLayerRecursion;

void Rubbish::Init() {
    LayerMask = LayerSetting::Ins->Rubbish;
    TemplateIndex = Veko::Util::RandUtil::RandInt(0, CountOf(RubbishSetting::Ins()->RubbishList));
    // A reused piece may still be marked as shown, and Show would then return without spawning a
    // model.
    IsShow = false;
    Show();
    CacheRendererComponent();
    SetPhysic();
}

void Rubbish::Show() {
    if (IsShow) return;
    IsShow = true;
    SceneObject()->SetActive(true);
    const auto& models = RubbishSetting::Ins()->RubbishList;
    // TemplateIndex outlives Hide, so a piece shown again gets the same model.
    RenderInstance = GamePool().Spawn(ListAt(models, TemplateIndex), RendererTrans);
    RenderInstance->Transform()->LocalScale(Vector3(Scale, Scale, Scale));
    // Only a model not already on the mask's layer is walked.
    const auto mask = static_cast<uint32_t>(LayerMask.Value());
    // With mask 1 << 8, a model on layer 8 shifts to 1 and is skipped; one on layer 6 shifts to 4
    // and is moved.
    if ((mask >> RenderInstance->Layer()) != 1u) SetLayerRecursion(RenderInstance, LayerMask);
}

void Rubbish::Hide() {
    if (!IsShow) return;
    IsShow = false;
    if (RenderInstance) {
        GamePool().DeSpawn(RenderInstance);
        RenderInstance = nullptr;
    }
    SceneObject()->SetActive(false);
}

void Rubbish::SetPhysic() {
    SetLayerRecursion(SceneObject(), LayerMask);
    // Speculative detection needs the kinematic flag in place first.
    if (CollisionDetectionMode == CollisionDetectionMode::ContinuousSpeculative) {
        Rigidbody->IsKinematic(IsKinematic);
        Rigidbody->CollisionDetectionMode(CollisionDetectionMode);
    } else {
        Rigidbody->CollisionDetectionMode(CollisionDetectionMode);
        Rigidbody->IsKinematic(IsKinematic);
    }
}

void Rubbish::EnablePhysics() {
    LayerMask = LayerSetting::Ins->Rubbish;
    Rigidbody->IsKinematic(false);
    CollisionDetectionMode = CollisionDetectionMode::Discrete;
    SetPhysic();
    Veko::Extension::RigidbodyExtension::ClearMomentum(Rigidbody);
}

void Rubbish::DisablePhysics(bool isKinematic) {
    IsKinematic = isKinematic;
    LayerMask = LayerSetting::Ins->RubbishRecycle;
    CollisionDetectionMode = isKinematic ? CollisionDetectionMode::ContinuousSpeculative : CollisionDetectionMode::Discrete;
    SetPhysic();
}

// With IsShow false a later Hide returns early, so the model is not despawned a second time.
void Rubbish::ForgetRender() {
    IsShow = false;
    RenderInstance = nullptr;
}
