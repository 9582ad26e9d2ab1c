// Ease functions and the EaseType key constants. Each constant is a static field whose
// EaseFunctionAttribute names the class that EaseType::Cache instantiates for its key.
#include "platform/lang/reflection_registration.h"
#include "tween/ease/ease_functions.h"
#include "tween/ease/ease_type.h"

namespace {

// Makes T creatable from its rttr type alone, which is all that EaseType::Cache gets from the
// attribute. T therefore needs a public default constructor.
template <typename T>
void RegisterEase(const char* name) {
    rttr::registration::class_<T>(name).template constructor<>();
    // Registers the shared owner of T as well, since the registry unboxes each new instance as a
    // shared pointer to EaseFunction.
    Engine::Boxed::RegisterSharedOwner<T>();
}

// The display name is the last segment of the menu path.
template <typename T>
void RegisterKey(rttr::registration::class_<Veko::Mirel::EaseType>& easeType, const char* className, const char* key,
                 const int32_t* value, const char* menu) {
    // Registers the class along with its key, so a key added through this helper cannot name a
    // class that lacks a registered constructor.
    RegisterEase<T>(className);
    const Engine::String menuPath(menu);
    // For "Quad/In Quad" the last slash is at 4 and the name is "In Quad". A path without a slash,
    // such as "Linear", relies on LastIndexOf giving -1, so the substring starts at 0 and keeps
    // the whole text.
    const Engine::String displayName = menuPath.Substring(menuPath.LastIndexOf(u'/') + 1);
    // The property holds a pointer to the static constant, so its value can be read without an
    // EaseType object, as the registry does.
    easeType.property_readonly(key, value)(
        Engine::Reflection::AsField(),
        Engine::Reflection::Attributes(Veko::Mirel::EaseFunctionAttribute(rttr::type::get<T>(), displayName, menuPath)));
}

}  // namespace

// rttr runs this block during static initialisation, before the registry is first built.
// EaseFunction gets no constructor because Type is pure virtual. Each key row derives the class,
// its registered name and the constant from one token, so a key called Foo needs a class EaseFoo
// and a constant EaseType::Foo or the row does not compile. A constant without a row compiles but
// never enters the registry, so its lookup fails.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Veko::Mirel;

    registration::class_<EaseFunction>("Veko.Mirel.EaseFunction")
        .property_readonly("Type", &EaseFunction::Type)
        .property_readonly("SupportStrength", &EaseFunction::SupportStrength)
        .property_readonly("DefaultStrength", &EaseFunction::DefaultStrength);
    Engine::Boxed::RegisterSharedOwner<EaseFunction>();

    auto easeType = registration::class_<EaseType>("Veko.Mirel.EaseType");
#define VEKO_MIREL_EASE_KEY(Key, Menu) \
    RegisterKey<Ease##Key>(easeType, "Veko.Mirel.Ease" #Key, #Key, &EaseType::Key, Menu);
    VEKO_MIREL_EASE_KEY(Custom, "Custom")
    VEKO_MIREL_EASE_KEY(Linear, "Linear")
    VEKO_MIREL_EASE_KEY(Circular, "Circular")
    VEKO_MIREL_EASE_KEY(InQuad, "Quad/In Quad")
    VEKO_MIREL_EASE_KEY(OutQuad, "Quad/Out Quad")
    VEKO_MIREL_EASE_KEY(InOutQuad, "Quad/In Out Quad")
    VEKO_MIREL_EASE_KEY(InCubic, "Cubic/In Cubic")
    VEKO_MIREL_EASE_KEY(OutCubic, "Cubic/Out Cubic")
    VEKO_MIREL_EASE_KEY(InOutCubic, "Cubic/In Out Cubic")
    VEKO_MIREL_EASE_KEY(InQuart, "Quart/In Quart")
    VEKO_MIREL_EASE_KEY(OutQuart, "Quart/Out Quart")
    VEKO_MIREL_EASE_KEY(InOutQuart, "Quart/In Out Quart")
    VEKO_MIREL_EASE_KEY(InQuint, "Quint/In Quint")
    VEKO_MIREL_EASE_KEY(OutQuint, "Quint/Out Quint")
    VEKO_MIREL_EASE_KEY(InOutQuint, "Quint/In Out Quint")
    VEKO_MIREL_EASE_KEY(InSine, "Sine/In Sine")
    VEKO_MIREL_EASE_KEY(OutSine, "Sine/Out Sine")
    VEKO_MIREL_EASE_KEY(InOutSine, "Sine/In Out Sine")
    VEKO_MIREL_EASE_KEY(InExpo, "Expo/In Expo")
    VEKO_MIREL_EASE_KEY(OutExpo, "Expo/Out Expo")
    VEKO_MIREL_EASE_KEY(InOutExpo, "Expo/In Out Expo")
    VEKO_MIREL_EASE_KEY(InCirc, "Circ/In Circ")
    VEKO_MIREL_EASE_KEY(OutCirc, "Circ/Out Circ")
    VEKO_MIREL_EASE_KEY(InOutCirc, "Circ/In Out Circ")
    VEKO_MIREL_EASE_KEY(Spring, "Spring")
    VEKO_MIREL_EASE_KEY(InBack, "Back/In Back")
    VEKO_MIREL_EASE_KEY(OutBack, "Back/Out Back")
    VEKO_MIREL_EASE_KEY(InOutBack, "Back/In Out Back")
    VEKO_MIREL_EASE_KEY(Punch, "Punch")
    VEKO_MIREL_EASE_KEY(InBounce, "Bounce/In Bounce")
    VEKO_MIREL_EASE_KEY(OutBounce, "Bounce/Out Bounce")
    VEKO_MIREL_EASE_KEY(InOutBounce, "Bounce/In Out Bounce")
    VEKO_MIREL_EASE_KEY(InElastic, "Elastic/In Elastic")
    VEKO_MIREL_EASE_KEY(OutElastic, "Elastic/Out Elastic")
    VEKO_MIREL_EASE_KEY(InOutElastic, "Elastic/In Out Elastic")
    VEKO_MIREL_EASE_KEY(Sin, "Misc/Sin")
    VEKO_MIREL_EASE_KEY(Cos, "Misc/Cos")
    VEKO_MIREL_EASE_KEY(Flash, "Misc/Flash")
    VEKO_MIREL_EASE_KEY(Step, "Misc/Step")
    VEKO_MIREL_EASE_KEY(Parabola, "Misc/Parabola")
#undef VEKO_MIREL_EASE_KEY
}
