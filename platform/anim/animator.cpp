/*
 * Runs a small state machine per layer: a current state, its time in seconds and at most one state
 * being faded to. Setting a controller builds the parameter values and layer states in the order
 * of the controller's own lists, and the rest of the code relies on those indexes matching. The
 * registry calls Update in the phase that fits the update mode; for each layer it checks
 * transitions, moves time, fires clip events, finishes fades and checks again. Play and the
 * CrossFade methods edit the same layer states directly, between updates.
 */
#include "platform/engine/phase_registry.h"
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include <rttr/variant.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {
namespace {
// Animators in physics mode advance inside each fixed step, the others once per frame.
void Tick(Animator& a, bool physics) {
    if (!a.IsActiveAndEnabled()) return;
    // Both phase hooks reach this line, and the flag lets just one of them through for a given
    // mode. The mode is read on each tick, so changing it at run time needs no new registration.
    if ((a.UpdateMode() == AnimatorUpdateMode::AnimatePhysics) != physics) return;
    a.Update(a.UpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

PhaseRegistry<Animator>& Animators() {
    static PhaseRegistry<Animator> animators({{HostPhase::PreRender, [](Animator& a) { Tick(a, false); }},
                                              {HostPhase::PhysicsStep, [](Animator& a) { Tick(a, true); }}});
    return animators;
}

// The common reflected CRC-32, computed bit by bit without a table: "123456789" gives 0xCBF43926.
uint32_t Crc32(const std::string& text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial
        // is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
}  // namespace

// Hashes the UTF-8 bytes, so names are case-sensitive. The cast makes about half of the hashes
// negative, so a negative value must not be taken for "not found".
int32_t Animator::StringToHash(const String& name) { return static_cast<int32_t>(Crc32(name.ToUtf8())); }

bool AnimatorStateInfo::IsName(const String& name) const {
    const int32_t h = Animator::StringToHash(name);
    return h == ShortNameHash || h == FullPathHash;
}

void Animator::ComponentAwake() {
    Animators().Add(*this);
}

void Animator::RuntimeAnimatorController(const Ref<AnimatorController>& value) {
    controller_ = value;
    // Cleared before the null test, so removing the controller also removes its values and layers.
    // Setting the same controller again resets parameters, times and fades.
    values_.clear();
    layers_.clear();
    if (!value) return;
    // One value per parameter in the same order. Lookups find the index in the controller's list
    // and use it here, so that list must not be reordered or extended while the controller is in
    // use.
    for (const auto& p : value->Parameters) values_.push_back({p.DefaultFloat, p.DefaultInt, p.DefaultBool});
    for (const auto& layer : value->Layers) {
        LayerState s;
        s.Weight = layers_.empty() ? 1.0f : layer.DefaultWeight;  // the base layer always weighs 1
        // With no default named, the first state is taken. A default name that matches no state
        // leaves the index at its initial value.
        for (size_t i = 0; i < layer.States.size(); ++i)
            if (layer.DefaultState.IsNull() || layer.DefaultState.Length() == 0 || layer.States[i].Name == layer.DefaultState) {
                s.State = static_cast<int32_t>(i);
                break;
            }
        layers_.push_back(s);
    }
}

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    // The static empty list allows a reference to be returned without a controller, and loops over
    // it simply do not run.
    static const std::vector<AnimatorControllerParameter> none;
    return controller_ ? controller_->Parameters : none;
}

const AnimatorControllerParameter* Animator::FindParameter(const String& name, AnimatorControllerParameterType type) const {
    for (const auto& p : Parameters())
        if (p.Name == name && p.Type == type) return &p;
    return nullptr;
}

// Name and type must both match, so SetFloat on an Int parameter warns and changes nothing. The
// pointer leads into values_ and ends with the next controller change.
Animator::Value* Animator::ValueOf(const String& name, AnimatorControllerParameterType type) {
    const auto& params = Parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].Name == name && params[i].Type == type) return &values_[i];
    Log::Warning("Parameter '" + name + "' does not exist.");
    return nullptr;
}

// The getters do not warn as the setters do: a missing name or another type reads as 0, or false
// in GetBool.
float Animator::GetFloat(const String& name) const {
    const auto& params = Parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].Name == name && params[i].Type == AnimatorControllerParameterType::Float) return values_[i].F;
    return 0.0f;
}
int32_t Animator::GetInteger(const String& name) const {
    const auto& params = Parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].Name == name && params[i].Type == AnimatorControllerParameterType::Int) return values_[i].I;
    return 0;
}
// A trigger can be read as a bool here, true from SetTrigger until ResetTrigger or a transition
// that uses it. SetBool does not accept one.
bool Animator::GetBool(const String& name) const {
    const auto& params = Parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].Name == name &&
            (params[i].Type == AnimatorControllerParameterType::Bool || params[i].Type == AnimatorControllerParameterType::Trigger))
            return values_[i].B;
    return false;
}
void Animator::SetFloat(const String& name, float value) {
    if (Value* v = ValueOf(name, AnimatorControllerParameterType::Float)) v->F = value;
}
void Animator::SetInteger(const String& name, int32_t value) {
    if (Value* v = ValueOf(name, AnimatorControllerParameterType::Int)) v->I = value;
}
void Animator::SetBool(const String& name, bool value) {
    if (Value* v = ValueOf(name, AnimatorControllerParameterType::Bool)) v->B = value;
}
void Animator::SetTrigger(const String& name) {
    if (Value* v = ValueOf(name, AnimatorControllerParameterType::Trigger)) v->B = true;
}
void Animator::ResetTrigger(const String& name) {
    if (Value* v = ValueOf(name, AnimatorControllerParameterType::Trigger)) v->B = false;
}

