/*
 * Plays clips as named states and poses the object from one of them at a time. Components register
 * on awake, and the pre-render phase calls Advance on those that are active and enabled: it moves
 * times and fade weights, calls Sample, then switches off states that are done. Play, CrossFade
 * and Stop only edit state fields; the pose follows at the next Advance or Sample. Weight decides
 * which single clip is shown, so a cross fade switches clips when the weights cross and does not
 * blend two poses.
 */
#include "platform/engine/phase_registry.h"
#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {
namespace {
// A function-local static builds the registry on first use, not during static initialisation. The
// active check runs on each tick, so a disabled component stays registered while its states stand
// still.
PhaseRegistry<Animation>& Animations() {
    static PhaseRegistry<Animation> animations(HostPhase::PreRender, [](Animation& a) {
        if (a.IsActiveAndEnabled()) a.Advance(Time::DeltaTime());
    });
    return animations;
}
}  // namespace

float AnimationState::Length() const { return clip_ ? clip_->Length() : 0.0f; }
float AnimationState::NormalizedTime() const {
    const float length = Length();
    return length > 0.0f ? time_ / length : 0.0f;
}
// Inverse of the getter: 0.25 on a 2 second clip sets 0.5 seconds. With no clip the length is 0,
// so finite values land on 0.
void AnimationState::NormalizedTime(float value) { time_ = value * Length(); }

void Animation::ComponentAwake() {
    Animations().Add(*this);
}

void Animation::ComponentEnabled() {
    if (playAutomatically_ && clip_) Play();
}

void Animation::Clip(Ref<AnimationClip> value) {
    clip_ = std::move(value);
    // A state already under this name is kept even if it holds another clip. Play() looks the
    // state up by name, so that older state is the one it starts.
    if (clip_ && State(clip_->Name()) == nullptr) AddClip(clip_, clip_->Name());
}

void Animation::AddClip(const Ref<AnimationClip>& clip, const String& newName) {
    if (!clip) throw ArgumentNullException("clip");
    auto state = std::make_unique<AnimationState>();
    state->name_ = newName;
    state->clip_ = clip;
    // The wrap mode is copied here once, so later changes on the clip do not reach the state.
    // Length is read through the clip each time.
    state->wrapMode_ = clip->WrapMode();
    for (auto& s : states_)
        if (s->name_ == newName) {
            // Replacing in place keeps the slot, and with it the order that settles ties in
            // Sample. The old state is destroyed: pointers obtained from State() dangle, and the
            // new one starts disabled at time 0.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(const String& name) {
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name_ == name; });
}

std::vector<Ref<AnimationClip>> Animation::Clips() const {
    std::vector<Ref<AnimationClip>> out;
    for (const auto& s : states_) out.push_back(s->clip_);
    return out;
}

void Animation::Clips(std::vector<Ref<AnimationClip>> value) {
    // Pointers to the old states become invalid. If two clips share a name, one state remains and
    // holds the later clip.
    states_.clear();
    for (const Ref<AnimationClip>& c : value)
        if (c) AddClip(c, c->Name());
}

AnimationState* Animation::State(const String& name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Require(const String& name, const char* operation) const {
    AnimationState* s = State(name);
    if (s == nullptr)
        Log::Warning("The animation state " + name + " could not be " + operation + " because it couldn't be found!");
    return s;
}

// If the component's mode is Default as well, Default is returned, and Advance treats that like
// Once.
Engine::WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    return s.wrapMode_ == Engine::WrapMode::Default ? wrapMode_ : s.wrapMode_;
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength) {
    for (auto& s : states_) {
        if (s.get() == &keep || !s->enabled_) continue;
        if (mode == PlayMode::StopSameLayer && s->layer_ != keep.layer_) continue;
        if (fadeLength > 0.0f) {
            s->targetWeight_ = 0.0f;
            // The rate comes from the present weight, so a state reaches 0 after fadeLength
            // wherever it started: 0.6 over 0.3 seconds falls by 2 per second. It stays enabled
            // until Advance finds it at 0.
            s->fadeSpeed_ = s->weight_ / fadeLength;
        } else {
            s->enabled_ = false;
            s->weight_ = s->targetWeight_ = 0.0f;
            s->time_ = 0.0f;
        }
    }
}

bool Animation::Play(PlayMode mode) {
    if (!clip_) {
        Log::Warning("There is no default animation clip to play.");
        return false;
    }
    return Play(clip_->Name(), mode);
}

