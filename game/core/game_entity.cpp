/*
 * Sets up an entity when the engine creates it and gives derived components shared helpers. Awake
 * stores the transform, then CacheComponent looks up the visual parts and the properties marked as
 * pooled; OnDisable hands the objects held by those properties back to the pool. The manager
 * accessors read a singleton's Ins at the moment of the call, so the result can be null. Animator
 * control rests on one remembered name, lastPlayed_, by which the next Play switches off the
 * previous bool parameter.
 */
#include "game/core/game_entity.h"

#include "framework/extension/animator_extension.h"
#include "framework/extension/type_extension.h"
#include "framework/extension/script_extension.h"
#include "framework/extension/transform_extension.h"
#include "framework/runtime/particle/particle_spawner.h"
#include "framework/runtime/pool/pool_manager.h"
#include "game/core/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/store/upgrade_manager.h"
#include "tween/facade/swoop_catalogue.h"
#include "game/core/layer_setting.h"
#include "game/core/save_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/lang/log.h"

using Engine::Ref;
using Engine::String;
namespace AnimatorExtension = Veko::Extension::AnimatorExtension;

// Trans must be set before CacheComponent, which searches from it. The fallback comes last because
// that search overwrites RendererTrans; without a matching child the entity's own transform serves
// as its visual part.
void GameEntity<>::Awake() {
    SceneListener::Awake();
    SelfScale(1.0f);
    Trans = Transform();
    CacheComponent();
    if (!RendererTrans) RendererTrans = Trans;
}

void GameEntity<>::OnDisable() {
    SceneListener::OnDisable();
    DeSpawnSubPoolInstance();
}

// The entity's own time: a frame of 0.02 s at SelfScale 0.5 counts as 0.01 s, and a scale of 0
// stops what is driven by it.
float GameEntity<>::DeltaTime() const { return Engine::Time::DeltaTime() * SelfScale(); }
float GameEntity<>::FixedDeltaTime() const { return Engine::Time::FixedDeltaTime() * SelfScale(); }

void GameEntity<>::CacheComponent() {
    Rect = Trans.As<Engine::RectTransform>();
    RendererTrans = Veko::Extension::TransformExtension::FindInAllChildFuzzy(Trans, "Renderer", false);
    CacheRendererComponent();
    CacheSubPoolInstance();
}

void GameEntity<>::CacheRendererComponent() {
    Rigidbody = GetComponentInChildren<Engine::Rigidbody>();
    Renderer = GetComponentInChildren<Engine::Renderer>();
    Animator = GetComponentInChildren<Engine::Animator>();
}

template <typename A>
std::vector<Engine::Reflection::Member> GameEntity<>::PropertiesWith() {
    std::vector<Engine::Reflection::Member> found;
    // Without RTTR_ENABLE each registered level lists its own members: own class first.
    for (const Engine::ComponentType* level : Engine::Detail::ReflectedLevels(*this)) {
        for (auto& [member, attributes] : Veko::Extension::TypeExtension::GetPropertiesWithAttribute<A>(level->RttrType()))
            found.push_back(member);
    }
    return found;
}

// A property declared by a base level is accessed through an instance of that base, so the level
// equal to the declaring type is chosen; if none matches, the component's own class is used.
rttr::variant GameEntity<>::InstanceFor(const Engine::Reflection::Member& member) {
    for (const Engine::ComponentType* level : Engine::Detail::ReflectedLevels(*this))
        if (level->RttrType() == member.DeclaringType()) return level->AsInstance(*this);
    return Engine::Detail::ReflectedLevels(*this).front()->AsInstance(*this);
}

// ComponentBase calls this template from a header while its body is here, so the linker needs this
// instantiation; a further attribute used from another source needs its own line.
template std::vector<Engine::Reflection::Member> GameEntity<>::PropertiesWith<SubComponentAttribute>();

void GameEntity<>::CacheSubPoolInstance() {
    SubPoolInstanceList.clear();
    SubPoolInstanceList = PropertiesWith<SubPoolInstanceAttribute>();
}

void GameEntity<>::DeSpawnSubPoolInstance() {
    for (const auto& member : SubPoolInstanceList) {
        const rttr::variant self = InstanceFor(member);
        rttr::variant value = member.GetValue(self);
        const Engine::Detail::RefType* refType = Engine::FindRefType(value.get_type());
        Ref<Engine::Object> object = refType != nullptr ? refType->ToObject(value) : Ref<Engine::Object>();
        if (!object) continue;
        if (auto so = object.As<Engine::SceneObject>()) {
            GamePool().DeSpawn(so);
        } else if (auto script = object.As<Engine::ScriptComponent>()) {
            // A script stands for the object it sits on, so that whole object is returned.
            GamePool().DeSpawn(script->SceneObject());
        }
        // Clearing the property keeps a second disable from handing the same object back again.
        // refType cannot be null here, since a null one leaves object empty and skips the member.
        member.SetValue(self, rttr::variant(refType->FromObject(Ref<Engine::Object>())));
    }
}

