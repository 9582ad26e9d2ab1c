/*
 * Carries a per-character tween from its data to the quads of a UI text's mesh. Cache ties the
 * data to the handler on the text's object and lets the handler collect its modifiers. When the
 * text later builds its mesh, ModifyMesh passes the quads to those modifiers, which can ask
 * GetIndexAndProgress where a quad stands in the order. Both sides meet in the handler's Length
 * and CharacterIndexList, and Length is only known once a mesh has gone through ModifyMesh.
 */
#include "tween/tweeners/text/text_per_char_effect.h"

#include <exception>

#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/math/global_random.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

namespace Detail {

Engine::AnimationCurve DefaultCharacterCurve() {
    return Engine::AnimationCurve{Engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
}

void RandomInsertionOrder(std::vector<int32_t>& list, int32_t length) {
    list.clear();
    for (int32_t i = 0; i < length; ++i) {
        // The next value has count + 1 possible slots: in front of any entry, or at the end. For
        // example, 2 put into slot 1 of [1, 0] gives [1, 2, 0].
        const int32_t count = static_cast<int32_t>(list.size());
        list.insert(list.begin() + Engine::GlobalRandom::Range(0, count + 1), i);
    }
}

}  // namespace Detail

Engine::Ref<Engine::Text> SwoopPerCharEffectHandler::Text() {
    if (!text_) text_ = GetComponent<Engine::Text>();
    return text_;
}

void SwoopPerCharEffectHandler::SyncModifiers(const std::shared_ptr<TweenData>& tween) {
    // Starting from an empty list means a null tween leaves no modifiers, and that is the state in
    // which Remove destroys the handler.
    Modifiers.clear();
    if (!tween) return;
    const Engine::Text* text = Text().Get();
    for (const TweenerPtr& tweener : tween->TweenerList) {
        if (!tweener || !tweener->Active) continue;
        auto modifier = std::dynamic_pointer_cast<ITextCharacterModifier>(tweener);
        // One tween may drive several texts, so a tweener aimed at another text is passed over.
        // List order matters, since each modifier works on the vertices the one before it left.
        if (modifier && text != nullptr && modifier->GetTarget().Get() == text) Modifiers.push_back(std::move(modifier));
    }
}

void SwoopPerCharEffectHandler::ModifyMesh(Engine::VertexHelper& mesh) {
    const int32_t n = mesh.CurrentVertCount();
    // This return comes before Length is touched, so the count from the last full pass stays.
    if (n == 0 || !IsActiveAndEnabled()) {
        mesh.Clear();
        return;
    }
    // Set before the quads are visited, because modifiers compare their random orders with it. 50
    // vertices give 12, while the loop below still runs once more for the 2 left over.
    if (Length != n / 4) Length = n / 4;
    std::array<Engine::UIVertex, 4> quad;
    for (int32_t q = 0; 4 * q < n; ++q) {
        const int32_t i = 4 * q;
        // A text's mesh is whole quads; a stray tail vertex stands for itself.
        const int32_t count = n - i < 4 ? n - i : 4;
        for (int32_t k = 0; k < count; ++k) mesh.PopulateUIVertex(quad[k], i + k);
        try {
            // By index: a modifier may not change the list, but a copy would cost every quad.
            for (std::size_t m = 0; m < Modifiers.size(); ++m)
                if (Modifiers[m]) Modifiers[m]->Modify(q, quad);
        } catch (const std::exception&) {
            // Ends this quad's pass only; the changes so far stay.
        }
        // Reached after a caught exception too, which is how the changes made before the throw get
        // into the mesh.
        for (int32_t k = 0; k < count; ++k) mesh.SetUIVertex(quad[k], i + k);
    }
}

void SwoopPerCharEffectHandler::SetDirty() {
    Engine::Text* text = Text().Get();
    if (text == nullptr) return;
    text->SetLayoutDirty();
    text->SetVerticesDirty();
    text->SetMaterialDirty();
}

void TextPerCharEffectData::Cache(const std::shared_ptr<TweenData>& data, const Engine::Ref<Engine::Text>& text,
                                  ITextCharacterModifier*) {
    if (!text) return;
    // Must come before CacheRuntimeRangeValue, which does nothing while Text is null.
    Text = text;
    // Outside play RefreshFromHandler skips an unchanged count, so this call is what picks up an
    // edited RangeValue.
    CacheRuntimeRangeValue();
    if (BindHandler(text)) {
        // The new handler has seen no mesh yet: build one now, so this play knows its characters.
        text->SetVerticesDirty();
        text->Rebuild(Engine::CanvasUpdate::PreRender);
    }
    // Has to follow the rebuild above, or a new handler would still report 0 characters.
    RefreshFromHandler(Effect->Length);
    Effect->SyncModifiers(data);
}

bool TextPerCharEffectData::NeedUpdateCharacterIndexList() const {
    if (!Effect) return false;
    switch (OrderMode) {
        // Only the size is compared, so an order of the right length is kept even if it was
        // shuffled for an earlier mesh.
        case TextOrderMode::UniformRandom: return Effect->Length != static_cast<int32_t>(Effect->CharacterIndexList.size());
        case TextOrderMode::SelfRandom: return Effect->Length != static_cast<int32_t>(CharacterIndexList.size());
        default: return false;
    }
}

// With Length 3 and the order [2, 0, 1], quad 0 gets index 2 and progress 2 / 2 = 1, so its window
// opens last, and quad 1 gets index 0 and progress 0, so its window opens first.
std::pair<int32_t, float> TextPerCharEffectData::GetIndexAndProgress(int32_t h) {
    if (NeedUpdateCharacterIndexList()) CacheOrderList();
    int32_t index = -1;
    switch (OrderMode) {
        case TextOrderMode::Normal: index = h; break;
        case TextOrderMode::UniformRandom: index = Effect->CharacterIndexList.at(static_cast<std::size_t>(h)); break;
        case TextOrderMode::SelfRandom: index = CharacterIndexList.at(static_cast<std::size_t>(h)); break;
    }
    // One character has no spread: it runs the whole window from the start.
    const float progress = Length == 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(Length - 1);
    return {index, progress};
}

void TextPerCharEffectData::SetDirty() {
    if (Effect) Effect->SetDirty();
}

}  // namespace Veko::Mirel