int32_t Animator::GetLayerIndex(const String& layerName) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->Layers.size(); ++i)
        if (controller_->Layers[i].Name == layerName) return static_cast<int32_t>(i);
    return -1;
}

String Animator::GetLayerName(int32_t layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) throw ArgumentOutOfRangeException("layerIndex");
    return controller_->Layers[static_cast<size_t>(layerIndex)].Name;
}

float Animator::GetLayerWeight(int32_t layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) throw ArgumentOutOfRangeException("layerIndex");
    return layers_[static_cast<size_t>(layerIndex)].Weight;
}

void Animator::SetLayerWeight(int32_t layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= LayerCount()) throw ArgumentOutOfRangeException("layerIndex");
    // Stored as given, without clamping; the base layer's weight can be changed here too.
    layers_[static_cast<size_t>(layerIndex)].Weight = weight;
}

// Bad indexes give null instead of an exception, so -1 can stand for "no state" and callers test
// the pointer.
const AnimatorState* Animator::StateAt(int32_t layer, int32_t state) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return nullptr;
    const auto& states = controller_->Layers[static_cast<size_t>(layer)].States;
    if (state < 0 || state >= static_cast<int32_t>(states.size())) return nullptr;
    return &states[static_cast<size_t>(state)];
}

int32_t Animator::FindState(int32_t layer, int32_t hash) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return -1;
    const auto& layerData = controller_->Layers[static_cast<size_t>(layer)];
    for (size_t i = 0; i < layerData.States.size(); ++i) {
        const String& n = layerData.States[i].Name;
        // Either form matches: for a state Run in a layer Base, the hash of "Run" or of
        // "Base.Run". Names are hashed again on each call, so the cost grows with the number of
        // states.
        if (StringToHash(n) == hash || StringToHash(layerData.Name + "." + n) == hash) return static_cast<int32_t>(i);
    }
    return -1;
}

bool Animator::HasState(int32_t layerIndex, int32_t stateNameHash) const { return FindState(layerIndex, stateNameHash) >= 0; }

// layer is both input and output. From 0 upwards only that layer is searched; a negative value
// searches the layers in order and receives the first one that has the state. On failure layer
// keeps its value, possibly negative, so callers must return before using it as an index.
bool Animator::ResolveState(int32_t hash, int32_t& layer, int32_t& state) const {
    if (layer >= 0) {
        state = FindState(layer, hash);
        return state >= 0;
    }
    for (int32_t l = 0; l < LayerCount(); ++l)
        if ((state = FindState(l, hash)) >= 0) {
            layer = l;
            return true;
        }
    return false;
}

void Animator::Play(const String& stateName, int32_t layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
    int32_t state = -1;
    if (!ResolveState(stateNameHash, layer, state)) {
        Log::Warning("Animator.Play: state could not be found");
        return;
    }
    LayerState& s = layers_[static_cast<size_t>(layer)];
    // ResolveState succeeded, so StateAt cannot be null here. A normalized time of 0.25 in a 2
    // second state starts at 0.5 seconds; hugely negative values mean that no time was given.
    const float length = StateAt(layer, state)->Length();
    // Without a time, replaying the current state keeps its time, as the engine does.
    if (normalizedTime > -1e29f) s.Time = normalizedTime * length;
    else if (s.State != state) s.Time = 0.0f;
    s.State = state;
    // Ends a fade in progress, or its target would later take over from the state just started.
    s.Next = -1;
}

