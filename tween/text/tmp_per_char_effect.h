#pragma once
// Per-character effects on text-mesh texts: the settings and caches of one tweener
// (TMPPerCharEffectData) and the script component that, once per frame, regenerates the text's
// mesh and lets every registered modifier change vertex positions and colours in place.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "platform/math/animation_curve.h"
#include "platform/text/mesh_text.h"
#include "tween/tweeners/text/per_char_effect_data.h"

namespace Veko::Mirel {

class TweenData;

class ITMPCharacterModifier {
public:
    virtual ~ITMPCharacterModifier() = default;
    virtual Engine::Ref<Engine::MeshText> GetTarget() const = 0;
    virtual bool ChangeGeometry() const = 0;
    virtual bool ChangeColor() const = 0;
    // vertices / colors: one sub-mesh's arrays, four entries per character quad.
    virtual void ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) = 0;
    virtual void ModifyColor(int32_t characterIndex, std::span<Engine::Color32> colors, float progress) = 0;
};

class SwoopTMPPerCharEffectHandler : public Engine::ScriptComponent {
public:
    std::vector<std::shared_ptr<ITMPCharacterModifier>> Modifiers;
    std::weak_ptr<Mirel::TweenData> TweenData;
    bool ChangeGeometry = false;
    bool ChangeColor = false;
    // The order shared by the text's UniformRandom tweeners.
    std::vector<int32_t> CharacterIndexList;

    // The text-mesh text on this object; looked up again while missing or destroyed.
    Engine::Ref<Engine::MeshText> Text();
    // Quads of the first sub-mesh; 0 without text or sub-mesh.
    int32_t Length();

    void SyncModifiers(const std::shared_ptr<Mirel::TweenData>& tweenData);
    void Update() override;

private:
    Engine::Ref<Engine::MeshText> text_;
};

class TMPPerCharEffectData : public PerCharEffectData<Engine::MeshText, SwoopTMPPerCharEffectHandler> {
public:
    void Cache(const std::shared_ptr<TweenData>& data, const Engine::Ref<Engine::MeshText>& text, ITMPCharacterModifier* modifier);
    // The quad a call for this character changes; std::out_of_range past a random order.
    int32_t GetStartIndex(int32_t handlerCharacterIndex) const;
};

}  // namespace Veko::Mirel
