/*
 * Registers the fixture's types with RTTR during static initialisation.
 */
#include "tests/data/persistent/save_slot_fixture_registration.h"

RTTR_REGISTRATION { SaveSlotFixture::RegisterSaveSlotFixture(); }
