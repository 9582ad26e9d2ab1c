#pragma once
// Components with registered component-typed members, for CacheAllComponents.
#include <rttr/registration_friend.h>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/engine/script_component.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"

namespace ComponentFixture {

class CacheBase : public Engine::ScriptComponent {
public:
    Engine::Ref<Engine::Animator> BaseAnimator;
    Engine::Ref<Engine::Animation> HiddenAnimation() const { return hidden_; }

private:
    RTTR_REGISTRATION_FRIEND
    Engine::Ref<Engine::Animation> hidden_;  // private to the base: not the derived class's to fill
};

class CacheHost : public CacheBase {
public:
    Engine::Ref<Engine::Rigidbody> Body;
    Engine::Ref<Engine::Component> Any;        // the base type itself: left alone
    Engine::Ref<Engine::MeshFilter> Filter;    // nothing to find: keeps its value
    Engine::Ref<Engine::Animation> OwnAnimation;
    int32_t Count = 0;

    Engine::Ref<Engine::TrailRenderer> Trail() const { return trail_; }
    void Trail(Engine::Ref<Engine::TrailRenderer> value) {
        trail_ = value;
        ++trailSets;
    }
    Engine::Ref<Engine::Camera> Eye() const { return eye_; }  // no setter: skipped
    int trailSets = 0;

private:
    Engine::Ref<Engine::TrailRenderer> trail_;
    Engine::Ref<Engine::Camera> eye_;
};

}  // namespace ComponentFixture
