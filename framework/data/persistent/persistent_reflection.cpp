/*
 * Describes the save records, their enums and a sample component to the reflection system, so that
 * code holding values as variants can create them and reach their members by name. Element types,
 * containers and shared pointers are registered beside the classes that use them.
 */
#include "framework/data/persistent/s_object.h"
#include "framework/data/persistent/save_data_serialization.h"
#include "framework/data/persistent/save_test.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/serializable.h"
#include "platform/lang/type_adapter.h"
#include "platform/lang/reflection_registration.h"

// RTTR runs this block during static initialization, before main in a normally linked program. The
// names are string literals, so renaming a C++ member leaves its registered name as it was, while
// editing a literal changes what lookups by name find. The casts on Key choose between its getter
// and setter overloads, which share one name. EquipData is constructed as an object, in line with
// the vector that holds it by value; SaveDataObject and PlayerData lack that policy and are also
// registered as shared pointers. A new serialized field needs its own property line here to be
// visible through reflection.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using Veko::Data::Persistent::sObjectBase;

    // Key is a property, so a record's JSON starts with it, before the record's own fields.
    registration::class_<sObjectBase>("Veko.Data.Persistent.sObject")
        .property("Key", static_cast<Engine::String (sObjectBase::*)() const>(&sObjectBase::Key),
                  static_cast<void (sObjectBase::*)(Engine::String)>(&sObjectBase::Key))(NonPublicSetter());

    using Veko::Data::Persistent::SaveDataObject;
    registration::class_<SaveDataObject>("Veko.Data.Persistent.SaveDataSerialization.SaveDataObject")(
        Attributes(Engine::SerializableAttribute{}))
        .constructor<>()
        .property("Data", &SaveDataObject::Data)(AsField());
    Engine::Boxed::RegisterSharedOwner<SaveDataObject>();
    RegisterType<Engine::Dictionary<Engine::String, rttr::variant>>();
    RegisterType<std::shared_ptr<SaveDataObject>>();

    using namespace Veko::Sample;
    registration::enumeration<TestType>("Veko.Sample.TestType")(value("Save", TestType::Save), value("Load", TestType::Load));
    registration::enumeration<PlayerType>("Veko.Sample.PlayerType")(
        value("Normal", PlayerType::Normal), value("GameMaster", PlayerType::GameMaster));
    RegisterType<TestType>();
    RegisterType<PlayerType>();
    registration::class_<EquipData>("Veko.Sample.EquipData")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()(policy::ctor::as_object)
        .property("ID", &EquipData::ID)(AsField())
        .property("Level", &EquipData::Level)(AsField())
        .property("UpValue", &EquipData::UpValue)(AsField());
    registration::class_<PlayerData>("Veko.Sample.PlayerData")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()
        .property("NickName", &PlayerData::NickName)(AsField())
        .property("Level", &PlayerData::Level)(AsField())
        .property("Hp", &PlayerData::Hp)(AsField())
        .property("Money", &PlayerData::Money)(AsField())
        .property("Equips", &PlayerData::Equips)(AsField())
        .property("Type", &PlayerData::Type)(AsField())
        .property("Icon", &PlayerData::Icon)(AsField())
        .property("Pos", &PlayerData::Pos)(AsField())
        .property("Rot", &PlayerData::Rot)(AsField());
    Engine::Boxed::RegisterSharedOwner<PlayerData>();
    RegisterType<std::vector<EquipData>>();
    RegisterType<std::shared_ptr<PlayerData>>();
    Engine::RegisterComponent<SaveTest>("Veko.Sample.SaveTest").property("Action", &SaveTest::Action);
}
