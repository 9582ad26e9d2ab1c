#pragma once
// 2D physics callbacks, delivered as the 3D ones are (see physics_receivers.h).
#include "platform/physics/physics2d_types.h"

namespace Engine {

class ITriggerReceiver2D {
public:
    virtual ~ITriggerReceiver2D() = default;
    // `other` is valid for the call.
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

class ICollisionReceiver2D {
public:
    virtual ~ICollisionReceiver2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    // Carries no contact points.
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace Engine
