// The UI listener components and the atlas asset by name, for scene and asset files.
#include "framework/runtime/ui/atlas.h"
#include "framework/runtime/ui/click_on_listener.h"
#include "framework/runtime/ui/ui_event_listener.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/lang/reflection_registration.h"

// Ties the types to their file names during static initialisation. The atlas is registered twice
// under the same string: class_ exposes its two list fields, and RegisterDataAsset adds the asset
// type. Dics is left out because it is rebuilt from those lists.
RTTR_REGISTRATION {
    using Veko::UI::Atlas::Atlas;
    Engine::RegisterComponent<Veko::UI::UIEventListener>("Veko.UI.UIEventListener");
    Engine::RegisterComponent<Veko::UI::ClickOnListener>("Veko.UI.ClickOnListener");
    rttr::registration::class_<Atlas>("Veko.UI.Atlas.Atlas")
        .property("Sprites", &Atlas::Sprites)(Engine::Reflection::AsField())
        .property("SpriteNames", &Atlas::SpriteNames)(Engine::Reflection::AsField());
    Engine::RegisterDataAsset<Atlas>("Veko.UI.Atlas.Atlas");
}
