#pragma once
// Base of components that rewrite the vertices of the graphic on their object. Switching one on
// or off makes the graphic rebuild.
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class Graphic;

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    // The graphic on the same object (empty when there is none).
    Ref<Engine::Graphic> Graphic() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseMeshEffect() = default;
    // Asks the graphic to rebuild (after a setting of the effect changed).
    void SetGraphicDirty() const;
};

}  // namespace Engine
