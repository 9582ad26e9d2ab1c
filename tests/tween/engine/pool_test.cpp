/*
 * Checks the object pool: spawning, giving back, reuse order and which list an object belongs to.
 * The pool's lists are static and outlive a single test, so the tests compare counts with a
 * reading taken beforehand and give back what they took. The classes at the top are registered
 * with reflection because the pool finds lists and constructors through the reflected type.
 */
#include <gtest/gtest.h>

#include <rttr/rttr_enable.h>

#include <memory>

#include "platform/lang/reflection.h"
#include "platform/lang/reflection_registration.h"
#include "tween/engine/pool.h"

namespace PoolTests {

// The virtual destructor and RTTR_ENABLE make the run-time class visible through a base pointer,
// which the give-back by base class needs.
struct Parked {
    virtual ~Parked() = default;
    int Uses = 0;
    RTTR_ENABLE()
};
struct ParkedChild : Parked {
    RTTR_ENABLE(Parked)
};
// Registered without a constructor, so a spawn by type has nothing to call.
struct Unmakeable {
    explicit Unmakeable(int) {}
    virtual ~Unmakeable() = default;
    RTTR_ENABLE()
};

}  // namespace PoolTests

RTTR_REGISTRATION {
    using namespace PoolTests;
    rttr::registration::class_<Parked>("Tests.Parked").constructor<>();
    Engine::Boxed::RegisterSharedOwner<Parked>();
    rttr::registration::class_<ParkedChild>("Tests.ParkedChild").constructor<>();
    Engine::Boxed::RegisterSharedOwner<ParkedChild>();
    rttr::registration::class_<Unmakeable>("Tests.Unmakeable");
}

namespace {

using namespace Veko::Mirel;
using PoolTests::Parked;
using PoolTests::ParkedChild;

TEST(Pool, ReusesLastInFirstOut) {
    auto& list = Pool::GetPoolList<Parked>();
    EXPECT_EQ(list.Type(), rttr::type::get<Parked>());
    const int before = list.Count();
    auto a = Pool::Spawn<Parked>();
    auto b = Pool::Spawn<Parked>();
    EXPECT_NE(a, b);
    EXPECT_EQ(list.Count(), before + 2);
    Pool::DeSpawn(a);
    Pool::DeSpawn(b);
    // b was given back last and so comes out first; a follows.
    EXPECT_EQ(Pool::Spawn<Parked>(), b);
    EXPECT_EQ(Pool::Spawn<Parked>(), a);
    // All handed out: a new one.
    auto c = Pool::Spawn<Parked>();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(list.Count(), before + 3);
    Pool::DeSpawn(a);
    Pool::DeSpawn(b);
    Pool::DeSpawn(c);
}

TEST(Pool, DoubleAndForeignGiveBacksAreIgnored) {
    auto& list = Pool::GetPoolList<Parked>();
    auto a = Pool::Spawn<Parked>();
    const int active = list.ActiveCount();
    const int parked = list.DeActiveCount();
    Pool::DeSpawn(a);
    // Parking the same instance twice would let two later spawns hand out one object to two users,
    // so the second give-back must change nothing.
    Pool::DeSpawn(a);
    EXPECT_EQ(list.ActiveCount(), active - 1);
    EXPECT_EQ(list.DeActiveCount(), parked + 1);
    // This instance never came from the pool, so it must not be parked; the null pointer on the
    // next line is ignored in the same way.
    Pool::DeSpawn(std::make_shared<Parked>());
    Pool::DeSpawn(std::shared_ptr<Parked>());
    EXPECT_EQ(list.DeActiveCount(), parked + 1);
}

TEST(Pool, KeysByRunTimeClass) {
    auto child = Pool::Spawn<ParkedChild>();
    const std::shared_ptr<Parked> asBase = child;
    const int parked = Pool::GetPoolList<ParkedChild>().DeActiveCount();
    // The static type is the base class, yet the object has to land in the list of its real class,
    // or a later spawn of the base could return a child.
    Pool::DeSpawn(asBase);
    EXPECT_EQ(Pool::GetPoolList<ParkedChild>().DeActiveCount(), parked + 1);
    const rttr::variant boxed = Pool::Spawn(rttr::type::get<ParkedChild>());
    // The spawn by type returns a boxed pointer but draws on the same list as the template form,
    // so the child parked last comes back.
    EXPECT_EQ(Engine::Boxed::Unbox<std::shared_ptr<ParkedChild>>(boxed), child);
    Pool::DeSpawn(child);
}

TEST(Pool, ClassWithoutParameterlessConstructorFails) {
    EXPECT_THROW(Pool::Spawn(rttr::type::get<PoolTests::Unmakeable>()), Engine::MissingMethodException);
}

}  // namespace
