#pragma once
// The base of the game's script components: caches its transform, visual part, renderer, body and
// animator when the engine creates it, reaches the managers and pools, plays animator states by
// name, spawns effects and dispatches game events. Main thread only.
#include <functional>
#include <vector>

#include "framework/runtime/events/scene_listener.h"
#include "framework/runtime/events/u_event.h"
#include "framework/runtime/pool/entity_pool.h"
#include "platform/anim/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/ref.h"
#include "platform/lang/reflection.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

class CameraManager;
class GameManager;
class LayerSetting;
class Level;
class LevelManager;
class Player;
class SaveManager;
class UIController;
class UpgradeManager;

// Marks a property filled with the component of its type on the same object (ComponentBase<T>).
struct SubComponentAttribute {};
// Marks a property whose object goes back to the "Game" pool when the entity is disabled.
struct SubPoolInstanceAttribute {};
// Shown but not editable in the editor; no effect at run time.
struct ReadOnlyAttribute {};

// GameEntity<> is the base; GameEntity<T> its singleton form.
template <typename... T>
class GameEntity;

template <>
class GameEntity<> : public Veko::Events::SceneListener {
public:
    Engine::Ref<Engine::RectTransform> Rect;
    Engine::Ref<Engine::Transform> RendererTrans;
    Engine::Ref<Engine::Renderer> Renderer;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    Engine::Ref<Engine::Transform> Trans;
    Engine::Ref<Engine::Animator> Animator;
    Engine::String CurrentClip;
    std::vector<Engine::Reflection::Member> SubPoolInstanceList;

    void Awake() override;
    void OnDisable() override;

    virtual float DeltaTime() const;
    virtual float FixedDeltaTime() const;
    virtual float SelfScale() const { return selfScale_; }
    virtual void SelfScale(float value) { selfScale_ = value; }
    virtual void CacheComponent();
    virtual void CacheRendererComponent();
    virtual void CacheSubPoolInstance();
    virtual void DeSpawnSubPoolInstance();

    // Managers and pools; a manager not in the scene is null.
    static GameManager* Game();
    static LevelManager* Level();
    static SaveManager* Save();
    static CameraManager* Camera();
    static LayerSetting* Layer();
    static UIController* UI();
    static UpgradeManager* Upgrade();
    // The level now loaded, and the game manager's players (null, empty without the managers).
    static Engine::Ref<::Level> CurrentLevel();
    static Engine::Ref<::Player> Player();
    static const std::vector<Engine::Ref<::Player>>& PlayerList();
    static Veko::Pool::EntityPool& GamePool();
    static Veko::Pool::EntityPool& RubbishPool();
    static Veko::Pool::EntityPool& UIPool();
    static Veko::Pool::EntityPool& EffectPool();
    static Engine::Ref<Engine::Camera> MainCamera();
    static Engine::Ref<Engine::Camera> UICamera();

    // Pose of Trans.
    Engine::Ref<Engine::Transform> Parent() const { return Trans->Parent(); }
    void Parent(const Engine::Ref<Engine::Transform>& value) { Trans->Parent(value); }
    Engine::Vector3 Forward() const { return Trans->Forward(); }
    void Forward(Engine::Vector3 v) { Trans->Forward(v); }
    Engine::Vector3 Right() const { return Trans->Right(); }
    void Right(Engine::Vector3 v) { Trans->Right(v); }
    Engine::Vector3 Up() const { return Trans->Up(); }
    void Up(Engine::Vector3 v) { Trans->Up(v); }
    Engine::Vector3 Backward() const { return -Trans->Forward(); }
    void Backward(Engine::Vector3 v) { Trans->Forward(-v); }
    Engine::Vector3 Left() const { return -Trans->Right(); }
    void Left(Engine::Vector3 v) { Trans->Right(-v); }
    Engine::Vector3 Down() const { return -Trans->Up(); }
    void Down(Engine::Vector3 v) { Trans->Up(-v); }
    Engine::Vector3 Position() const { return Trans->Position(); }
    void Position(Engine::Vector3 v) { Trans->Position(v); }
    Engine::Vector3 LocalPosition() const { return Trans->LocalPosition(); }
    void LocalPosition(Engine::Vector3 v) { Trans->LocalPosition(v); }
    Engine::Quaternion Rotation() const { return Trans->Rotation(); }
    void Rotation(Engine::Quaternion v) { Trans->Rotation(v); }
    Engine::Quaternion LocalRotation() const { return Trans->LocalRotation(); }
    void LocalRotation(Engine::Quaternion v) { Trans->LocalRotation(v); }
    Engine::Vector3 EulerAngles() const { return Trans->EulerAngles(); }
    void EulerAngles(Engine::Vector3 v) { Trans->EulerAngles(v); }
    Engine::Vector3 LocalEulerAngles() const { return Trans->LocalEulerAngles(); }
    void LocalEulerAngles(Engine::Vector3 v) { Trans->LocalEulerAngles(v); }
    Engine::Vector3 LocalScale() const { return Trans->LocalScale(); }
    void LocalScale(Engine::Vector3 v) { Trans->LocalScale(v); }

