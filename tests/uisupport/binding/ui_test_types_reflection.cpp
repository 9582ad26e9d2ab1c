/*
 * Supplies the runtime reflection for the types the binding tests use, so members can be found by
 * name and by bind attribute. Value members carry a source or target key, while the two PlayerData
 * pointers of ScoreHolder carry a type key. The classes are registered first and then grouped
 * under one assembly name.
 */
#include "framework/runtime/util/type_caches.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "tests/uisupport/binding/ui_test_types.h"

// RTTR runs this block during static initialization, so no test has to call it. Level is an
// overloaded getter and setter pair, so the PropertyGetter and PropertySetter wrappers pick the
// right overload by signature.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace UiTest;
    using namespace Veko::DataBinding;
    using Engine::Reflection::AsField;
    using Engine::Reflection::Attributes;

    registration::class_<PlayerData>("UiTest.PlayerData")
        .constructor<>()
        .property("Coin", &PlayerData::Coin)(AsField())
        .property("Name", &PlayerData::Name)(AsField())
        .property("Level", Engine::PropertyGetter<PlayerData, int32_t>(&PlayerData::Level),
                  Engine::PropertySetter<PlayerData, int32_t>(&PlayerData::Level));
    Engine::Boxed::RegisterSharedOwner<PlayerData>();
    registration::class_<ScoreHolder>("UiTest.ScoreHolder")
        .property("Score", &ScoreHolder::Score)(AsField(), Attributes(BindValueSourceAttribute(Engine::String("score"))))
        .property("Bonus", &ScoreHolder::Bonus)(AsField(), Attributes(BindValueTargetAttribute(Engine::String("bonus"))))
        .property("Player", &ScoreHolder::Player)(AsField(), Attributes(BindTypeSourceAttribute(Engine::String("holder"))))
        .property("Nobody", &ScoreHolder::Nobody)(AsField(), Attributes(BindTypeSourceAttribute(Engine::String("nobody"))));
    Engine::Boxed::RegisterSharedOwner<ScoreHolder>();
    Engine::RegisterComponent<ScoreScript>("UiTest.ScoreScript")
        .property("Score", &ScoreScript::Score)(AsField(), Attributes(BindValueSourceAttribute(Engine::String("script"))));

    Veko::Types::RegisterAssembly("UiTest, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
                                  {type::get<PlayerData>(), type::get<ScoreHolder>(), type::get<ScoreScript>()});
}
