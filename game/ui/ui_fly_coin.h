#pragma once
// Flies coins (and, by index, other rewards) on the UI layer from a screen point to a target:
// random scatter, curves per axis, a scale pop on the coin and on the target, a live-coin cap per
// template and a per-batch spawn limit. Start and end are screen units. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/runtime/pool/entity_pool.h"
#include "game/core/game_entity.h"
#include "platform/engine/routine.h"
#include "platform/math/animation_curve.h"

class UIFlyCoinData {
public:
    Engine::String Name;
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::SceneObject> Template;
};

class UIFlyCoin : public GameEntity<UIFlyCoin> {
public:
    using Action = std::function<void()>;

    static constexpr int32_t Coin = 0;
    static constexpr int32_t Key = 1;
    static constexpr int32_t Ball = 2;

    float FlyDuration = 1.0f;
    float Interval = 0.05f;
    float RandomStartPos = 100.0f;
    int32_t PerFrameLimit = 5;
    int32_t MaxCount = 100;
    Engine::AnimationCurve CurveX;
    Engine::AnimationCurve CurveY;
    Engine::AnimationCurve CurveScaleCoin;
    float ScaleTargetDuration = 0.0f;
    Engine::AnimationCurve CurveScaleTarget;
    std::vector<std::shared_ptr<UIFlyCoinData>> TargetList;

    static Veko::Pool::EntityPool& CoinPool();

    // Each starts FlyCo on this component and returns at once; an index outside TargetList is
    // ArgumentOutOfRangeException.
    void Fly(int32_t index, Engine::Vector3 startPos, int32_t count, Action onEach, Action onDone);
    void Fly(int32_t index, Engine::Vector3 startPos, int32_t count, float interval, Action onEach, Action onDone);
    void Fly(int32_t index, Engine::Vector3 startPos, Engine::Vector3 endPos,
             const Engine::Ref<Engine::Transform>& scaleTargetTrans, int32_t count, Action onEach, Action onDone);
    void Fly(int32_t index, Engine::Vector3 startPos, Engine::Vector3 endPos,
             const Engine::Ref<Engine::Transform>& scaleTargetTrans, int32_t count, float interval, Action onEach,
             Action onDone);
    void Fly(const Engine::Ref<Engine::SceneObject>& coinTemplate, Engine::Vector3 startPos, Engine::Vector3 endPos,
             const Engine::Ref<Engine::Transform>& scaleTargetTrans, int32_t count, float interval, Action onEach,
             Action onDone);

    Engine::Routine FlyCo(Engine::Ref<Engine::SceneObject> coinTemplate, Engine::Vector3 startPos,
                          Engine::Vector3 endPos, Engine::Ref<Engine::Transform> scaleTargetTrans, int32_t count,
                          float interval, Action onEach, Action onDone);

private:
    const UIFlyCoinData& Entry(int32_t index) const;
    // PerFrameLimit, counted as 1 (with one warning) when below 1.
    int32_t BatchLimit();
    void SpawnCoin(const Engine::Ref<Engine::SceneObject>& coinTemplate, Engine::Vector3 startPos,
                   Engine::Vector3 endPos, const Engine::Ref<Engine::Transform>& scaleTargetTrans, const Action& onEach);

    bool warnedLimit_ = false;
};
