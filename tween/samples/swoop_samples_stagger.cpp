#include "tween/samples/swoop_samples_stagger.h"

#include <cstdint>
#include <memory>

#include "platform/lang/log.h"
#include "platform/lang/number_text.h"
#include "platform/math/vector3.h"
#include "tween/facade/swoop_catalogue.h"

namespace Veko::Samples {

using namespace Veko::Mirel;

void SwoopSamplesStagger::Start() {
    const Engine::Ref<Engine::Transform> own(&Owner().TransformRef());
    // A sequence the component leaves unplayed: each move starts where the data ends (1 s after a
    // reset), and the two data that Position played run on empty and are recycled.
    auto sequence = Swoop::CreateTweenData();
    TweenDataExtension::Append(sequence, Swoop::Position(own, Engine::Vector3(1, 1, 1), 1.0f, SpaceMode::World));
    TweenDataExtension::Append(sequence, Swoop::Position(own, Engine::Vector3(0, 0, 0), 1.0f, SpaceMode::World));

    const Engine::AnimationCurve curve = Curve;
    const auto withCurve = [curve](int32_t, const auto& tweener) { TweenerExtension::SetCurve(tweener, curve); };
    TweenDataExtension::SetLoopUnlimited(Swoop::Stagger<TweenPosition>(
        Transforms, Engine::Vector3(0, 0, 0), Engine::Vector3(1, 1, 1), Duration, Offset, withCurve));
    TweenDataExtension::SetLoopUnlimited(Swoop::Stagger<TweenScale>(
        Transforms, Engine::Vector3(1, 1, 1), Engine::Vector3(0, 0, 0), Duration, Offset * 0.25f, withCurve));

    Swoop::Value([] { return int32_t{0}; }, [] { return int32_t{100}; }, 100.0f,
                 [](int32_t value) { Engine::Log::Info(Engine::NumberText::ToString(value)); });
}

}  // namespace Veko::Samples
