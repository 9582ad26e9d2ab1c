/*
 * Works out what the shake, path, gravity and sub-animation tweeners write at each sample. The
 * shake fixes its start pose and offset in PreSample, and Sample adds a weighted share of that
 * offset, so PreSample has to come first. A path turns the factor into a world position, straight
 * from its curve or, when speed based, through a cached polyline. A sub-animation passes its calls
 * on to another host's data, and one chain shared by all sub-animations stops cycles.
 */
#include "tween/tweeners/special/special_tweeners.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/gizmos.h"
#include "platform/math/global_random.h"
#include "platform/math/quaternion.h"
#include "platform/physics/physics.h"
#include "tween/engine/internal_extension.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

using Engine::Vector3;

void TweenShakeData::Reset() {
    Mode = ShakeMode::Random;
    Position = Vector3(1.0f, 1.0f, 1.0f);
    Rotation = Vector3(0.0f, 0.0f, 0.0f);
    Scale = Vector3(0.0f, 0.0f, 0.0f);
    Count = 5;
    // Each key begins with time and value: the wave rises to 1 at a quarter, crosses 0 at half,
    // falls to -1 at three quarters and returns to 0. The first and last keys differ only in time,
    // so successive waves join smoothly.
    Curve = Engine::AnimationCurve({{0.0f, 0.0f, 5.0f, 5.0f},
                                    {0.25f, 1.0f, 0.0f, 0.0f},
                                    {0.5f, 0.0f, -5.0f, -5.0f},
                                    {0.75f, -1.0f, 0.0f, 0.0f},
                                    {1.0f, 0.0f, 5.0f, 5.0f}});
}

Vector3 TweenShake::ValuePosition() const {
    return Space == SpaceMode::Local ? Target->LocalPosition() : Target->Position();
}
void TweenShake::ValuePosition(Vector3 value) {
    if (Space == SpaceMode::Local)
        Target->LocalPosition(value);
    else
        Target->Position(value);
}
Vector3 TweenShake::ValueRotation() const {
    return Space == SpaceMode::Local ? Target->LocalEulerAngles() : Target->EulerAngles();
}
void TweenShake::ValueRotation(Vector3 value) {
    if (Space == SpaceMode::Local)
        Target->LocalEulerAngles(value);
    else
        Target->EulerAngles(value);
}

// Overwrites all three switches, so false turns a part off; the amplitude setters below only turn
// their own part on.
TweenShake& TweenShake::SetAxis(bool enablePosition, bool enableRotation, bool enableScale) {
    EnablePosition(enablePosition);
    EnableRotation(enableRotation);
    EnableScale(enableScale);
    return *this;
}
// Keeps the pointer, so later setter calls also change the caller's object. It must not be null:
// the other setters and the sampling dereference it unchecked.
TweenShake& TweenShake::SetShakeData(std::shared_ptr<TweenShakeData> shakeData) {
    ShakeData = std::move(shakeData);
    return *this;
}
TweenShake& TweenShake::SetShakeMode(ShakeMode shakeMode) {
    ShakeData->Mode = shakeMode;
    return *this;
}
TweenShake& TweenShake::SetShakePosition(Vector3 shakePosition) {
    ShakeData->Position = shakePosition;
    EnablePosition(true);
    return *this;
}
TweenShake& TweenShake::SetShakePosition(float shakePosition) { return SetShakePosition(Vector3::One() * shakePosition); }
TweenShake& TweenShake::SetShakeRotation(Vector3 shakeRotation) {
    ShakeData->Rotation = shakeRotation;
    // Rotation is off after Reset, and the amplitude alone would then have no effect.
    EnableRotation(true);
    return *this;
}
TweenShake& TweenShake::SetShakeRotation(float shakeRotation) { return SetShakeRotation(Vector3::One() * shakeRotation); }
TweenShake& TweenShake::SetShakeScale(Vector3 shakeScale) {
    ShakeData->Scale = shakeScale;
    EnableScale(true);
    return *this;
}
TweenShake& TweenShake::SetShakeScale(float shakeScale) { return SetShakeScale(Vector3::One() * shakeScale); }
TweenShake& TweenShake::SetShakeCount(int32_t shakeCount) {
    ShakeData->Count = shakeCount;
    return *this;
}
TweenShake& TweenShake::SetShakeCurve(Engine::AnimationCurve shakeCurve) {
    ShakeData->Curve = std::move(shakeCurve);
    return *this;
}

