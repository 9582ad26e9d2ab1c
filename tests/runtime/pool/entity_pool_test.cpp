/*
 * Checks the named pools of scene objects handed out by PoolManager: how clones are named, placed,
 * parked, reused and destroyed. A spawn takes a parked instance if the template's list has one and
 * clones otherwise; a despawn moves the instance back to the parked side. Caps and the idle
 * interval act only when the host steps, so those tests drive time through Frame. The host is
 * reset around each test, which keeps pools and objects from leaking into the next one.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/runtime/pool/pool_manager.h"
#include "platform/engine/host.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

using namespace Veko::Pool;
using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using testing::ElementsAre;

namespace {

class Crate : public Engine::ScriptComponent {
public:
    // Counts activations, so a test can tell an instance that was switched off and on again from
    // one that simply stayed active.
    int Enables = 0;
    void OnEnable() override { ++Enables; }
};

class NamedPools : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::Host::Start();
        // Raised so that long steps such as Frame(20.0f) count in full; with a lower maximum the
        // interval test would see less time pass than it asks for.
        Engine::Time::MaximumDeltaTime(100.0f);
        prefab = SceneObject::CreateTemplate("Box");
        prefab->AddComponent<Crate>();
        // Deliberately not the identity: with a scale of one and no rotation, the test that
        // spawning resets them could not fail.
        prefab->Transform()->LocalScale(Vector3(2, 3, 4));
        prefab->Transform()->LocalRotation(Quaternion::Euler(Vector3(0, 45, 0)));
    }
    void TearDown() override { Engine::Host::Reset(); }

    EntityPool& Game() { return (*PoolManager::Ins())["Game"]; }
    static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
        std::vector<std::string> out;
        // A handle to a destroyed object tests false, so its name is never read and the list shows
        // "<null>".
        for (const auto& o : objects) out.push_back(o ? o->Name().ToUtf8() : "<null>");
        return out;
    }
    static void Frame(float dt = 0.02f) { Engine::Host::Step(dt); }

    Ref<SceneObject> prefab;
};

TEST_F(NamedPools, FirstUseOfANameMakesAPoolWithAHolderUnderTheManager) {
    EntityPool& game = Game();
    EXPECT_EQ(&Game(), &game);
    EXPECT_EQ(PoolManager::Ins()->SceneObject()->Name().ToUtf8(), "PoolManager");
    Ref<Transform> holder = PoolManager::Ins()->TransDic()["Game"];
    EXPECT_EQ(holder->SceneObject()->Name().ToUtf8(), "Game");
    EXPECT_EQ(holder->Parent(), PoolManager::Ins()->Transform());
    EXPECT_EQ(game.Parent(), holder);
    EXPECT_EQ(&PoolManager::Ins()->Default(), &(*PoolManager::Ins())["Default"]);
    EXPECT_THROW(PoolManager::Ins()->CreatePool("Game"), Engine::ArgumentException);
    EXPECT_THROW(PoolManager::Ins()->Item(Engine::String()), Engine::ArgumentNullException);
}

TEST_F(NamedPools, ClonesAreNumberedByLiveCountAndReusedUnderTheirOldName) {
    EntityPool& pool = Game();
    // Each initializer in this declaration finishes before the next begins, so a, b and c are
    // spawned in that order and the numbers are fixed.
    auto a = pool.Spawn(prefab), b = pool.Spawn(prefab), c = pool.Spawn(prefab);
    EXPECT_THAT(Names({a, b, c}), ElementsAre("Box_1", "Box_2", "Box_3"));
    pool.DeSpawn(b);
    EXPECT_EQ(pool.Spawn(prefab), b);
    EXPECT_EQ(b->Name().ToUtf8(), "Box_2");

    pool.DeSpawn(a, true);
    // The handle is checked only after a step, when the destruction has taken effect.
    Frame();
    EXPECT_FALSE(a);
    // The number is the live count plus one, not a running counter. Here c is already called
    // Box_3, so two live clones now share that name; names must not be used as unique keys.
    EXPECT_EQ(pool.Spawn(prefab)->Name().ToUtf8(), "Box_3") << "two live, so the next clone is the third";
    EXPECT_EQ(pool[prefab].DeSpawnPrefabsCount(), 0) << "a destroying despawn parks nothing";
}

TEST_F(NamedPools, SpawnPlacesAndResetsEveryInstance) {
    EntityPool& pool = Game();
    auto parent = SceneObject::Create("Parent");
    parent->Transform()->Position(Vector3(10, 0, 0));
    // With a parent the position is local to it; without one, as for loose below, it is a world
    // position and the instance goes under the pool's holder.
    auto under = pool.Spawn(prefab, parent->Transform(), Vector3(1, 2, 3));
    EXPECT_EQ(under->Transform()->Parent(), parent->Transform());
    EXPECT_EQ(under->Transform()->LocalPosition(), Vector3(1, 2, 3));
    auto loose = pool.Spawn(prefab, nullptr, Vector3(1, 2, 3));
    EXPECT_EQ(loose->Transform()->Parent(), pool.Parent());
    EXPECT_EQ(loose->Transform()->Position(), Vector3(1, 2, 3));
    for (const auto& o : {under, loose}) {
        EXPECT_EQ(o->Transform()->LocalScale(), Vector3::One());
        EXPECT_EQ(o->Transform()->LocalRotation(), Quaternion::Identity());
        EXPECT_TRUE(o->ActiveSelf());
    }
}

TEST_F(NamedPools, DespawnParksUnderTheHolderAndSpawnReactivates) {
    EntityPool& pool = Game();
    auto parent = SceneObject::Create("Parent");
    parent->Transform()->Position(Vector3(5, 0, 0));
    auto ins = pool.Spawn(prefab, parent->Transform(), Vector3(1, 0, 0));
    auto crate = ins->GetComponent<Crate>();
    EXPECT_EQ(crate->Enables, 1);
    pool.DeSpawn(ins);
    EXPECT_FALSE(ins->ActiveSelf());
    EXPECT_EQ(ins->Transform()->Parent(), pool.Parent());
    // The parent stood at x = 5 and the instance at local x = 1, so its world x is 6 and stays so
    // after the move to the holder.
    EXPECT_EQ(ins->Transform()->Position(), Vector3(6, 0, 0)) << "world placement kept";
    EXPECT_TRUE(pool.Contains(ins));
    EXPECT_EQ(pool.Spawn(prefab), ins);
    EXPECT_EQ(crate->Enables, 2);
}

TEST_F(NamedPools, DespawnAllParksInReverseSoTheLastSpawnedComesBackFirst) {
    EntityPool& pool = Game();
    auto a = pool.Spawn(prefab), b = pool.Spawn(prefab), c = pool.Spawn(prefab);
    // Parks c, then b, then a. If the last parked came back first, a would lead, so the c, b, a
    // order below shows that spawning takes the parked instances from the front.
    pool.DeSpawnAll();
    EXPECT_EQ(pool.Spawn(prefab), c);
    EXPECT_EQ(pool.Spawn(prefab), b);
    EXPECT_EQ(pool.Spawn(prefab), a);
}

TEST_F(NamedPools, DespawnOfWhatThePoolDoesNotHoldLiveChangesNothing) {
    EntityPool& pool = Game();
    auto ins = pool.Spawn(prefab);
    pool.DeSpawn(ins);
    auto stranger = SceneObject::Create("Stranger");
    auto other = (*PoolManager::Ins())["Other"].Spawn(prefab);
    // The four calls cover an instance already parked, a null handle, an object from no pool and
    // one that is live in another pool. None may throw, and the parked count must stay at 1.
    pool.DeSpawn(ins);
    pool.DeSpawn(Ref<SceneObject>());
    pool.DeSpawn(stranger);
    pool.DeSpawn(other);
    EXPECT_EQ(pool[prefab].DeSpawnPrefabsCount(), 1);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_EQ(other->Transform()->Parent(), (*PoolManager::Ins())["Other"].Parent());
}

TEST_F(NamedPools, TypedFormsShareTheTemplatesList) {
    EntityPool& pool = Game();
    Ref<Crate> tmpl = prefab->GetComponent<Crate>();
    std::vector<Ref<Crate>> seen;
    Ref<Crate> spawned = pool.Spawn(tmpl, nullptr, Vector3::Zero(), EntityPool::TypedCallback<Crate>([&](const Ref<Crate>& c) {
                                        seen.push_back(c);
                                    }));
    ASSERT_TRUE(spawned);
    EXPECT_THAT(seen, ElementsAre(spawned));
    EXPECT_EQ(pool[prefab].SpawnPrefabsCount(), 1) << "keyed by the component's scene object";
    pool.DeSpawn(spawned);
    EXPECT_EQ(pool[prefab].DeSpawnPrefabsCount(), 1);

    // A template without the component: null, and the callback gets null.
    auto bare = SceneObject::CreateTemplate("Bare");
    seen.clear();
    // The bare clone is still made in the pool even though the caller gets null, because only the
    // lookup of the component on it fails.
    EXPECT_FALSE(pool.Spawn<Crate>(bare, nullptr, Vector3::Zero(),
                                   EntityPool::TypedCallback<Crate>([&](const Ref<Crate>& c) { seen.push_back(c); })));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0]);
    EXPECT_EQ(pool.SpawnList<Crate>(tmpl, nullptr, 3).size(), 3u);
    EXPECT_TRUE(pool.SpawnList(prefab, nullptr, 0).empty());
    EXPECT_THROW(pool.Spawn(Ref<SceneObject>()), Engine::ArgumentNullException);
}

TEST_F(NamedPools, ACapDestroysOneInstancePerFrameParkedFirst) {
    EntityPool& pool = Game();
    pool.MaxPrefabs(2);
    std::vector<Ref<SceneObject>> live;
    for (int i = 0; i < 5; ++i) live.push_back(pool.Spawn(prefab));
    // Leaves four live and one parked, five in total against a cap of 2. The three frames below
    // destroy live[4], live[0] and live[1], the live ones in spawn order.
    pool.DeSpawn(live[4]);
    Frame();
    EXPECT_FALSE(live[4]) << "the parked one goes first";
    Frame();
    Frame();
    EXPECT_FALSE(live[0]);
    EXPECT_FALSE(live[1]);
    EXPECT_TRUE(live[2]);
    Frame();
    EXPECT_TRUE(live[2]) << "back at the cap";
    EXPECT_EQ(pool[prefab].AllPrefabsCount(), 2);
}

TEST_F(NamedPools, IdleInstancesAreDestroyedOncePerInterval) {
    EntityPool& pool = Game();
    pool.Set(-1, true, 5.0f);
    auto ins = pool.Spawn(prefab);
    pool.DeSpawn(ins);
    // 2.5 + 2.5 gives exactly 5, which does not exceed the interval; the next 0.1 does, and the
    // timer starts again from 0.
    Frame(2.5f);
    Frame(2.5f);
    EXPECT_TRUE(ins) << "5 s is not more than the interval";
    Frame(0.1f);
    EXPECT_FALSE(ins);
    EXPECT_EQ(pool.AutoDestroyTimer(), 0.0f);

    // With nothing pooled the timer keeps running: the next arrival goes at the next tick.
    Frame(20.0f);
    // The timer already stands at 20, so the 0.1 step takes it past 5 at once. The instance is
    // live and was never despawned, so this interval does not spare objects in use.
    auto late = pool.Spawn(prefab);
    Frame(0.1f);
    EXPECT_FALSE(late);
}

TEST_F(NamedPools, SettingsAreClamped) {
    // Constructed directly, without the manager, and it also accepts a null parent. A negative cap
    // becomes -1, which stands for no cap.
    EntityPool pool(nullptr, -7, false, 0.0f);
    EXPECT_EQ(pool.MaxPrefabs(), -1);
    EXPECT_FLOAT_EQ(pool.AutoDestroyInterval(), 0.1f);
    pool.Set(1000000, true, 1e9f);
    EXPECT_EQ(pool.MaxPrefabs(), 99999);
    EXPECT_FLOAT_EQ(pool.AutoDestroyInterval(), 99999.0f);
}

TEST_F(NamedPools, PreLoadTopsUpTheParkedInstances) {
    EntityPool& pool = Game();
    pool.PreLoad(prefab, 2);
    EXPECT_EQ(pool[prefab].DeSpawnPrefabsCount(), 2);
    // The number is a target for the parked count, not an amount to add: 5 adds three to the two
    // already there, and 3 afterwards adds and removes nothing.
    pool.PreLoad(prefab, 5);
    EXPECT_EQ(pool[prefab].DeSpawnPrefabsCount(), 5);
    pool.PreLoad(prefab, 3);
    EXPECT_EQ(pool[prefab].DeSpawnPrefabsCount(), 5);
    EXPECT_EQ(pool[prefab].SpawnPrefabsCount(), 0);
    pool.PreLoad(Ref<SceneObject>(), 3);
}

TEST_F(NamedPools, PreLoadAsyncWaitsAfterEveryIntervalthInstance) {
    EntityPool& pool = Game();
    // The routine is advanced by hand instead of being started on the host, so the live count can
    // be read at every wait.
    Engine::Routine routine = pool.PreLoadAsync(prefab, 5, nullptr, 2);
    std::vector<int> live;
    while (routine.MoveNext()) live.push_back(pool[prefab].SpawnPrefabsCount());
    // Waits after spawning 0, 2, 4 and after despawning 0, 2, 4.
    EXPECT_THAT(live, ElementsAre(1, 3, 5, 4, 2, 0));
    EXPECT_EQ(pool[prefab].DeSpawnPrefabsCount(), 5);
}

TEST_F(NamedPools, SetParentAffectsOnlyLaterTemplates) {
    EntityPool& pool = Game();
    const Ref<Transform> holder = pool.Parent();
    // Creates the list for prefab while the original holder is still set; lists take their parent
    // at creation and keep it.
    pool.Spawn(prefab);
    pool.SetParent(nullptr);
    EXPECT_EQ(pool.Parent(), holder);
    auto other = SceneObject::Create("Elsewhere");
    pool.SetParent(other->Transform());
    EXPECT_EQ(pool[prefab].Parent(), holder);
    auto second = SceneObject::CreateTemplate("Ball");
    EXPECT_EQ(pool[second].Parent(), other->Transform());
}

TEST_F(NamedPools, ClearWithoutDestroyForgetsPoolsAndStopsTheirTicks) {
    Ref<PoolManager> manager = PoolManager::Ins();
    EntityPool* old = &Game();
    const std::weak_ptr<EntityPool> oldPool = old->weak_from_this();  // its address may be reused
    // Two live instances against a cap of 1 would lose one at the next tick, so both surviving the
    // frame proves that the old pool is not ticked.
    old->MaxPrefabs(1);
    auto a = old->Spawn(prefab), b = old->Spawn(prefab);
    // From here old points to a released pool and must not be used; only the weak pointer can
    // still be asked about it.
    manager->Clear(false);
    Frame();
    EXPECT_TRUE(a);
    EXPECT_TRUE(b) << "the old pool is no longer ticked";
    EXPECT_TRUE(oldPool.expired());
    EntityPool& fresh = Game();
    EXPECT_EQ(fresh.MaxPrefabs(), -1) << "a new pool";
    EXPECT_EQ(fresh.PoolListDic().Count(), 0);
    int holders = 0;
    for (int i = 0; i < manager->Transform()->ChildCount(); ++i)
        if (manager->Transform()->GetChild(i)->SceneObject()->Name() == Engine::String("Game")) ++holders;
    // One holder is left from the forgotten pool, since nothing was destroyed, and one belongs to
    // the new pool of the same name.
    EXPECT_EQ(holders, 2);
}

}  // namespace
