// Boxed engine handles: hashed by instance id, equal by identity, null once destroyed.
#include <gtest/gtest.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/boxed.h"

namespace {

// Compares handles through rttr variants, before and after their object is destroyed.
TEST(BoxedRefTest, HashAndEqualityFollowTheObject) {
    Engine::Host::Reset();
    Engine::Host::Start();
    Engine::Ref<Engine::SceneObject> a = Engine::SceneObject::Create("A");
    Engine::Ref<Engine::SceneObject> b = Engine::SceneObject::Create("B");
    const rttr::variant boxedA = a, otherBoxA = a, boxedB = b;
    EXPECT_EQ(Engine::Boxed::GetHashCode(boxedA), a->GetInstanceID());
    EXPECT_NE(Engine::Boxed::GetHashCode(boxedA), Engine::Boxed::GetHashCode(boxedB));
    // The typed and the boxed call must agree, or a key hashed one way would not be found the
    // other way.
    EXPECT_EQ(Engine::Boxed::HashCode(a), Engine::Boxed::GetHashCode(boxedA));
    EXPECT_TRUE(Engine::Boxed::Equals(boxedA, otherBoxA));
    EXPECT_FALSE(Engine::Boxed::Equals(boxedA, boxedB));
    // The same object through another handle type.
    Engine::RegisterRefType<Engine::Component>();
    // Both variants refer to one transform, once as its own type and once as a component. Equality
    // must look at the object and not at the handle's type.
    EXPECT_TRUE(Engine::Boxed::Equals(rttr::variant(a->Transform()),
                                      rttr::variant(Engine::Ref<Engine::Component>(a->Transform()))));
    Engine::Object::DestroyImmediate(b);
    // The variant still holds its handle, but the object is gone, so it hashes to 0 and equals
    // both an empty variant and a null handle.
    EXPECT_EQ(Engine::Boxed::GetHashCode(boxedB), 0);
    EXPECT_TRUE(Engine::Boxed::Equals(boxedB, rttr::variant()));
    EXPECT_TRUE(Engine::Boxed::Equals(boxedB, rttr::variant(Engine::Ref<Engine::SceneObject>())));
    Engine::Host::Reset();
}

}  // namespace