namespace {
// Uniform in -a..a per component, x then y then z.
Vector3 Draw(Vector3 amplitude) {
    // Separate statements fix the order of the draws; C++ leaves the evaluation order of
    // constructor arguments unspecified.
    const float x = Engine::GlobalRandom::Range(-amplitude.X, amplitude.X);
    const float y = Engine::GlobalRandom::Range(-amplitude.Y, amplitude.Y);
    const float z = Engine::GlobalRandom::Range(-amplitude.Z, amplitude.Z);
    return Vector3(x, y, z);
}
}  // namespace

void TweenShake::PreSample() {
    TweenValueFloat<Engine::Transform>::PreSample();
    if (EnablePosition()) startPosition_ = ValuePosition();
    if (EnableRotation()) startRotation_ = ValueRotation();
    if (EnableScale()) startScale_ = ValueScale();
    const TweenShakeData& data = *ShakeData;
    if (data.Mode == ShakeMode::Random) {
        // Drawn once per play, so the shake swings along one line instead of choosing a new
        // direction for each wave. Parts that are switched off draw as well, so the switches do
        // not change how many random numbers are used.
        offsetPosition_ = Draw(data.Position);
        offsetRotation_ = Draw(data.Rotation);
        offsetScale_ = Draw(data.Scale);
    } else if (data.Mode == ShakeMode::Definite) {
        offsetPosition_ = data.Position;
        offsetRotation_ = data.Rotation;
        offsetScale_ = data.Scale;
    }
}

// Leave the switches alone between PreSample and this call: a part is put back if it is on now,
// but its start was recorded only if it was on then.
void TweenShake::StopSample() {
    if (EnablePosition()) ValuePosition(startPosition_);
    if (EnableRotation()) ValueRotation(startRotation_);
    if (EnableScale()) ValueScale(startScale_);
}

void TweenShake::Sample(float factor) {
    const TweenShakeData& data = *ShakeData;
    // Count 0: an infinite period keeps the phase at 0.
    const float period = 1.0f / static_cast<float>(data.Count);
    // With Count 5 the period is 0.2, so factor 0.25 is 0.05 into the second wave, phase 0.25. The
    // default curve gives 1 there, and the fading 1 - 0.25 makes the weight 0.75.
    const float phase = std::fmod(factor, period) / period;
    const float weight = (1.0f - factor) * data.Curve.Evaluate(phase);
    // The weight is negative in the lower half of the default wave (factor 0.15 gives -0.85); a
    // clamped interpolation would lose that swing to the other side.
    if (EnablePosition()) ValuePosition(Vector3::LerpUnclamped(startPosition_, startPosition_ + offsetPosition_, weight));
    if (EnableRotation()) ValueRotation(Vector3::LerpUnclamped(startRotation_, startRotation_ + offsetRotation_, weight));
    if (EnableScale()) ValueScale(Vector3::LerpUnclamped(startScale_, startScale_ + offsetScale_, weight));
}

void TweenShake::Reset() {
    TweenValueFloat<Engine::Transform>::Reset();
    ShakeData = std::make_shared<TweenShakeData>();
    ShakeData->Reset();
    EnablePosition(true);
    EnableRotation(false);
    EnableScale(false);
}

Vector3 TargetPositionData::GetPosition() const {
    switch (Mode) {
        case TargetPositionMode::Position: return Position;
        case TargetPositionMode::Transform: return Transform ? Transform->Position() : Vector3();
        default: return Vector3();
    }
}

void TargetPositionData::Reset() {
    Mode = TargetPositionMode::Transform;
    Transform = nullptr;
    Position = Vector3();
}

void TweenPathBase::RefreshCache() {
    Length = 0.0f;
    CachePositionList.clear();
    // A step of 0 would never carry f past 1, so the loop would not end. The member itself is
    // corrected, and the default stays in force afterwards.
    if (Precision < 0.000001f) Precision = DefaultPrecision;
    float f = 0.0f;
    // The start is cached before the test, so the list is never empty. A step of 0.25 caches five
    // positions and so four distances; a step above 1 caches only the start.
    do {
        CachePositionList.push_back(GetPositionByFactor(f));
        f += Precision;
    } while (f <= 1.0f);
    CacheDistanceList.clear();
    for (std::size_t k = 0; k + 1 < CachePositionList.size(); ++k) {
        const float d = Vector3::Distance(CachePositionList[k], CachePositionList[k + 1]);
        CacheDistanceList.push_back(d);
        Length += d;
    }
    // Speed-based sampling looks only at this flag. After a change to the path's settings, call
    // RefreshCache or GetSpeedBasedDuration, which rebuilds regardless, before sampling again.
    IsCached = true;
}

