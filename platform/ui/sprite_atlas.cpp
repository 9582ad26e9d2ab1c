/*
 * Searches the sprite list in order, from front to back; counting, name lookup and copying skip
 * empty references, which the list setters can bring in.
 */
#include "platform/ui/sprite_atlas.h"

#include <algorithm>

#include "platform/ui/sprite.h"

namespace Engine {

// Duplicates are kept, and each one counts.
void SpriteAtlas::Add(const Ref<Sprite>& sprite) {
    if (sprite) sprites_.push_back(sprite);
}

int32_t SpriteAtlas::SpriteCount() const {
    return static_cast<int32_t>(std::count_if(sprites_.begin(), sprites_.end(), [](const Ref<Sprite>& s) { return static_cast<bool>(s); }));
}

Ref<Sprite> SpriteAtlas::GetSprite(const String& name) const {
    for (const Ref<Sprite>& s : sprites_)
        if (s && s->Name() == name) return s;
    return Ref<Sprite>();
}

int32_t SpriteAtlas::GetSprites(std::vector<Ref<Sprite>>& sprites) const {
    sprites.clear();
    for (const Ref<Sprite>& s : sprites_)
        if (s) sprites.push_back(s);
    return static_cast<int32_t>(sprites.size());
}

bool SpriteAtlas::CanBindTo(const Ref<Sprite>& sprite) const {
    // The argument is tested first, since an empty one could otherwise match an empty entry.
    return sprite && std::find(sprites_.begin(), sprites_.end(), sprite) != sprites_.end();
}

}  // namespace Engine
