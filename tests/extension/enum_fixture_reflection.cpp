/*
 * Registers the members of Flags, Steps and Small with RTTR, the source of names and values for
 * parsing and indexing. Wide has no registration, as the tests use it just for flag arithmetic.
 */
#include <rttr/registration>

#include "enum_fixture.h"

RTTR_REGISTRATION {
    using namespace rttr;
    using namespace ExtensionFixture;
    registration::enumeration<Flags>("ExtensionFixture.Flags")(value("None", Flags::None), value("A", Flags::A),
                                                                value("B", Flags::B), value("C", Flags::C));
    // Registered out of order: member order is by unsigned value whatever the registration says.
    registration::enumeration<Steps>("ExtensionFixture.Steps")(value("Below", Steps::Below), value("Thirty", Steps::Thirty),
                                                                value("Ten", Steps::Ten), value("Twenty", Steps::Twenty));
    registration::enumeration<Small>("ExtensionFixture.Small")(value("High", Small::High), value("Low", Small::Low));
}
