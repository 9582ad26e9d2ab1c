#pragma once
// A data asset that maps sprite names to sprites. Sprites and SpriteNames are parallel lists
// filled by tooling; Dics is rebuilt from them after each load.
//
// As an asset: { "$type": "Veko.UI.Atlas.Atlas", "Sprites": [{"$asset": "Sprites/coin"}, ...],
//                "SpriteNames": ["coin", ...] }
#include <optional>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/lang/collections.h"
#include "platform/ui/sprite.h"

namespace Veko::UI::Atlas {

class Atlas : public Engine::DataAsset {
public:
    std::vector<Engine::Ref<Engine::Sprite>> Sprites;
    std::vector<Engine::String> SpriteNames;
    // Absent until the first rebuild.
    std::optional<Engine::Dictionary<Engine::String, Engine::Ref<Engine::Sprite>>> Dics;

    // The loader calls Awake once the fields are set: that is the after-load notification.
    void Awake() override { OnAfterDeserialize(); }

    void OnBeforeSerialize() {}
    // Rebuilds Dics. An absent sprite logs "null sprite" and is skipped; a sprite without a name
    // entry, or a name used twice, logs an error and is skipped (the first of a name stays).
    void OnAfterDeserialize();
};

}  // namespace Veko::UI::Atlas
