/*
 * Makes a value type and an enumeration of the maths code reachable by string name through RTTR.
 */
#include "framework/runtime/maths/a_star.h"
#include "framework/runtime/maths/expression_value.h"
#include "platform/lang/reflection_registration.h"

// RTTR runs this block during static initialization, before main. The as_object policy makes the
// constructor yield a plain value instead of RTTR's default shared_ptr.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using Veko::Maths::ExpressionValue;
    registration::class_<ExpressionValue>("Veko.Maths.ExpressionValue")
        .constructor<>()(policy::ctor::as_object)
        .property("Expression", &ExpressionValue::Expression)(AsField())
        .property("Parameters", &ExpressionValue::Parameters)(AsField())
        .property("Args", &ExpressionValue::Args)(AsField());
    using Veko::Maths::AStarItemType;
    registration::enumeration<AStarItemType>("Veko.Maths.AStarItemType")(
        value("Start", AStarItemType::Start), value("End", AStarItemType::End), value("Normal", AStarItemType::Normal),
        value("Obstacle", AStarItemType::Obstacle));
}
