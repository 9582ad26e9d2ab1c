/*
 * Registers Item and Plain with RTTR and marks their data members as fields. Only Item carries
 * SerializableAttribute, and the serialisation tests depend on that difference: an Item is written
 * and read back, while writing a Plain throws SerializationException.
 */
#include "platform/lang/reflection_registration.h"
#include "platform/lang/serializable.h"
#include "platform/lang/type_adapter.h"
#include "tests/runtime/util/serial_record.h"

RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace SerialUtilFixture;

    registration::class_<Item>("SerialUtilFixture.Item")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()
        .property("Name", &Item::Name)(AsField())
        .property("Counts", &Item::Counts)(AsField())
        .property("Child", &Item::Child)(AsField());
    Engine::Boxed::RegisterSharedOwner<Item>();
    RegisterType<std::vector<int32_t>>();
    RegisterType<std::shared_ptr<Item>>();

    registration::class_<Plain>("SerialUtilFixture.Plain").constructor<>().property("X", &Plain::X)(AsField());
    Engine::Boxed::RegisterSharedOwner<Plain>();
}