Ref<Engine::Component> GameEntity<>::ComponentFor(const Engine::Reflection::Member& member,
                                                  const Engine::SceneObject& owner) {
    const Engine::Detail::RefType* refType = Engine::FindRefType(member.Type());
    if (refType == nullptr) return Ref<Engine::Component>();
    // The first component that converts to the member's type wins: with two candidates on the
    // object, the lower index is taken.
    for (int32_t i = 0; i < owner.ComponentCount(); ++i) {
        Ref<Engine::Component> c = owner.GetComponentAtIndex(i);
        if (refType->FromObject(Ref<Engine::Object>(c.Get())).is_valid()) return c;
    }
    return Ref<Engine::Component>();
}

GameManager* GameEntity<>::Game() { return GameManager::Ins.Get(); }
LevelManager* GameEntity<>::Level() { return LevelManager::Ins.Get(); }
UpgradeManager* GameEntity<>::Upgrade() { return UpgradeManager::Ins.Get(); }

Ref<::Level> GameEntity<>::CurrentLevel() {
    auto* manager = Level();
    return manager != nullptr ? manager->Level : Ref<::Level>();
}

Ref<::Player> GameEntity<>::Player() {
    auto* game = Game();
    return game != nullptr ? game->Player : Ref<::Player>();
}

const std::vector<Ref<::Player>>& GameEntity<>::PlayerList() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Ref<::Player>> none;
    auto* game = Game();
    return game != nullptr ? game->PlayerList : none;
}

CameraManager* GameEntity<>::Camera() { return CameraManager::Ins.Get(); }
LayerSetting* GameEntity<>::Layer() { return LayerSetting::Ins.Get(); }
SaveManager* GameEntity<>::Save() { return SaveManager::Ins.Get(); }
UIController* GameEntity<>::UI() { return UIController::Ins.Get(); }
Veko::Pool::EntityPool& GameEntity<>::GamePool() { return Veko::Pool::PoolManager::Ins()->Item("Game"); }
Veko::Pool::EntityPool& GameEntity<>::RubbishPool() { return Veko::Pool::PoolManager::Ins()->Item("Rubbish"); }
Veko::Pool::EntityPool& GameEntity<>::UIPool() { return Veko::Pool::PoolManager::Ins()->Item("UI"); }
Veko::Pool::EntityPool& GameEntity<>::EffectPool() { return Veko::Particle::ParticleSpawner::EntityPool(); }

Ref<Engine::Camera> GameEntity<>::MainCamera() {
    auto* manager = Camera();
    return manager != nullptr ? manager->Camera : Ref<Engine::Camera>();
}

Ref<Engine::Camera> GameEntity<>::UICamera() {
    auto* controller = UI();
    return controller != nullptr ? controller->Camera : Ref<Engine::Camera>();
}

// CurrentClip is set even without an animator, lastPlayed_ only once one is found. With a bool Run
// and a trigger Jump: Play Run sets Run true; Play Jump sets Run false and fires Jump; the next
// Play Run finds that Jump is no bool, switches nothing off and sets Run true again.
void GameEntity<>::Play(const String& animationClipName, bool immediately) {
    using Type = Engine::AnimatorControllerParameterType;
    CurrentClip = animationClipName;
    if (!Animator) Animator = GetComponentInChildren<Engine::Animator>(true);
    if (!Animator) return;
    // Runs for immediate plays too, so the old bool does not stay set behind a state that is
    // played directly.
    if (!String::IsNullOrEmpty(lastPlayed_) && AnimatorExtension::CheckParameterExist(Animator, lastPlayed_, Type::Bool))
        Animator->SetBool(lastPlayed_, false);
    if (!immediately) {
        if (AnimatorExtension::CheckParameterExist(Animator, animationClipName, Type::Bool)) {
            Animator->SetBool(animationClipName, true);
            lastPlayed_ = animationClipName;
            return;
        }
        if (AnimatorExtension::CheckParameterExist(Animator, animationClipName, Type::Trigger)) {
            Animator->SetTrigger(animationClipName);
            lastPlayed_ = animationClipName;
            return;
        }
    }
    // The engine warns on an unknown state, so the name is tested first.
    if (AnimatorExtension::CheckClipExist(Animator, animationClipName)) Animator->Play(animationClipName);
    lastPlayed_ = animationClipName;
}

