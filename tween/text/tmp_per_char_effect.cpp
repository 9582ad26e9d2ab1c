/*
 * Runs per-character effects by regenerating the text's mesh in each Update and then passing its
 * quads to the registered modifiers, which edit the vertex arrays in place. A tweener joins
 * through Cache, which binds the handler, refreshes the index data from Length and has
 * SyncModifiers rebuild the modifier list. While a modifier works on a quad, it maps the quad
 * number through GetStartIndex, so the order mode decides which character is really changed. The
 * two change flags collect what was touched, so the mesh is pushed once after the loops.
 */
#include "tween/text/tmp_per_char_effect.h"

#include <exception>

#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "tween/engine/tween_data.h"
#include <stdexcept>

namespace Veko::Mirel {

Engine::Ref<Engine::MeshText> SwoopTMPPerCharEffectHandler::Text() {
    if (!text_) text_ = GetComponent<Engine::MeshText>();
    return text_;
}

int32_t SwoopTMPPerCharEffectHandler::Length() {
    Engine::MeshText* text = Text().Get();
    if (text == nullptr) return 0;
    const auto& info = text->TextInfo();
    if (info.MaterialCount <= 0 || info.MeshInfo.empty()) return 0;
    // Four vertices make one quad, so 48 vertices count as 12. Characters drawn by other
    // sub-meshes are not included.
    return static_cast<int32_t>(info.MeshInfo[0].Vertices.size() / 4);
}

// Rebuilds the list from scratch, so null data leaves it empty and modifiers from earlier data are
// dropped. A tweener is kept if it is active, is a character modifier and targets this very text.
// List order follows TweenerList, which makes it the order in which effects stack on a quad.
void SwoopTMPPerCharEffectHandler::SyncModifiers(const std::shared_ptr<Mirel::TweenData>& tweenData) {
    TweenData = tweenData;
    Modifiers.clear();
    if (!tweenData) return;
    const Engine::MeshText* text = Text().Get();
    for (const TweenerPtr& tweener : tweenData->TweenerList) {
        if (!tweener || !tweener->Active) continue;
        auto modifier = std::dynamic_pointer_cast<ITMPCharacterModifier>(tweener);
        if (modifier && text != nullptr && modifier->GetTarget().Get() == text) Modifiers.push_back(std::move(modifier));
    }
}

void SwoopTMPPerCharEffectHandler::Update() {
    Engine::MeshText* text = Text().Get();
    if (text == nullptr) return;
    // The order list must have one entry per quad. With 12 quads and an empty list the frame is
    // skipped and the mesh stays as it is.
    if (Length() != static_cast<int32_t>(CharacterIndexList.size())) return;
    // Brings back the plain layout first. Without it, each frame's offsets and colours would pile
    // up on those of the frame before.
    text->ForceMeshUpdate(true, false);
    ChangeGeometry = ChangeColor = false;
    auto& info = text->TextInfo();
    for (int32_t m = 0; m < info.MaterialCount && m < static_cast<int32_t>(info.MeshInfo.size()); ++m) {
        auto& mesh = info.MeshInfo[static_cast<std::size_t>(m)];
        const int32_t n = static_cast<int32_t>(mesh.Vertices.size());
        for (int32_t q = 0; 4 * q < n; ++q) {
            // Position of the quad within its own sub-mesh, starting again at 0 for each one. With
            // 40 vertices, quad 5 gets 20 / 40 = 0.5 and the last, quad 9, gets 0.9, so 1 is never
            // reached.
            const float progress = static_cast<float>(4 * q) / static_cast<float>(n);
            try {
                for (std::size_t k = 0; k < Modifiers.size(); ++k) {
                    ITMPCharacterModifier* modifier = Modifiers[k].get();
                    if (modifier == nullptr) continue;
                    if (modifier->ChangeGeometry()) {
                        modifier->ModifyGeometry(q, mesh.Vertices, progress);
                        ChangeGeometry = true;
                    }
                    if (modifier->ChangeColor()) {
                        modifier->ModifyColor(q, mesh.Colors32, progress);
                        ChangeColor = true;
                    }
                }
            } catch (const std::exception&) {
                // Ends this quad's pass only.
            }
        }
    }
    if (ChangeGeometry) {
        for (int32_t m = 0; m < info.MaterialCount; ++m) text->UpdateGeometry(m);
        ChangeGeometry = false;
    }
    if (ChangeColor) {
        text->UpdateVertexData(Engine::MeshTextVertexDataUpdateFlags::Colors32);
        ChangeColor = false;
    }
}

// The handler must be bound before the next two steps, which go through Effect. A null text
// returns early and keeps the previous binding.
void TMPPerCharEffectData::Cache(const std::shared_ptr<TweenData>& data, const Engine::Ref<Engine::MeshText>& text,
                                 ITMPCharacterModifier*) {
    if (!text) return;
    Text = text;
    BindHandler(text);
    RefreshFromHandler(Effect->Length());
    Effect->SyncModifiers(data);
}

// Returns a quad number, not a vertex index; the caller multiplies by four. With a random order of
// {2, 0, 1}, call 0 changes quad 2. SelfRandom reads this tweener's own list, UniformRandom the
// one on the handler, and other modes keep the text order.
int32_t TMPPerCharEffectData::GetStartIndex(int32_t h) const {
    switch (OrderMode) {
        case TextOrderMode::SelfRandom: return CharacterIndexList.at(static_cast<std::size_t>(h));
        case TextOrderMode::UniformRandom:
            // Same exception type as a bad index, so Update's catch handles both alike.
            if (!Effect) throw std::out_of_range("no handler");
            return Effect->CharacterIndexList.at(static_cast<std::size_t>(h));
        default: return h;
    }
}

}  // namespace Veko::Mirel
