#pragma once
// A named collection of sprites, looked up by sprite name.
//
// As an asset: { "$type": "SpriteAtlas", "Tag": "Icons", "Sprites": [{"$asset": "Sprites/coin"}, ...] }.
#include <cstdint>
#include <vector>

#include "platform/engine/data_asset.h"

namespace Engine {

class Sprite;

class SpriteAtlas : public DataAsset {
public:
    String Tag() const { return tag_; }
    void Tag(String value) { tag_ = value; }
    const std::vector<Ref<Sprite>>& Sprites() const noexcept { return sprites_; }
    void Sprites(std::vector<Ref<Sprite>> value) { sprites_ = std::move(value); }
    void Add(const Ref<Sprite>& sprite);
    // The list as a value, for reflection.
    std::vector<Ref<Sprite>> GetSpriteList() const { return sprites_; }
    void SetSpriteList(std::vector<Ref<Sprite>> value) { sprites_ = std::move(value); }

    int32_t SpriteCount() const;
    // The first sprite of that name (ordinal), or empty.
    Ref<Sprite> GetSprite(const String& name) const;
    // Fills `sprites` with the atlas's sprites; returns their count.
    int32_t GetSprites(std::vector<Ref<Sprite>>& sprites) const;
    bool CanBindTo(const Ref<Sprite>& sprite) const;

private:
    String tag_;
    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace Engine
