#pragma once
// Lookups of the SwoopAnimation components, and of their tween data, from a script component:
// on its own object, or on the object and its active descendants (the object first, then
// depth-first in child order). Identifiers compare ordinally, a null identifier matching only a
// null one; a null predicate keeps every animation. List results are new vectors.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "platform/lang/string.h"
#include "tween/engine/swoop_animation.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel::ScriptTweenExtension {

using Script = Engine::Ref<Engine::ScriptComponent>;
using Animations = std::vector<Engine::Ref<SwoopAnimation>>;
using Datas = std::vector<std::shared_ptr<TweenData>>;
using AnimationPredicate = std::function<bool(const Engine::Ref<SwoopAnimation>&)>;
using DataPredicate = std::function<bool(const std::shared_ptr<TweenData>&)>;

Engine::Ref<SwoopAnimation> GetTweenAnimation(const Script& script);
Engine::Ref<SwoopAnimation> GetTweenAnimationInChildren(const Script& script);
Engine::Ref<SwoopAnimation> GetTweenAnimation(const Script& script, const Engine::String& identifier);
Engine::Ref<SwoopAnimation> GetTweenAnimationInChildren(const Script& script, const Engine::String& identifier);
Animations GetTweenAnimations(const Script& script);
Animations GetTweenAnimationsInChildren(const Script& script);
Animations GetTweenAnimations(const Script& script, const Engine::String& identifier);
Animations GetTweenAnimationsInChildren(const Script& script, const Engine::String& identifier);
Animations GetTweenAnimations(const Script& script, const AnimationPredicate& predicate);
Animations GetTweenAnimationsInChildren(const Script& script, const AnimationPredicate& predicate);

std::shared_ptr<TweenData> GetTweenData(const Script& script);
std::shared_ptr<TweenData> GetTweenDataInChildren(const Script& script);
std::shared_ptr<TweenData> GetTweenData(const Script& script, const Engine::String& identifier);
std::shared_ptr<TweenData> GetTweenDataInChildren(const Script& script, const Engine::String& identifier);
Datas GetTweenDatas(const Script& script);
Datas GetTweenDatasInChildren(const Script& script);
Datas GetTweenDatas(const Script& script, const Engine::String& identifier);
Datas GetTweenDatasInChildren(const Script& script, const Engine::String& identifier);
Datas GetTweenDatas(const Script& script, const DataPredicate& predicate);
Datas GetTweenDatasInChildren(const Script& script, const DataPredicate& predicate);

}  // namespace Veko::Mirel::ScriptTweenExtension
