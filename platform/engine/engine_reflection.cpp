// Registrations of the engine's own component classes and reference types.
#include "platform/engine/component_registry.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"

namespace Engine::Detail {
// Referenced by the registry so that this file is linked from the static library.
void EngineTypesRegistered() {}
}  // namespace Engine::Detail

// Makes the engine's built-in component classes known to RTTR by name and registers Object and
// SceneObject as reference types. RectTransform is the one component that publishes properties
// here: each getter shares its name with its setter, so the V2 and SetV2 casts pick the const
// getter and the Vector2 setter, and a bare member pointer would be ambiguous. The block runs
// during static initialisation, not when the empty EngineTypesRegistered is called.
RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<Component>("Component");
    RegisterComponent<Behaviour>("Behaviour");
    RegisterComponent<ScriptComponent>("ScriptComponent");
    RegisterComponent<Transform>("Transform");
    using V2 = Vector2 (RectTransform::*)() const;
    using SetV2 = void (RectTransform::*)(Vector2);
    RegisterComponent<RectTransform>("RectTransform")
        .property("AnchorMin", static_cast<V2>(&RectTransform::AnchorMin), static_cast<SetV2>(&RectTransform::AnchorMin))
        .property("AnchorMax", static_cast<V2>(&RectTransform::AnchorMax), static_cast<SetV2>(&RectTransform::AnchorMax))
        .property("AnchoredPosition", static_cast<V2>(&RectTransform::AnchoredPosition),
                  static_cast<SetV2>(&RectTransform::AnchoredPosition))
        .property("SizeDelta", static_cast<V2>(&RectTransform::SizeDelta), static_cast<SetV2>(&RectTransform::SizeDelta))
        .property("Pivot", static_cast<V2>(&RectTransform::Pivot), static_cast<SetV2>(&RectTransform::Pivot));
    RegisterRefType<Object>();
    RegisterRefType<SceneObject>();
}