    // Animator control by parameter or state name.
    void Play(const Engine::String& animationClipName, bool immediately = false);
    void InitAnimator();
    void FadeLayerWeight(const Engine::String& layerName, float weight, float duration);
    void PlayWithLayer(const Engine::String& animationClipName, float fadeWeightDuration);
    // A float tween of the layer's weight from `from` to `to`.
    void StartLayerWeightTween(const Engine::String& layerName, float from, float to, float duration);
    // The name Play last switched on ("" after InitAnimator).
    const Engine::String& LastPlayedName() const noexcept { return lastPlayed_; }

    void SpawnFx(const Engine::Ref<Engine::SceneObject>& fxTemplate);
    void SpawnFx(const Engine::Ref<Engine::SceneObject>& fxTemplate, const Engine::Ref<Engine::Transform>& parent);
    void SpawnFx(const Engine::Ref<Engine::SceneObject>& fxTemplate, const Engine::Ref<Engine::Transform>& parent,
                 Engine::Vector3 position);

    template <typename T, typename... A>
    void Dispatch(const T& eventType, A&&... args) {
        Veko::Events::UEvent::Dispatch<T>(eventType, std::forward<A>(args)...);
    }
    template <typename T, typename O, typename... A>
    void DispatchTo(const T& eventType, const O& target, A&&... args) {
        // O is a target object or an EventDispatcher::TargetPredicate.
        Veko::Events::UEvent::DispatchTo<T>(eventType, target, std::forward<A>(args)...);
    }
    template <typename T, typename... A>
    void DispatchGroup(const T& eventType, const rttr::variant& group, A&&... args) {
        Veko::Events::UEvent::DispatchGroup<T>(eventType, group, std::forward<A>(args)...);
    }

    // A fresh copy of the settings asset on every call.
    template <typename T>
    static Engine::Ref<T> GetSetting() {
        return T::Load();
    }

    // Runs the action; whatever it throws is logged as message + "\n" + the error's text.
    static void TryCatch(const std::function<void()>& action, const Engine::String& message);

    static void Log(const Engine::String& text);
    static void Warning(const Engine::String& text);
    static void Error(const Engine::String& text);
    static void Log(bool condition, const Engine::String& text);
    static void Warning(bool condition, const Engine::String& text);
    static void Error(bool condition, const Engine::String& text);

protected:
    // The creation step of GameEntity<T>, UiWindow<T>: the base steps, then the static instance.
    template <typename T>
    void AwakeSingleton(Engine::Ref<T>& ins) {
        GameEntity::Awake();
        auto* self = dynamic_cast<T*>(this);
        ins = self != nullptr ? Engine::Ref<T>(self) : Engine::Ref<T>();
    }
    // The component of the member's type (a Ref<X>) on the given object, polymorphic.
    static Engine::Ref<Engine::Component> ComponentFor(const Engine::Reflection::Member& member,
                                                       const Engine::SceneObject& owner);

    // Every registered class level of this component, own class first.
    template <typename A>
    std::vector<Engine::Reflection::Member> PropertiesWith();
    // This component as an instance of the registered class that declares the member.
    rttr::variant InstanceFor(const Engine::Reflection::Member& member);

private:
    float selfScale_ = 1.0f;
    Engine::String lastPlayed_;
};

// The singleton form: the last created T is Ins (null when the last one was no T).
template <typename T>
class GameEntity<T> : public GameEntity<> {
public:
    inline static Engine::Ref<T> Ins;
    void Awake() override { AwakeSingleton<T>(Ins); }
};

// Plain entity for objects that need only the base behaviour.
class EmptyEntity : public GameEntity<> {};
