#pragma once
// Physics callbacks. A script that wants them also derives from the receiver interface and
// overrides what it needs:
//
//   class Bin : public ScriptComponent, public ITriggerReceiver {
//       void OnTriggerEnter(Collider* other) override;
//   };
//
// Trigger callbacks go to the receivers on each collider's own object; contact callbacks to the
// receivers on each collider's object and on its rigid body's object (once when they are the
// same). They run after the physics step, inside the fixed phase (Time reads the fixed step),
// also to disabled scripts. An exception from one receiver is logged and the others still run.
#include "platform/physics/physics_types.h"

namespace Engine {

class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    // `other` is valid for the call.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    // Carries no contact points.
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace Engine