Vector3 TweenPathBase::GetPositionByFactorSpeedBased(float factor) {
    if (!IsCached) RefreshCache();
    if (CachePositionList.size() < 2) return Vector3();
    // Every segment has length 0: there is nowhere to go.
    if (Length == 0.0f) return CachePositionList.front();
    const float s = Length * factor;
    float sum = 0.0f;
    for (std::size_t k = 0; k < CacheDistanceList.size(); ++k) {
        const float d = CacheDistanceList[k];
        sum += d;
        // Finds the segment containing distance s. With segments 2 and 3 and factor 0.8, s is 4:
        // the first sum, 2, falls short, the second, 5, reaches it, and (4 - 2) / 3 puts the
        // result two thirds along the second segment. The test on d also prevents a division by
        // zero.
        if (sum >= s && d > 0.0f)
            return Vector3::LerpUnclamped(CachePositionList[k], CachePositionList[k + 1], (s - (sum - d)) / d);
    }
    // Reached by direct callers passing a factor above 1; Sample clamps its factor first.
    return CachePositionList.back();
}

float TweenPathBase::GetSpeedBasedDuration() {
    RefreshCache();
    return Length == 0.0f ? 0.0f : Length / Duration;
}

void TweenPathBase::Sample(float factor) {
    // An easing that overshoots is held at the ends of the path: 1.1 lands where 1 does.
    const float f = Detail::Clamp01(factor);
    const auto data = Data();
    ValuePosition(data && data->SpeedBased ? GetPositionByFactorSpeedBased(f) : GetPositionByFactor(f));
}

void TweenPathBase::RecordObject() { StartPosition = Target->Position(); }
void TweenPathBase::RestoreObject() { Target->Position(StartPosition); }

void TweenPathBase::Reset() {
    TweenValueFloat<Engine::Transform>::Reset();
    Precision = DefaultPrecision;
}

void TweenPathBase::OnDrawGuides() {
    if (!Target) return;
    if (Precision < 0.000001f) Precision = DefaultPrecision;
    Engine::Gizmos::Color(Engine::Color::Green());
    // Calls the curve directly instead of the cache, so changed settings show at once. The bound
    // keeps each segment's end within 1: a step of 0.25 draws four, the last from 0.75 to 1.
    for (float f = 0.0f; f <= 1.0f - Precision; f += Precision)
        Engine::Gizmos::DrawLine(GetPositionByFactor(f), GetPositionByFactor(f + Precision));
}

void TweenRevolution::Reset() {
    TweenPathBase::Reset();
    Center.Reset();
    Radius = Vector3(1.0f, 1.0f, 1.0f);
    Deviation = Vector3();
}

Vector3 TweenRevolution::GetPositionByFactor(float factor) {
    // Converts a share of a full turn to radians. Factor 0.25 is 90 degrees: with radius (2, 3, 0)
    // around the origin the position is about (0, 3, 0), and factor 0 gives (2, 0, 0).
    const float angle = 360.0f * factor * 0.017453292f;
    const Vector3 c = Center.GetPosition();
    const float cosine = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float sine = static_cast<float>(std::sin(static_cast<double>(angle)));
    return Vector3(c.X + Deviation.X + cosine * Radius.X, c.Y + Deviation.Y + sine * Radius.Y,
                   c.Z + Deviation.Z + sine * Radius.Z);
}

void TweenRevolution::OnDrawGuides() {
    if (!Target) return;
    TweenPathBase::OnDrawGuides();
    const Vector3 center = Center.GetPosition();
    const Vector3 first = GetPositionByFactor(0.0f);
    Engine::Gizmos::Color(Engine::Color::Yellow());
    Engine::Gizmos::DrawLine(center, first);
    // Center, the path's start and the displaced centre form a triangle; without a deviation it
    // collapses onto the first line.
    Engine::Gizmos::DrawLine(center, center + Deviation);
    Engine::Gizmos::Color(Engine::Color::Green());
    Engine::Gizmos::DrawLine(first, center + Deviation);
}

