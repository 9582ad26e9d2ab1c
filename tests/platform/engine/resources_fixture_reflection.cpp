/*
 * Registers the fixture classes with RTTR during static initialisation, so that assets can name
 * them and their fields as text. The strings are what asset files and the expected error messages
 * spell out, so a renamed string must change there too. Awakened is left out of both classes that
 * have it.
 */
#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "tests/platform/engine/resources_fixture.h"

// AssetTestRow is constructed as a plain object instead of RTTR's default shared pointer, which
// suits its use by value in a vector and as a member. AssetTestSettings has its fields declared
// first, then RegisterDataAsset is called with the same name.
RTTR_REGISTRATION {
    using namespace Engine;
    using namespace Engine::Testing;
    rttr::registration::class_<AssetTestRow>("AssetTestRow")
        .constructor<>()(rttr::policy::ctor::as_object)
        .property("Point", &AssetTestRow::Point)
        .property("Name", &AssetTestRow::Name);
    RegisterComponent<AssetTestMover>("AssetTestMover")
        .property("Speed", &AssetTestMover::Speed)
        .property("Lives", &AssetTestMover::Lives)
        .property("Label", &AssetTestMover::Label)
        .property("Offset", &AssetTestMover::Offset)
        .property("Tint", &AssetTestMover::Tint)
        .property("Mask", &AssetTestMover::Mask)
        .property("Curve", &AssetTestMover::Curve)
        .property("Key", &AssetTestMover::Key)
        .property("Steps", &AssetTestMover::Steps)
        .property("Row", &AssetTestMover::Row)
        .property("Target", &AssetTestMover::Target)
        .property("Spinner", &AssetTestMover::Spinner)
        .property("Self", &AssetTestMover::Self)
        .property("Partner", &AssetTestMover::Partner)
        .property("Waypoints", &AssetTestMover::Waypoints)
        .property("Table", &AssetTestMover::Table)
        .property("Settings", &AssetTestMover::Settings);
    RegisterComponent<AssetTestSpinner>("AssetTestSpinner")
        .property("Rate", &AssetTestSpinner::Rate)
        .property("Owner", &AssetTestSpinner::Owner);
    rttr::registration::class_<AssetTestSettings>("AssetTestSettings")
        .property("RunSpeed", &AssetTestSettings::RunSpeed)
        .property("Title", &AssetTestSettings::Title)
        .property("Levels", &AssetTestSettings::Levels)
        .property("Rows", &AssetTestSettings::Rows)
        .property("Tint", &AssetTestSettings::Tint);
    RegisterDataAsset<AssetTestSettings>("AssetTestSettings");
}
