/*
 * Holds the gradient helpers that need no template parameter and the single compiled copy of each
 * value base for Engine::Object. The list of instantiations below mirrors the extern declarations
 * at the end of the header.
 */
#include "tween/engine/tween_value.h"

#include <algorithm>
#include <vector>

namespace Veko::Mirel {

namespace Detail {

void ReverseGradient(Engine::Gradient& gradient) {
    std::vector<Engine::GradientColorKey> colors = gradient.ColorKeys();
    std::vector<Engine::GradientAlphaKey> alphas = gradient.AlphaKeys();
    std::reverse(colors.begin(), colors.end());
    std::reverse(alphas.begin(), alphas.end());
    // Reversing the order first keeps times ascending: keys at 0, 0.25 and 1 become 1, 0.25, 0 and
    // then 0, 0.75, 1.
    for (auto& key : colors) key.Time = 1.0f - key.Time;
    for (auto& key : alphas) key.Time = 1.0f - key.Time;
    gradient.SetKeys(std::move(colors), std::move(alphas));
}

// Builds a new object on each call, because ReverseFromTo edits a gradient in place and a shared
// default would turn for every tweener using it.
std::shared_ptr<Engine::Gradient> DefaultGradient() {
    auto gradient = std::make_shared<Engine::Gradient>();
    gradient->SetKeys({Engine::GradientColorKey(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.0f),
                       Engine::GradientColorKey(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f)},
                      {Engine::GradientAlphaKey(1.0f, 0.0f), Engine::GradientAlphaKey(1.0f, 1.0f)});
    return gradient;
}

}  // namespace Detail

template class TweenValueBoolean<Engine::Object>;
template class TweenValueColor<Engine::Object>;
template class TweenValueDouble<Engine::Object>;
template class TweenValueFloat<Engine::Object>;
template class TweenValueInteger<Engine::Object>;
template class TweenValueLong<Engine::Object>;
template class TweenValueQuaternion<Engine::Object>;
template class TweenValueRect<Engine::Object>;
template class TweenValueRectOffset<Engine::Object>;
template class TweenValueString<Engine::Object>;
template class TweenValueTransform<Engine::Object>;
template class TweenValueVector2<Engine::Object>;
template class TweenValueVector3<Engine::Object>;
template class TweenValueVector4<Engine::Object>;

}  // namespace Veko::Mirel
