// The track's blocks, paths and effects under plain names, for level and block templates.
#include <rttr/registration.h>

#include "game/world/track/endless_rainbow.h"
#include "game/world/track/level_block.h"
#include "game/world/track/level_path_line.h"
#include "game/world/track/level_path_spline.h"
#include "game/world/track/path_follower.h"
#include "game/world/track/rainbow_data.h"
#include "game/world/track/stack_down_animation.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "platform/ui/ui_registration.h"

// Gives the reflection system the string names under which templates refer to these components and
// their fields. RTTR runs the block during static initialisation, before main. The strings stand
// apart from the C++ names: a member can be renamed freely, but changing its string breaks
// templates that use the old one. RainbowData is a plain value, not a component, so it is
// registered as a class whose constructor yields the object itself (as_object) rather than RTTR's
// default shared pointer. Its editor event type follows. Cache, Animation and Init are registered
// as methods, which makes them callable by name as well as from code.
RTTR_REGISTRATION {
    Engine::RegisterComponent<LevelPath>("LevelPath").property("Width", &LevelPath::Width);
    Engine::RegisterComponent<LevelPathLine>("LevelPathLine")
        .property("Start", &LevelPathLine::Start)
        .property("End", &LevelPathLine::End);
    Engine::RegisterComponent<LevelPathSpline>("LevelPathSpline");
    Engine::RegisterComponent<LevelBlock>("LevelBlock").property("PathList", &LevelBlock::PathList);
    Engine::RegisterComponent<PathFollower>("PathFollower");

    using Engine::Reflection::AsField;
    rttr::registration::class_<RainbowData>("RainbowData")
        .constructor<>()(rttr::policy::ctor::as_object)
        .property("Index", &RainbowData::Index)(AsField())
        .property("Renderer", &RainbowData::Renderer)(AsField())
        .property("Value", &RainbowData::Value)(AsField());
    Engine::UiReflection::RegisterEditorEvent<RainbowData>("Engine.EditorEvent<RainbowData>");
    Engine::RegisterComponent<EndlessRainbow>("EndlessRainbow")
        .property("StartPos", &EndlessRainbow::StartPos)
        .property("FollowDummy", &EndlessRainbow::FollowDummy)
        .property("RendererTrans", &EndlessRainbow::RendererTrans)
        .property("MaterialIndex", &EndlessRainbow::MaterialIndex)
        .property("MaterialProperty", &EndlessRainbow::MaterialProperty)
        .property("MaterialValue", &EndlessRainbow::MaterialValue)
        .property("Duration", &EndlessRainbow::Duration)
        .property("StartValue", &EndlessRainbow::StartValue)
        .property("IntervalValue", &EndlessRainbow::IntervalValue)
        .property("RainbowList", &EndlessRainbow::RainbowList)
        .property("OnRainbow", &EndlessRainbow::OnRainbow)
        .method("Cache", &EndlessRainbow::Cache)
        .method("Animation", &EndlessRainbow::Animation);
    Engine::RegisterComponent<StackDownAnimation>("StackDownAnimation")
        .property("PlayerAnimation", &StackDownAnimation::PlayerAnimation)
        .property("PlayerAnimationDuration", &StackDownAnimation::PlayerAnimationDuration)
        .property("Height", &StackDownAnimation::Height)
        .property("Scale", &StackDownAnimation::Scale)
        .property("SpawnInterval", &StackDownAnimation::SpawnInterval)
        .property("DumpDistance", &StackDownAnimation::DumpDistance)
        .property("RandPos", &StackDownAnimation::RandPos)
        .property("DumpCurve", &StackDownAnimation::DumpCurve)
        .property("OffsetCurve", &StackDownAnimation::OffsetCurve)
        .property("DumpSpeed", &StackDownAnimation::DumpSpeed)
        .property("Delay", &StackDownAnimation::Delay)
        .property("WinFx", &StackDownAnimation::WinFx)
        .property("WaitForWin", &StackDownAnimation::WaitForWin)
        .property("WithRainbow", &StackDownAnimation::WithRainbow)
        .method("Init", &StackDownAnimation::Init);
}
