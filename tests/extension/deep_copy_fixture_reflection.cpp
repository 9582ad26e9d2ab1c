/*
 * Registers the DeepCopy records with RTTR: a default constructor, their fields and, for Part and
 * Machine, the serialisable mark. Unmarked gets the same treatment without the mark, which leaves
 * that as the difference a test can observe.
 */
#include "deep_copy_fixture.h"

#include "platform/lang/reflection_registration.h"
#include "platform/lang/serializable.h"
#include "platform/lang/type_adapter.h"

// Besides the records, this registers their shared owners and the two compound types Machine uses
// as members, the int32_t vector and the shared pointer to Part.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace DeepCopyFixture;
    registration::class_<Part>("DeepCopyFixture.Part")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()
        .property("Name", &Part::Name)(AsField())
        .property("Count", &Part::Count)(AsField());
    registration::class_<Machine>("DeepCopyFixture.Machine")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()
        .property("Label", &Machine::Label)(AsField())
        .property("Levels", &Machine::Levels)(AsField())
        .property("Main", &Machine::Main)(AsField());
    registration::class_<Unmarked>("DeepCopyFixture.Unmarked").constructor<>().property("Value", &Unmarked::Value)(AsField());
    Engine::Boxed::RegisterSharedOwner<Part>();
    Engine::Boxed::RegisterSharedOwner<Machine>();
    Engine::Boxed::RegisterSharedOwner<Unmarked>();
    Engine::Reflection::RegisterType<std::vector<int32_t>>();
    Engine::Reflection::RegisterType<std::shared_ptr<Part>>();
}
