/*
 * Turns the two parallel lists of an atlas into its name lookup, logging each pair it has to leave
 * out.
 */
#include "framework/runtime/ui/atlas.h"

#include "platform/lang/log.h"

namespace Veko::UI::Atlas {

void Atlas::OnAfterDeserialize() {
    Engine::Dictionary<Engine::String, Engine::Ref<Engine::Sprite>> dics;
    for (std::size_t i = 0; i < Sprites.size(); ++i) {
        const Engine::Ref<Engine::Sprite>& sprite = Sprites[i];
        if (!sprite) {
            Engine::Log::Error(Engine::String("null sprite"));
            continue;
        }
        if (i >= SpriteNames.size()) {
            Engine::Log::Error(Engine::String("Atlas:") + Name() + Engine::String(" has no name for sprite ") +
                               Engine::String(std::to_string(i)));
            continue;
        }
        if (dics.ContainsKey(SpriteNames[i])) {
            Engine::Log::Error(Engine::String("Atlas:") + Name() + Engine::String(" names two sprites ") + SpriteNames[i]);
            continue;
        }
        dics[SpriteNames[i]] = sprite;
    }
    // Assigned only after the whole walk, so Dics is present even when every pair was skipped: an
    // empty dictionary, which differs from the absent one that means no rebuild has run.
    Dics = std::move(dics);
}

}  // namespace Veko::UI::Atlas
