/*
 * Registers ClickCounter's methods with RTTR before main runs, so they can be called by name.
 */
#include "platform/engine/component_registry.h"
#include "ui_test_types.h"

RTTR_REGISTRATION {
    Engine::RegisterComponent<UiTest::ClickCounter>("UiTestClickCounter")
        .method("Count", &UiTest::ClickCounter::Count)
        .method("Add", &UiTest::ClickCounter::Add);
}