bool Animation::Play(const String& name, PlayMode mode) {
    AnimationState* s = Require(name, "played");
    if (s == nullptr) return false;
    if (!s->enabled_) s->time_ = 0.0f;
    s->enabled_ = true;
    s->Weight(1.0f);
    StopOthers(*s, mode, 0.0f);
    return true;
}

void Animation::CrossFade(const String& name, float fadeLength, PlayMode mode) {
    AnimationState* s = Require(name, "faded in");
    if (s == nullptr) return;
    if (fadeLength <= 0.0f) {
        Play(name, mode);
        return;
    }
    if (!s->enabled_) {
        s->time_ = 0.0f;
        // Advance leaves the weight alone when it ends a once-state, so a stopped state may still
        // hold 1. Without this reset there would be nothing left to fade in.
        s->weight_ = 0.0f;
    }
    s->enabled_ = true;
    s->targetWeight_ = 1.0f;
    s->fadeSpeed_ = (1.0f - s->weight_) / fadeLength;
    StopOthers(*s, mode, fadeLength);
}

void Animation::Stop() {
    for (auto& s : states_) Stop(s->name_);
}

void Animation::Stop(const String& name) {
    if (AnimationState* s = State(name)) {
        s->enabled_ = false;
        s->time_ = 0.0f;
        s->Weight(0.0f);
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s->time_ = 0.0f;
}
void Animation::Rewind(const String& name) {
    if (AnimationState* s = State(name)) s->time_ = 0.0f;
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(const String& name) const {
    const AnimationState* s = State(name);
    return s != nullptr && s->enabled_;
}

void Animation::Sample() {
    // The heaviest enabled state wins (the first on equal weights).
    const AnimationState* best = nullptr;
    for (const auto& s : states_)
        if (s->enabled_ && s->clip_ && (best == nullptr || s->weight_ > best->weight_)) best = s.get();
    if (best == nullptr) return;
    const float length = best->Length();
    float t = best->time_;
    if (length > 0.0f) {
        switch (EffectiveWrap(*best)) {
        case Engine::WrapMode::Loop:
            t = std::fmod(t, length);
            // fmod keeps the sign of the time, which is negative when a state has run backwards
            // past 0: -0.5 in a 2 second clip becomes 1.5.
            if (t < 0.0f) t += length;
            break;
        case Engine::WrapMode::PingPong: {
            // One cycle is there and back. In a 2 second clip, time 3 lies on the way back and
            // maps to 4 - 3 = 1.
            const float cycle = std::fmod(std::fabs(t), 2.0f * length);
            t = cycle <= length ? cycle : 2.0f * length - cycle;
            break;
        }
        default:
            t = std::clamp(t, 0.0f, length);
        }
    }
    best->clip_->SampleAnimation(Owner(), t);
}

void Animation::Advance(float dt) {
    if (!IsPlaying()) return;
    for (auto& s : states_) {
        if (!s->enabled_) continue;
        s->time_ += dt * s->speed_;
        if (s->fadeSpeed_ > 0.0f) {
            const float step = s->fadeSpeed_ * dt;
            s->weight_ = s->weight_ < s->targetWeight_ ? std::min(s->targetWeight_, s->weight_ + step)
                                                       : std::max(s->targetWeight_, s->weight_ - step);
            // min and max land exactly on the target, so this equality test is reliable.
            if (s->weight_ == s->targetWeight_) s->fadeSpeed_ = 0.0f;
        }
    }
    Sample();
    // Once-modes end after showing their last frame; faded-out states end.
    for (auto& s : states_) {
        if (!s->enabled_) continue;
        const Engine::WrapMode wrap = EffectiveWrap(*s);
        const bool once = wrap == Engine::WrapMode::Default || wrap == Engine::WrapMode::Once;
        const bool ended = s->speed_ >= 0.0f ? s->time_ >= s->Length() : s->time_ <= 0.0f;
        // The target matters too: on a step with dt 0, a state just starting to fade in still has
        // weight 0, and only its target of 1 keeps it alive.
        const bool fadedOut = s->targetWeight_ == 0.0f && s->weight_ <= 0.0f;
        if ((once && ended) || fadedOut) {
            s->enabled_ = false;
            s->time_ = 0.0f;
        }
    }
}

}  // namespace Engine
