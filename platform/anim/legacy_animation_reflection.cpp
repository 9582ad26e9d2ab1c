// Registration of the legacy animation component (saved fields).
#include "platform/anim/animation.h"
#include "platform/engine/component_registry.h"

// Registers the legacy component under the name "Animation" with four properties that can be both
// read and written. Each accessor name is shared by a getter and a setter, so the casts pick the
// const overload for reading and the void one for writing; without them the member pointer would
// be ambiguous.
RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<Animation>("Animation")
        .property("Clips", static_cast<std::vector<Ref<AnimationClip>> (Animation::*)() const>(&Animation::Clips),
                  static_cast<void (Animation::*)(std::vector<Ref<AnimationClip>>)>(&Animation::Clips))
        .property("Clip", static_cast<Ref<AnimationClip> (Animation::*)() const>(&Animation::Clip),
                  static_cast<void (Animation::*)(Ref<AnimationClip>)>(&Animation::Clip))
        .property("PlayAutomatically", static_cast<bool (Animation::*)() const>(&Animation::PlayAutomatically),
                  static_cast<void (Animation::*)(bool)>(&Animation::PlayAutomatically))
        .property("WrapMode", static_cast<WrapMode (Animation::*)() const>(&Animation::WrapMode),
                  static_cast<void (Animation::*)(WrapMode)>(&Animation::WrapMode));
}
