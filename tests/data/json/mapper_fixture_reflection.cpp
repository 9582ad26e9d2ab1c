/*
 * Registers the fixture records with RTTR and with the JSON type adapter, so that members can be
 * reached by name at run time. Classes and enumerations are described member by member, while
 * containers, the optional and shared pointers to records go through RegisterType, once for each
 * concrete type. AsField marks public data members, which sets them apart from Key, Doubled and
 * SetOnly, the members reached through accessor functions. C++ offers no list of members by
 * itself, so a member added to a fixture class stays unknown to RTTR until it gets a line here.
 */
#include "framework/data/json/json_attributes.h"
#include "framework/data/json/json_type_adapter.h"
#include "platform/lang/reflection_registration.h"
#include "tests/data/json/mapper_fixture.h"

RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace MapperFixture;
    using Veko::Data::Json::RegisterType;

    registration::class_<SlotBase>("MapperFixture.SlotBase")
        .constructor<>()
        .property("Key", static_cast<Engine::String (SlotBase::*)() const>(&SlotBase::Key),
                  static_cast<void (SlotBase::*)(Engine::String)>(&SlotBase::Key))(NonPublicSetter());
    registration::class_<LandRecord>("MapperFixture.LandRecord")
        .constructor<>()(policy::ctor::as_object)
        .property("Index", &LandRecord::Index)(AsField())
        .property("Lock", &LandRecord::Lock)(AsField())
        .property("Spend", &LandRecord::Spend)(AsField())
        .property("RecycleMoney", &LandRecord::RecycleMoney)(AsField())
        .property("RubbishCount", &LandRecord::RubbishCount)(AsField());
    registration::class_<SlotRecord>("MapperFixture.SlotRecord")
        .constructor<>()
        .property("Coin", &SlotRecord::Coin)(AsField())
        .property("BoxIndex", &SlotRecord::BoxIndex)(AsField())
        .property("BoxSpend", &SlotRecord::BoxSpend)(AsField())
        .property("LandDatas", &SlotRecord::LandDatas)(AsField());
    RegisterType<std::vector<LandRecord>>();
    RegisterType<std::shared_ptr<SlotRecord>>();

    registration::enumeration<Kind>("MapperFixture.Kind")(value("Small", Kind::Small), value("Large", Kind::Large));
    registration::enumeration<Wide>("MapperFixture.Wide")(value("Minus", Wide::Minus), value("One", Wide::One));

    registration::class_<Point>("MapperFixture.Point")
        .constructor<>()(policy::ctor::as_object)
        .property("X", &Point::X)(AsField())
        .property("Y", &Point::Y)(AsField());
    registration::class_<Node>("MapperFixture.Node")
        .constructor<>()
        .property("Label", &Node::Label)(AsField())
        .property("Next", &Node::Next)(AsField());
    RegisterType<std::shared_ptr<Node>>();

    registration::class_<Everything>("MapperFixture.Everything")
        .constructor<>()
        .property_readonly("Doubled", &Everything::Doubled)
        .property("SetOnly", &Everything::SetOnlyStandIn, &Everything::SetOnly)(
            Attributes(Veko::Data::Json::NoGetterAttribute{}))
        .property("Int", &Everything::Int)(AsField())
        .property("Float", &Everything::Float)(AsField())
        .property("Double", &Everything::Double)(AsField())
        .property("Bool", &Everything::Bool)(AsField())
        .property("Text", &Everything::Text)(AsField())
        .property("Enum", &Everything::Enum)(AsField())
        .property("WideEnum", &Everything::WideEnum)(AsField())
        .property("Nullable", &Everything::Nullable)(AsField())
        .property("List", &Everything::List)(AsField())
        .property("Map", &Everything::Map)(AsField())
        .property("EnumKeys", &Everything::EnumKeys)(AsField())
        .property("Nested", &Everything::Nested)(AsField())
        .property("Value", &Everything::Value)(AsField())
        .property("Position", &Everything::Position)(AsField())
        .property("Rotation", &Everything::Rotation)(AsField())
        .property("Tint", &Everything::Tint)(AsField())
        .property("Size", &Everything::Size)(AsField())
        .property("Price", &Everything::Price)(AsField())
        .property("When", &Everything::When)(AsField())
        .property("Id", &Everything::Id)(AsField())
        .property("Letter", &Everything::Letter)(AsField())
        .property("Small", &Everything::Small)(AsField())
        .property("Big", &Everything::Big)(AsField())
        .property("Ignored", &Everything::Ignored)(AsField(), Attributes(Veko::Data::Json::JsonIgnoreAttribute{}))
        .property("Shared", &Everything::Shared)(AsField());
    RegisterType<Kind>();
    RegisterType<Wide>();
    RegisterType<std::optional<int32_t>>();
    RegisterType<std::vector<int32_t>>();
    RegisterType<Engine::Dictionary<Engine::String, int32_t>>();
    RegisterType<Engine::Dictionary<Kind, Engine::String>>();
    RegisterType<std::shared_ptr<Everything>>();
}
