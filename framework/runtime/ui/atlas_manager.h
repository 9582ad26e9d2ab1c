#pragma once
// Finds sprites in the atlases under the resource folder "Atlas/". Each atlas name is loaded once
// per run; a name that found no atlas stays recorded as absent. Failures go to the error log and
// give an empty sprite; nothing here throws for a missing atlas or sprite.
#include "framework/runtime/ui/atlas.h"

namespace Veko::UI::Atlas::AtlasManager {

struct AtlasEntry {
    Engine::Ref<Atlas> Asset;
    // The load found an atlas: when it has since been unloaded, the next request loads it again
    // (only a load that found nothing stays recorded as absent).
    bool Found = false;
};

// Atlas name -> what its load gave.
Engine::Dictionary<Engine::String, AtlasEntry>& AtlasList();

Engine::Ref<Engine::Sprite> GetSprite(const Engine::String& atlasName, const Engine::String& spriteName);

}  // namespace Veko::UI::Atlas::AtlasManager
