/*
 * Ties a 2D collider component to its record in the shared physics world. Enabling registers the
 * record; disabling, destroying or destructing takes it out. A setter that changes the shape marks
 * it dirty, and the fixtures follow in the world's next Sync, which the bounds and point tests
 * call first so that they see the current shape. An unregistered collider answers these questions
 * with an empty result.
 */
#include "platform/physics/collider2d.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/physics/detail/physics2d_world.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

namespace {
Detail::Physics2DWorld& World() { return Detail::Physics2DWorld::Get(); }
}  // namespace

Collider2D::Collider2D() : state_(std::make_unique<Detail::Collider2DState>()) { state_->Owner = this; }

// Unregister returns at once for a record already taken out, so this may follow ComponentDisabled
// or ComponentDestroyed. The world must drop its raw pointer before state_ is freed.
Collider2D::~Collider2D() { World().Unregister(*state_); }

void Collider2D::ComponentEnabled() { World().Register(*state_); }
void Collider2D::ComponentDisabled() { World().Unregister(*state_); }
void Collider2D::ComponentDestroyed() { World().Unregister(*state_); }

void Collider2D::ShapeChanged() { state_->ShapeDirty = true; }

void Collider2D::Offset(Vector2 value) {
    Detail::CheckFinite(Vector3(value), "value");
    offset_ = value;
    ShapeChanged();
}

Detail::Collider2DShape Collider2D::BaseShape(Detail::Collider2DShape::Kind kind) const {
    Detail::Collider2DShape s;
    s.Type = kind;
    s.Offset = offset_;
    return s;
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    if (!state_->Registered) return Ref<Rigidbody2D>();
    // Walks the transforms instead of reading the record's Body, so a new parent counts even
    // before the next Sync has resolved it.
    return Detail::AttachedBody<Rigidbody2D>(Owner().TransformRef());
}

Bounds Collider2D::Bounds() const {
    if (!state_->Registered) return Engine::Bounds();
    World().Sync();
    if (state_->Fixtures.empty()) return Engine::Bounds();
    b2AABB box;
    bool first = true;
    for (b2Fixture* f : state_->Fixtures) {
        b2AABB one;
        f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), 0);
        if (f->GetShape()->GetType() != b2Shape::e_circle) {
            // Polygons and edges carry a thin skin that is no part of the outline.
            const b2Vec2 skin(f->GetShape()->m_radius, f->GetShape()->m_radius);
            one.lowerBound += skin;
            one.upperBound -= skin;
        }
        if (first) {
            box = one;
            first = false;
        } else {
            box.Combine(one);
        }
    }
    const float z = Owner().TransformRef().Position().Z;
    Engine::Bounds out;
    out.SetMinMax(Vector3(box.lowerBound.x, box.lowerBound.y, z), Vector3(box.upperBound.x, box.upperBound.y, z));
    return out;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!state_->Registered) return false;
    World().Sync();
    for (b2Fixture* f : state_->Fixtures) {
        if (f->TestPoint(Detail::ToB2(point))) return true;
    }
    return false;
}

}  // namespace Engine
