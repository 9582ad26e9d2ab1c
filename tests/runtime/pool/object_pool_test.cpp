/*
 * Checks the generic pool that keeps one list of results per source value. Spawn looks up the list
 * for its source and reuses a parked result or makes a new one, while DeSpawn finds the list from
 * the result alone. A custom list type can replace how results are built and destroyed, which
 * TracerList uses to make both visible.
 */
#include <gmock/gmock.h>

#include <string>

#include "framework/runtime/pool/object_pool.h"

using namespace Veko::Pool;

namespace {

struct Bullet {
    virtual ~Bullet() = default;
    int Id = 0;
};
struct Tracer : Bullet {};

// A list that builds from the source and counts what it destroys.
class TracerList : public ObjectPoolList<std::string, Bullet> {
public:
    // Static because the pool creates its lists itself, so the test has no list object to ask; the
    // test must set it back to 0 first.
    static inline int Destroyed = 0;
    Result Instantiate(const std::string& source) override {
        auto made = std::make_shared<Tracer>();
        // The source length ends up in the result, so "ab" gives 2, which proves that the source
        // reached Instantiate.
        made->Id = static_cast<int>(source.size());
        return made;
    }
    void Destroy(const Result&) override { ++Destroyed; }
};

TEST(ObjectPools, LastParkedComesBackFirstWithoutNewResults) {
    ObjectPool<std::string, Bullet> pool;
    auto a = pool.Spawn("s"), b = pool.Spawn("s"), c = pool.Spawn("s");
    pool.DeSpawn(a);
    pool.DeSpawn(c);
    EXPECT_EQ(pool.Spawn("s"), c);
    EXPECT_EQ(pool.Spawn("s"), a);
    auto& list = pool.GetPoolList("s");
    EXPECT_EQ(list.SpawnCount(), 3);
    EXPECT_EQ(list.DeSpawnCount(), 0);
    EXPECT_EQ(pool.Count() + pool.SpawnCount() + pool.DeSpawnCount(), 0) << "the pool's own counters are untouched";
    (void)b;
}

TEST(ObjectPools, DespawnIgnoresParkedAndForeignResults) {
    ObjectPool<std::string, Bullet> pool;
    auto a = pool.Spawn("s");
    pool.DeSpawn(a);
    pool.DeSpawn(a);
    pool.DeSpawn(std::make_shared<Bullet>());
    pool.DeSpawn(nullptr);
    EXPECT_EQ(pool.GetPoolList("s").DeSpawnCount(), 1);
    EXPECT_EQ(pool.GetPoolList("s").SpawnCount(), 0);
}

TEST(ObjectPools, SourcesKeepSeparateListsAndDestroyingDoesNotPark) {
    TracerList::Destroyed = 0;
    ObjectPool<std::string, Bullet, TracerList> pool;
    auto shortOne = pool.Spawn("ab");
    auto longOne = pool.Spawn("abcd");
    EXPECT_EQ(shortOne->Id, 2);
    EXPECT_TRUE(pool.Spawn<Tracer>("abcd"));
    pool.DeSpawn(shortOne);
    EXPECT_NE(pool.Spawn("abcd"), shortOne) << "parked under another source";
    pool.DeSpawn(longOne, true);
    EXPECT_EQ(TracerList::Destroyed, 1);
    EXPECT_EQ(pool.GetPoolList("abcd").DeSpawnCount(), 0);
    EXPECT_EQ(pool.Cache().Count(), 2);

    pool.DeSpawnAll();
    // The two are the Tracer from the typed spawn and the one made after it; longOne was destroyed
    // and is not counted. The single one under "ab" was parked earlier.
    EXPECT_EQ(pool.GetPoolList("abcd").DeSpawnCount(), 2);
    EXPECT_EQ(pool.GetPoolList("ab").DeSpawnCount(), 1);
}

}  // namespace