void Animator::StartFade(int32_t layer, int32_t state, float seconds, float offsetSeconds) {
    LayerState& s = layers_[static_cast<size_t>(layer)];
    // Without a duration the switch happens at once and a running fade is dropped.
    if (seconds <= 0.0f) {
        s.State = state;
        s.Time = offsetSeconds;
        s.Next = -1;
        return;
    }
    // The old state stays current and keeps moving until Advance ends the fade. Starting another
    // fade meanwhile replaces the target and restarts the clock; the former target never becomes
    // current.
    s.Next = state;
    s.NextTime = offsetSeconds;
    s.FadeLength = seconds;
    s.FadeElapsed = 0.0f;
}

void Animator::CrossFade(const String& stateName, float normalizedTransitionDuration, int32_t layer, float normalizedTimeOffset) {
    int32_t state = -1;
    if (!ResolveState(StringToHash(stateName), layer, state)) {
        Log::Warning("Animator.CrossFade: state could not be found");
        return;
    }
    const float length = StateAt(layer, state)->Length();
    // Both factors are multiples of the target state's length: 0.25 with a 2 second state fades
    // for 0.5 seconds. A target of length 0 gives a duration of 0, which StartFade turns into an
    // immediate switch.
    StartFade(layer, state, normalizedTransitionDuration * length, normalizedTimeOffset * length);
}

void Animator::CrossFadeInFixedTime(const String& stateName, float fixedTransitionDuration, int32_t layer, float fixedTimeOffset) {
    int32_t state = -1;
    if (!ResolveState(StringToHash(stateName), layer, state)) {
        Log::Warning("Animator.CrossFadeInFixedTime: state could not be found");
        return;
    }
    StartFade(layer, state, fixedTransitionDuration, fixedTimeOffset);
}

AnimatorStateInfo Animator::Info(int32_t layer, int32_t state, float time) const {
    AnimatorStateInfo info;
    const AnimatorState* st = StateAt(layer, state);
    if (st == nullptr) return info;
    info.ShortNameHash = StringToHash(st->Name);
    info.FullPathHash = StringToHash(controller_->Layers[static_cast<size_t>(layer)].Name + "." + st->Name);
    info.Length = st->Length();
    // Not wrapped, so the whole part counts finished passes: 5 seconds in a 2 second state give
    // 2.5.
    info.NormalizedTime = info.Length > 0.0f ? time / info.Length : 0.0f;
    info.Speed = st->Speed;
    info.SpeedMultiplier = 1.0f;
    info.Loop = st->Motion && st->Motion->WrapMode() == WrapMode::Loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) throw ArgumentOutOfRangeException("layerIndex");
    const LayerState& s = layers_[static_cast<size_t>(layerIndex)];
    return Info(layerIndex, s.State, s.Time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) throw ArgumentOutOfRangeException("layerIndex");
    const LayerState& s = layers_[static_cast<size_t>(layerIndex)];
    // Outside a fade the result is a default-built info, not an exception; IsInTransition tells
    // the two cases apart.
    return s.Next < 0 ? AnimatorStateInfo() : Info(layerIndex, s.Next, s.NextTime);
}

bool Animator::IsInTransition(int32_t layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) throw ArgumentOutOfRangeException("layerIndex");
    return layers_[static_cast<size_t>(layerIndex)].Next >= 0;
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
    AnimationClip* clip = state.Motion.Get();
    // A step that stands still or runs backwards fires nothing.
    if (clip == nullptr || clip->Events().empty() || to <= from) return;
    const float length = clip->Length();
    const bool loop = clip->WrapMode() == WrapMode::Loop && length > 0.0f;
    // floor finds the passes the step touches. In a 2 second loop, a step from 1.9 to 2.6 touches
    // passes 0 and 1, so an event at 0.5 is tried at 0.5 and 2.5, and only the second lies inside
    // the step. Without a loop there is just pass 0, so an event is not repeated while time runs
    // on past the end.
    const auto firstPass = loop ? static_cast<int64_t>(std::floor(from / length)) : 0;
    const auto lastPass = loop ? static_cast<int64_t>(std::floor(to / length)) : 0;
    // Events fire when the step's span [from, to) covers their time, once per pass of a loop.
    const std::vector<AnimationEvent> events = clip->Events();  // a receiver may edit the clip
    for (int64_t pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& e : events) {
            const float t = e.Time + static_cast<float>(pass) * (loop ? length : 0.0f);
            // An event exactly at the end of the step is left to the next one, which starts there,
            // so it is neither lost nor sent twice.
            if (t < from || t >= to) continue;
            rttr::variant arg;
            // Only one argument is sent: a non-null string first, then a non-zero int, then the
            // float. An int parameter of 0 therefore arrives as the float.
            if (!e.StringParameter.IsNull()) arg = e.StringParameter;
            else if (e.IntParameter != 0) arg = e.IntParameter;
            else arg = e.FloatParameter;
            Owner().SendMessage(e.FunctionName, arg, SendMessageOptions::DontRequireReceiver);
        }
}