void TweenSpiral::Reset() {
    TweenPathBase::Reset();
    Start.Reset();
    Turn = 3.0f;
    Radius = 1.0f;
    Normal = Vector3(0.0f, 0.0f, 1.0f);
}

Vector3 TweenSpiral::GetPositionByFactor(float factor) {
    // Only the radius is clamped; the angle follows the raw factor. With the defaults, factor 0.5
    // gives radius 0.5 and one and a half turns, so p is about (0, -0.5, 0) before the plane is
    // turned towards Normal.
    const float r = Detail::LerpF(0.0f, Radius, Detail::Clamp01(factor));
    const float phi = 2.0f * factor * 3.1415927f * Turn;
    const Vector3 p(r * static_cast<float>(std::sin(static_cast<double>(phi))),
                    r * static_cast<float>(std::cos(static_cast<double>(phi))), 0.0f);
    const Engine::Quaternion q = Engine::Quaternion::FromToRotation(Vector3(0.0f, 0.0f, 1.0f), Normal);
    return InternalExtension::Rotate(p, StartPosition, q.EulerAngles()) + Start.GetPosition();
}

Vector3 TweenGravity::Value() { return Engine::Physics::Gravity(); }
void TweenGravity::Value(Vector3 value) { Engine::Physics::Gravity(value); }
void TweenGravity::Reset() {
    TweenValueVector3<Engine::Object>::Reset();
    From = Engine::Physics::Gravity();
    To = From;
}

namespace {
// The datas of the sub-animation calls under way (main thread only): each call adds its own data
// and the one it drives.
std::vector<const TweenData*>& DrivenChain() {
    // Empty again once the outermost call returns, since each guard removes what it added.
    static std::vector<const TweenData*> chain;
    return chain;
}
// Entered unless driven is already under way further up the call.
class DriveGuard {
public:
    // When A drives B the chain holds A and B; if B then tries to drive A, A is found and the
    // guard is not entered. The own data is added because the outermost host was driven by nobody
    // and would otherwise be missing from the chain.
    DriveGuard(const TweenData* own, const TweenData* driven) {
        auto& chain = DrivenChain();
        entered_ = std::find(chain.begin(), chain.end(), driven) == chain.end();
        if (!entered_) return;
        chain.push_back(own);
        chain.push_back(driven);
    }
    ~DriveGuard() {
        // Guards are locals and nest, so the last two entries are this guard's own. A guard that
        // was not entered added nothing and must remove nothing.
        if (!entered_) return;
        DrivenChain().pop_back();
        DrivenChain().pop_back();
    }
    // A copy would remove the same two entries a second time.
    DriveGuard(const DriveGuard&) = delete;
    DriveGuard& operator=(const DriveGuard&) = delete;
    bool Entered() const noexcept { return entered_; }

private:
    bool entered_ = false;
};
}  // namespace

std::shared_ptr<TweenData> TweenSubAnimation::Driven() const {
    const auto own = Data();
    if (own && own->TweenAnimation == Target) return nullptr;
    return Target->Data;
}

// Needs a target with data, whereas the methods below treat missing data as nothing to do.
float TweenSubAnimation::Value() { return Target->Data->NormalizedProgress(); }

void TweenSubAnimation::Value(float value) {
    const auto driven = Driven();
    if (!driven) return;
    DriveGuard guard(Data().get(), driven.get());
    if (!guard.Entered()) return;
    driven->NormalizedProgress(value);
    // Samples at the progress read back, so any adjustment made when storing it is respected.
    driven->Sample(driven->NormalizedProgress());
}

void TweenSubAnimation::PreSample() {
    TweenValueFloat<SwoopAnimation>::PreSample();
    const auto driven = Driven();
    if (!driven) return;
    DriveGuard guard(Data().get(), driven.get());
    if (!guard.Entered()) return;
    // Set first, so the driven data already counts as a sub-animation during its own pre-sample.
    // StopSample leaves the flag set.
    driven->IsSubAnimation = true;
    driven->PreSample();
}

void TweenSubAnimation::StopSample() {
    const auto driven = Driven();
    if (!driven) return;
    DriveGuard guard(Data().get(), driven.get());
    if (guard.Entered()) driven->StopSample();
}

}  // namespace Veko::Mirel
