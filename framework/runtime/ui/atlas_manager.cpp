/*
 * Looks up a sprite by atlas name and sprite name, loading atlases on demand and keeping the
 * outcome of each load in one shared dictionary. A request goes from the cached entry to the asset
 * and then to the asset's own Dics; a failure at any of these stages is logged and gives an empty
 * sprite.
 */
#include "framework/runtime/ui/atlas_manager.h"

#include "platform/engine/resources.h"
#include "platform/lang/log.h"

namespace Veko::UI::Atlas::AtlasManager {

Engine::Dictionary<Engine::String, AtlasEntry>& AtlasList() {
    static Engine::Dictionary<Engine::String, AtlasEntry> list;
    return list;
}

Engine::Ref<Engine::Sprite> GetSprite(const Engine::String& atlasName, const Engine::String& spriteName) {
    auto& list = AtlasList();
    AtlasEntry entry;
    const bool known = list.TryGetValue(atlasName, entry);
    // True on the first request, or when an atlas once found has since gone. A recorded miss has
    // Found false, so it skips the load and goes straight to the error below.
    if (!known || (entry.Found && !entry.Asset)) {
        entry.Asset = Engine::Resources::Load<Atlas>(Engine::String("Atlas/") + atlasName);
        entry.Found = static_cast<bool>(entry.Asset);
        list[atlasName] = entry;
    }
    const Engine::Ref<Atlas>& atlas = entry.Asset;
    if (!atlas) {
        Engine::Log::Error(Engine::String("Find Atlas\uFF1A") + atlasName + Engine::String("! But it is null!"));
        return Engine::Ref<Engine::Sprite>();
    }
    if (!atlas->Dics) {
        Engine::Log::Error(Engine::String("Atlas:") + atlasName + Engine::String(" dic is null!"));
        return Engine::Ref<Engine::Sprite>();
    }
    Engine::Ref<Engine::Sprite> sprite;
    if (!atlas->Dics->TryGetValue(spriteName, sprite)) {
        Engine::Log::Error(Engine::String("Sprite is not found\uFF1A") + atlasName + Engine::String(", ") + spriteName);
    }
    return sprite;
}

}  // namespace Veko::UI::Atlas::AtlasManager
