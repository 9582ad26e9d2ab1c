#pragma once
// A demonstration of the facade: a two-step sequence built with Append, staggered position and
// scale loops over Transforms, and an integer counter written to the log.

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "platform/engine/transform.h"
#include "platform/math/animation_curve.h"

namespace Veko::Samples {

class SwoopSamplesStagger : public Engine::ScriptComponent {
public:
    std::vector<Engine::Ref<Engine::Transform>> Transforms;
    float Duration = 0.0f;
    float Offset = 0.0f;
    Engine::AnimationCurve Curve;

    void Start() override;
};

}  // namespace Veko::Samples
