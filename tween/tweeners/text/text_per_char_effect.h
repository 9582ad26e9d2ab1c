#pragma once
// Per-character effects on UI text: the settings and caches of one per-character tweener
// (TextPerCharEffectData) and the mesh effect on the text's object that hands every character
// quad to the registered tweeners while the text builds its mesh (SwoopPerCharEffectHandler).
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/math/animation_curve.h"
#include "platform/ui/base_mesh_effect.h"
#include "platform/ui/text.h"
#include "platform/ui/vertex_helper.h"
#include "tween/tweeners/text/per_char_effect_data.h"

namespace Veko::Mirel {

class TweenData;

// Implemented by the per-character tweeners of UI text.
class ITextCharacterModifier {
public:
    virtual ~ITextCharacterModifier() = default;
    virtual Engine::Ref<Engine::Text> GetTarget() const = 0;
    // Changes the four vertices of the quad with that index in place.
    virtual void Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) = 0;
};

class SwoopPerCharEffectHandler : public Engine::BaseMeshEffect {
public:
    std::vector<std::shared_ptr<ITextCharacterModifier>> Modifiers;
    // Quads in the mesh the text built last.
    int32_t Length = 0;
    // The order shared by the text's UniformRandom tweeners.
    std::vector<int32_t> CharacterIndexList;

    // The UI text on this object; looked up again while missing or destroyed.
    Engine::Ref<Engine::Text> Text();

    // The active tweeners of the data that modify this handler's text, in list order.
    void SyncModifiers(const std::shared_ptr<TweenData>& tween);
    void ModifyMesh(Engine::VertexHelper& mesh) override;
    // The text rebuilds its mesh (and calls ModifyMesh) at the next canvas update.
    void SetDirty();

private:
    Engine::Ref<Engine::Text> text_;
};

class TextPerCharEffectData : public PerCharEffectData<Engine::Text, SwoopPerCharEffectHandler> {
public:
    // Binds to the text and its handler (added when missing) and refreshes the caches.
    void Cache(const std::shared_ptr<TweenData>& data, const Engine::Ref<Engine::Text>& text, ITextCharacterModifier* modifier);
    bool NeedUpdateCharacterIndexList() const;
    // (place in the order, progress) of a quad of the current mesh; std::out_of_range when a random
    // order has no entry for it.
    std::pair<int32_t, float> GetIndexAndProgress(int32_t handlerCharacterIndex);
    void SetDirty();
};

namespace Detail {
// Whether two factors are the same, NaN included.
inline bool SameFactor(float a, float b) { return a == b || (a != a && b != b); }
}  // namespace Detail

}  // namespace Veko::Mirel
