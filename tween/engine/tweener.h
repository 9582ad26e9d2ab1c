#pragma once
// Tweener<>: the abstract root of every animated value. A tweener animates one value inside a
// window of its owning TweenData's time line: the data hands it a normalised position, GetFactor
// turns that into an eased factor (or NaN: leave the value alone now) and Sample applies it.
// The typed layers Tweener<TTarget> and Tweener<TTarget, TValue> derive from it.
//
// Tweeners are std::shared_ptr instances, never copied or moved (accessors of the typed layers
// capture them). The constructor sets only FoldOut; every other default comes from Reset.
#include <rttr/rttr_enable.h>
#include <rttr/registration_friend.h>

#include <cstdint>
#include <memory>

#include "platform/lang/string.h"
#include "platform/math/animation_curve.h"
#include "tween/engine/tween_enums.h"

namespace Veko::Mirel {

class EaseFunction;
class TweenData;

template <class... T>
class Tweener;

template <>
class Tweener<> {
public:
    Tweener() = default;
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // -- authored fields (their defaults come from Reset) --
    bool Active = false;
    float Duration = 0.0f;
    float Delay = 0.0f;
    bool HoldStart = false;
    bool HoldEnd = false;
    // An EaseType key; any negative key selects Curve.
    int32_t Ease = 0;
    float Strength = 0.0f;
    Engine::AnimationCurve Curve;
    SpaceMode Space = SpaceMode::World;
    bool FoldOut = true;
    Mirel::DurationMode DurationMode = Mirel::DurationMode::DurationDelay;

    // -- run-time state --
    // The last factor GetFactor decided, also when it told the data not to sample.
    float Factor = 0.0f;
    bool IsCurrentLoopFinished = false;

    bool IsPrepared() const noexcept { return isPrepared_; }
    void IsPrepared(bool value) noexcept { isPrepared_ = value; }
    // The owning data, or null; held weakly, so it never dangles.
    std::shared_ptr<TweenData> Data() const noexcept { return data_.lock(); }
    void Data(const std::shared_ptr<TweenData>& value) noexcept {
        data_ = value;
        rawData_ = value.get();
    }
    // Whether the owning data is set and alive, without taking a reference to it.
    bool HasData() const noexcept { return !data_.expired(); }

    // -- derived properties --
    bool SingleMode() const;
    float TotalDuration() const noexcept { return Delay + Duration; }
    float DurationFrom() const noexcept { return Delay; }
    // Moves the whole window: Delay = max(v, 0).
    void DurationFrom(float value) noexcept;
    float DurationTo() const noexcept { return Delay + Duration; }
    // Ends the window at v; a value not above Delay collapses it to length 0 at max(v, 0).
    void DurationTo(float value) noexcept;
    // The normalised forms read Data.Duration: NullReferenceException without Data.
    float DurationFromNormalized() const;
    void DurationFromNormalized(float value);
    float DurationToNormalized() const;
    void DurationToNormalized(float value);
    bool IsCustomCurve() const noexcept { return Ease < 0; }
    // The ease function of Ease, looked up again only when the key changed. KeyNotFoundException
    // for a key that is not registered.
    const std::shared_ptr<EaseFunction>& CacheEaseFunction();

    // -- capabilities (authoring hooks, except SupportTarget and SupportSpace) --
    virtual bool SupportTarget() const { return true; }
    virtual bool SupportFromTo() const { return true; }
    virtual bool SupportSpace() const { return false; }
    virtual bool SupportSpeedBased() const { return false; }
    virtual bool SupportSetCurrentValue() const { return true; }
    virtual bool SupportOnUpdate() const { return true; }
    virtual bool SupportIndependentAxis() const { return false; }
    virtual bool OneTimeTweener() const { return false; }
    virtual int32_t AxisCount() const { return 1; }

    virtual void PreSample();
    // Called on every tweener, active or not, when its data leaves the manager after a stop.
    virtual void StopSample() {}
    virtual float GetSpeedBasedDuration() { return Duration; }
    // The eased factor for a position on the data's time line, or NaN to leave the value alone.
    // NullReferenceException without Data.
    virtual float GetFactor(float normalizedDuration);
    virtual void Sample(float factor) = 0;
    // Edit-time preview hooks: the data calls them only while the application is not playing.
    virtual void SetDirty() {}
    virtual void RecordObject() {}
    virtual void RestoreObject() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    virtual void Reset();
    // Subclasses drop their code callbacks here.
    virtual void ResetCallback() {}
    virtual void ReverseFromTo() {}
    // Path tweeners draw their path.
    virtual void OnDrawGuides() {}

    RTTR_ENABLE()
    RTTR_REGISTRATION_FRIEND

private:
    // The owning data for a read on the main thread, where nothing frees it meanwhile; no
    // reference is taken, as the sampling path runs for every tweener each frame.
    // NullReferenceException without one.
    TweenData& BoundData() const;

    bool isPrepared_ = false;
    int32_t cacheEaseKey_ = 0;
    std::shared_ptr<EaseFunction> cacheEaseFunction_;
    std::weak_ptr<TweenData> data_;
    TweenData* rawData_ = nullptr;  // data_'s object while data_ is alive
};

// Authoring description of a concrete tweener class (RTTR attribute metadata on its type).
struct TweenerAttribute {
    TweenerAttribute(Engine::String displayName, Engine::String group)
        : DisplayName(std::move(displayName)), Group(std::move(group)) {}
    TweenerAttribute(Engine::String displayName, Engine::String group, Engine::String iconName)
        : DisplayName(std::move(displayName)), Group(std::move(group)), IconName(std::move(iconName)) {}

    Engine::String DisplayName;
    Engine::String Group;
    Engine::String IconName;
};

using TweenerPtr = std::shared_ptr<Tweener<>>;

}  // namespace Veko::Mirel