// Clearing lastPlayed_ matches the bools all being off, so the next Play has nothing to undo.
// Triggers and CurrentClip are left as they are.
void GameEntity<>::InitAnimator() {
    if (!Animator) return;
    lastPlayed_ = String("");
    for (const auto& p : Animator->Parameters())
        if (p.Type == Engine::AnimatorControllerParameterType::Bool) Animator->SetBool(p.Name, false);
}

void GameEntity<>::FadeLayerWeight(const String& layerName, float weight, float duration) {
    if (!Animator || !AnimatorExtension::CheckLayerExist(Animator, layerName)) return;
    // Starts from the layer's present weight, so a layer at 0.4 moves from there to its target
    // without a jump.
    StartLayerWeightTween(layerName, AnimatorExtension::GetLayerWeight(Animator, layerName), weight, duration);
}

void GameEntity<>::StartLayerWeightTween(const String& layerName, float from, float to, float duration) {
    // The tween captures the animator and not the entity, so its steps do not depend on this, and
    // they do nothing once the animator reference is empty.
    Ref<Engine::Animator> animator = Animator;
    Veko::Mirel::Swoop::Value<float>(from, to, duration, [animator, layerName](float weight) {
        if (animator) AnimatorExtension::SetLayerWeight(animator, layerName, weight);
    });
}

// The clip and its layer share one name. With a length of 2 s and a fade of 0.25 s, the weight is
// full at 0.25, starts down at 2 and reaches 0 at 2.25.
void GameEntity<>::PlayWithLayer(const String& animationClipName, float fadeWeightDuration) {
    Play(animationClipName, false);
    if (!Animator || !AnimatorExtension::CheckLayerExist(Animator, animationClipName)) return;
    const float length = AnimatorExtension::GetCurrentAnimatorStateInfo(Animator, animationClipName).Length;
    FadeLayerWeight(animationClipName, 1.0f, fadeWeightDuration);
    Ref<GameEntity<>> self(this);
    Veko::Extension::ScriptExtension::ExecuteDelay(
        self.As<Engine::ScriptComponent>(),
        [self, animationClipName, fadeWeightDuration] {
            if (self) self->FadeLayerWeight(animationClipName, 0.0f, fadeWeightDuration);
        },
        length, true);
}

// The shorter overloads fill in defaults and end in the last one: the parent is Trans, and the
// position is the parent's, or zero for a null parent.
void GameEntity<>::SpawnFx(const Ref<Engine::SceneObject>& fxTemplate) { SpawnFx(fxTemplate, Trans); }

void GameEntity<>::SpawnFx(const Ref<Engine::SceneObject>& fxTemplate, const Ref<Engine::Transform>& parent) {
    SpawnFx(fxTemplate, parent, parent ? parent->Position() : Engine::Vector3::Zero());
}

void GameEntity<>::SpawnFx(const Ref<Engine::SceneObject>& fxTemplate, const Ref<Engine::Transform>& parent,
                           Engine::Vector3 position) {
    if (!fxTemplate) return;
    Veko::Particle::ParticleSpawner::Spawn(fxTemplate, parent, position, true, true, false);
}

// Engine exceptions have their own handler so that the type name reaches the log; the last handler
// takes thrown values of any other type.
void GameEntity<>::TryCatch(const std::function<void()>& action, const String& message) {
    try {
        action();
    } catch (const Engine::Exception& e) {
        Engine::Log::Error(message + String("\n") + String(e.TypeName()) + String(": ") + e.Message());
    } catch (const std::exception& e) {
        Engine::Log::Error(message + String("\n") + String(e.what()));
    } catch (...) {
        Engine::Log::Error(message + String("\nunknown exception"));
    }
}

void GameEntity<>::Log(const String& text) { Engine::Log::Info(text); }
void GameEntity<>::Warning(const String& text) { Engine::Log::Warning(text); }
void GameEntity<>::Error(const String& text) { Engine::Log::Error(text); }
// The caller builds the text before the test, so a costly message takes its time even when the
// condition is false.
void GameEntity<>::Log(bool condition, const String& text) {
    if (condition) Log(text);
}
void GameEntity<>::Warning(bool condition, const String& text) {
    if (condition) Warning(text);
}
void GameEntity<>::Error(bool condition, const String& text) {
    if (condition) Error(text);
}
