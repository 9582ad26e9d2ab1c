// The gradient effect and the invisible touch area, for scene files.
#include "framework/runtime/ui/empty4_raycast.h"
#include "framework/runtime/ui/ui_gradient.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"

// Runs during static initialisation and ties the C++ types to the names that scene files use. The
// two enums are registered alongside the component because its Type and BlendMode properties have
// those types, which makes their values known by name. The strings are independent of the C++
// identifiers: changing one breaks files that hold the old name, while renaming a C++ member only
// needs its pointer updated here. Empty4Raycast declares no fields, so it lists no properties.
RTTR_REGISTRATION {
    using namespace rttr;
    using Veko::UI::UIGradient;
    using Engine::Reflection::AsField;
    registration::enumeration<UIGradient::GradientType>("Veko.UI.UIGradient.GradientType")(
        value("Horizontal", UIGradient::GradientType::Horizontal), value("Vertical", UIGradient::GradientType::Vertical),
        value("LeftBank", UIGradient::GradientType::LeftBank), value("RightBank", UIGradient::GradientType::RightBank));
    registration::enumeration<UIGradient::ColorBlendMode>("Veko.UI.UIGradient.ColorBlendMode")(
        value("Override", UIGradient::ColorBlendMode::Override), value("Additive", UIGradient::ColorBlendMode::Additive),
        value("Multiply", UIGradient::ColorBlendMode::Multiply), value("Minus", UIGradient::ColorBlendMode::Minus));
    Engine::RegisterComponent<UIGradient>("Veko.UI.UIGradient")
        .property("Type", &UIGradient::Type)(AsField())
        .property("BlendMode", &UIGradient::BlendMode)(AsField())
        .property("StartColor", &UIGradient::StartColor)(AsField())
        .property("EndColor", &UIGradient::EndColor)(AsField())
        .property("UseGraphicAlpha", &UIGradient::UseGraphicAlpha)(AsField());
    Engine::RegisterComponent<Veko::UI::Empty4Raycast>("Veko.UI.Empty4Raycast");
}