void Animator::CheckTransitions(int32_t layer) {
    LayerState& s = layers_[static_cast<size_t>(layer)];
    // A running fade is not interrupted by transitions; Play and CrossFade can still replace it.
    if (s.Next >= 0) return;
    const auto& layerData = controller_->Layers[static_cast<size_t>(layer)];
    const AnimatorState* current = StateAt(layer, s.State);
    for (const AnimatorStateTransition& tr : layerData.Transitions) {
        if (tr.From.Length() > 0 && (current == nullptr || current->Name != tr.From)) continue;
        const int32_t target = FindState(layer, StringToHash(tr.To));
        // An empty From applies in any state. Such a transition must skip the current state as
        // target, or it would restart that state for as long as its conditions hold. One that
        // names its From may lead back to the same state.
        if (target < 0 || (tr.From.Length() == 0 && target == s.State)) continue;
        // Exit time is a multiple of the state's length and time is not wrapped: 0.75 in a 2
        // second state is reached at 1.5 seconds and stays reached in later loops. A state without
        // length counts as having reached it.
        if (tr.HasExitTime && current != nullptr && current->Length() > 0.0f && s.Time / current->Length() < tr.ExitTime)
            continue;
        // All conditions must hold. With neither conditions nor an exit time this starts false, so
        // the transition is not taken.
        bool pass = !tr.Conditions.empty() || tr.HasExitTime;
        // Triggers are only noted while testing. A later condition may still fail, and then they
        // must stay set for other transitions or a later check.
        std::vector<size_t> triggers;
        const auto& params = Parameters();
        for (const AnimatorCondition& c : tr.Conditions) {
            size_t i = 0;
            while (i < params.size() && params[i].Name != c.Parameter) ++i;
            if (i == params.size()) {
                pass = false;
                break;
            }
            const Value& v = values_[i];
            const auto type = params[i].Type;
            // Ints are compared as floats, which is exact up to 16777216 in size. If and IfNot
            // ignore this number and read the bool.
            const float number = type == AnimatorControllerParameterType::Float ? v.F : static_cast<float>(v.I);
            bool ok = false;
            switch (c.Mode) {
                case AnimatorConditionMode::If: ok = v.B; break;
                case AnimatorConditionMode::IfNot: ok = !v.B; break;
                case AnimatorConditionMode::Greater: ok = number > c.Threshold; break;
                case AnimatorConditionMode::Less: ok = number < c.Threshold; break;
                case AnimatorConditionMode::Equals: ok = number == c.Threshold; break;
                case AnimatorConditionMode::NotEqual: ok = number != c.Threshold; break;
            }
            if (!ok) {
                pass = false;
                break;
            }
            if (type == AnimatorControllerParameterType::Trigger) triggers.push_back(i);
        }
        if (!pass) continue;
        // A transition consumes the triggers it used.
        for (size_t i : triggers) values_[i].B = false;
        // The first transition that passes wins, so the order in the list is the priority. Its
        // duration is used as seconds.
        StartFade(layer, target, tr.Duration, 0.0f);
        return;
    }
}

void Animator::Advance(int32_t layer, float dt) {
    LayerState& s = layers_[static_cast<size_t>(layer)];
    const AnimatorState* current = StateAt(layer, s.State);
    if (current == nullptr) return;
    const float step = dt * speed_ * current->Speed;
    const float before = s.Time;
    s.Time += step;
    FireEvents(*current, before, s.Time);
    if (s.Next >= 0) {
        const AnimatorState* next = StateAt(layer, s.Next);
        const float nextBefore = s.NextTime;
        s.NextTime += dt * speed_ * next->Speed;
        FireEvents(*next, nextBefore, s.NextTime);
        // Both states advance at their own speeds during a fade and both fire events, but the fade
        // clock follows the animator's speed alone. With a fade of 0.5, speed 2 and steps of 0.1
        // it reads 0.2, 0.4, 0.6 and ends on the third step.
        s.FadeElapsed += dt * speed_;
        if (s.FadeElapsed >= s.FadeLength) {
            s.State = s.Next;
            // The time gathered during the fade is carried over, so the new state goes on from
            // there and does not start again.
            s.Time = s.NextTime;
            s.Next = -1;
        }
    }
    // Checked after time has moved, so an exit time reached in this step starts its fade now, and
    // a fade that has just ended can be followed directly by the next.
    CheckTransitions(layer);
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    for (int32_t l = 0; l < LayerCount(); ++l) {
        // Checked before time moves, so a trigger set since the last update acts in this step.
        // Layers share the parameters and run in order: a trigger used by one layer is already
        // cleared for those after it.
        CheckTransitions(l);
        Advance(l, deltaTime);
    }
}
}  // namespace Engine
