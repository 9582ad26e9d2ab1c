/*
 * Marks the vertices of the graphic on the same object dirty whenever the effect is enabled or
 * disabled; without a graphic it does nothing.
 */
#include "platform/ui/base_mesh_effect.h"

#include "platform/ui/graphic.h"

namespace Engine {

Ref<Graphic> BaseMeshEffect::Graphic() const { return GetComponent<Engine::Graphic>(); }

void BaseMeshEffect::SetGraphicDirty() const {
    if (Ref<Engine::Graphic> g = Graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    UIBehaviour::OnEnable();
    SetGraphicDirty();
}

void BaseMeshEffect::OnDisable() {
    UIBehaviour::OnDisable();
    SetGraphicDirty();
}

}  // namespace Engine
