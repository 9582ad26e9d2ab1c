/*
 * Answers each lookup as a short pipeline over the components found on the script's owner. Found
 * collects them, Matching filters them by a predicate, and First, DataOf or DatasOf reduces the
 * list to the form the caller asked for. Identifier lookups are predicate lookups whose predicate
 * comes from WithIdentifier, so the rules for a match sit in HasIdentifier alone.
 */
#include "tween/facade/extensions/script_tween_extension.h"

#include "platform/engine/scene_object.h"

namespace Veko::Mirel::ScriptTweenExtension {

namespace {

// The script is dereferenced without a test, so callers must pass one that refers to a component.
Animations Found(const Script& script, bool inChildren) {
    const Engine::SceneObject& owner = script->Owner();
    return inChildren ? owner.GetComponentsInChildren<SwoopAnimation>() : owner.GetComponents<SwoopAnimation>();
}
// An animation without data matches no identifier, not even a null one.
bool HasIdentifier(const Engine::Ref<SwoopAnimation>& animation, const Engine::String& identifier) {
    return animation->Data && animation->Data->Identifier == identifier;
}
Animations Matching(const Script& script, bool inChildren, const AnimationPredicate& predicate) {
    Animations all = Found(script, inChildren);
    // An empty std::function throws when called, so it is tested first and the list goes back
    // unfiltered.
    if (!predicate) return all;
    Animations kept;
    for (const auto& animation : all)
        if (predicate(animation)) kept.push_back(animation);
    return kept;
}
// The identifier is captured by value, so the predicate does not depend on the caller's string
// staying alive.
AnimationPredicate WithIdentifier(const Engine::String& identifier) {
    return [identifier](const Engine::Ref<SwoopAnimation>& a) { return HasIdentifier(a, identifier); };
}
Engine::Ref<SwoopAnimation> First(const Animations& animations) {
    return animations.empty() ? Engine::Ref<SwoopAnimation>() : animations.front();
}
std::shared_ptr<TweenData> DataOf(const Engine::Ref<SwoopAnimation>& animation) {
    return animation ? animation->Data : nullptr;
}
// The predicate receives the data pointer as it is, which is null for an animation without data.
// With no predicate such null entries stay in the list, so its length equals the number of
// animations.
Datas DatasOf(const Animations& animations, const DataPredicate& predicate = {}) {
    Datas datas;
    for (const auto& animation : animations)
        if (!predicate || predicate(animation->Data)) datas.push_back(animation->Data);
    return datas;
}

}  // namespace

Engine::Ref<SwoopAnimation> GetTweenAnimation(const Script& script) { return First(Found(script, false)); }
Engine::Ref<SwoopAnimation> GetTweenAnimationInChildren(const Script& script) { return First(Found(script, true)); }
Engine::Ref<SwoopAnimation> GetTweenAnimation(const Script& script, const Engine::String& identifier) {
    return First(Matching(script, false, WithIdentifier(identifier)));
}
Engine::Ref<SwoopAnimation> GetTweenAnimationInChildren(const Script& script, const Engine::String& identifier) {
    return First(Matching(script, true, WithIdentifier(identifier)));
}
Animations GetTweenAnimations(const Script& script) { return Found(script, false); }
Animations GetTweenAnimationsInChildren(const Script& script) { return Found(script, true); }
Animations GetTweenAnimations(const Script& script, const Engine::String& identifier) {
    return Matching(script, false, WithIdentifier(identifier));
}
Animations GetTweenAnimationsInChildren(const Script& script, const Engine::String& identifier) {
    return Matching(script, true, WithIdentifier(identifier));
}
Animations GetTweenAnimations(const Script& script, const AnimationPredicate& predicate) {
    return Matching(script, false, predicate);
}
Animations GetTweenAnimationsInChildren(const Script& script, const AnimationPredicate& predicate) {
    return Matching(script, true, predicate);
}

// Null has two meanings here: no animation was found, or the first one has no data. Later
// animations are not tried in the second case.
std::shared_ptr<TweenData> GetTweenData(const Script& script) { return DataOf(GetTweenAnimation(script)); }
std::shared_ptr<TweenData> GetTweenDataInChildren(const Script& script) { return DataOf(GetTweenAnimationInChildren(script)); }
// An animation found by identifier has data, so null here means only that nothing matched.
std::shared_ptr<TweenData> GetTweenData(const Script& script, const Engine::String& identifier) {
    return DataOf(GetTweenAnimation(script, identifier));
}
std::shared_ptr<TweenData> GetTweenDataInChildren(const Script& script, const Engine::String& identifier) {
    return DataOf(GetTweenAnimationInChildren(script, identifier));
}
Datas GetTweenDatas(const Script& script) { return DatasOf(Found(script, false)); }
Datas GetTweenDatasInChildren(const Script& script) { return DatasOf(Found(script, true)); }
// HasIdentifier has already dropped animations without data, so this list holds no null entries.
Datas GetTweenDatas(const Script& script, const Engine::String& identifier) {
    return DatasOf(Matching(script, false, WithIdentifier(identifier)));
}
Datas GetTweenDatasInChildren(const Script& script, const Engine::String& identifier) {
    return DatasOf(Matching(script, true, WithIdentifier(identifier)));
}
Datas GetTweenDatas(const Script& script, const DataPredicate& predicate) { return DatasOf(Found(script, false), predicate); }
Datas GetTweenDatasInChildren(const Script& script, const DataPredicate& predicate) {
    return DatasOf(Found(script, true), predicate);
}

}  // namespace Veko::Mirel::ScriptTweenExtension
