/*
 * Builds the list of stripes and flashes one of them on request. Cache fills RainbowList from the
 * renderers, Awake numbers the entries again by position, and Animation picks one by index. A
 * flash is two tweens on the same property, and OnRainbow is raised as soon as they are set up,
 * not when the flash ends.
 */
#include "game/world/track/endless_rainbow.h"

#include <algorithm>

#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/facade/tweener_extension.h"

using Engine::Ref;
namespace Swoop = Veko::Mirel::Swoop;
namespace TweenerExtension = Veko::Mirel::TweenerExtension;
using Veko::Mirel::TweenMaterialMode;

void EndlessRainbow::Awake() {
    GameEntity::Awake();
    for (size_t i = 0; i < RainbowList.size(); ++i) RainbowList[i].Index = static_cast<int32_t>(i);
    // Persistent calls name their targets from the rainbow.
    OnRainbow.Holder(SceneObject());
}

void EndlessRainbow::Cache() {
    RainbowList.clear();
    const auto renderers = RendererTrans->GetComponentsInChildren<Engine::Renderer>();
    for (size_t i = 0; i < renderers.size(); ++i) {
        RainbowData data;
        data.Index = static_cast<int32_t>(i);
        data.Renderer = renderers[i];
        // With StartValue 1 and IntervalValue 0.2, the third stripe (i = 2) gets 1.4.
        data.Value = StartValue + IntervalValue * static_cast<float>(i);
        RainbowList.push_back(data);
    }
}

void EndlessRainbow::Animation(int32_t index) {
    const int32_t count = static_cast<int32_t>(RainbowList.size());
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (count == 0)
        throw Engine::ArgumentOutOfRangeException(Engine::String("index"),
                                                  "EndlessRainbow \"" + SceneObject()->Name() + "\" has no stripes.");
    // With 5 stripes, index 7 gives stripe 4 and -1 gives stripe 0. The entry is copied, so a
    // listener that changes the list does not disturb it.
    const RainbowData data = Engine::ListAt(RainbowList, std::clamp(index, 0, count - 1));
    if (!data.Renderer)
        throw Engine::NullReferenceException("EndlessRainbow \"" + SceneObject()->Name() + "\": stripe " +
                                             Engine::String::Format("{0}", data.Index) + " has no renderer.");
    const float half = Duration / 2.0f;
    Swoop::Float(data.Renderer, MaterialIndex, MaterialProperty, MaterialValue.X, MaterialValue.Y, half)
        ->SetMaterialMode(TweenMaterialMode::Property);
    auto back = Swoop::Float(data.Renderer, MaterialIndex, MaterialProperty, MaterialValue.Y, MaterialValue.X, half);
    back->SetMaterialMode(TweenMaterialMode::Property);
    // Both tweens are created now, so the way back has to wait for the way out: a Duration of 0.4
    // gives 0.2 seconds up, then 0.2 down.
    TweenerExtension::SetDataDelay(back, half);
    OnRainbow.Invoke(data);
}
