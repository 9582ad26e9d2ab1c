// One frame (one physics step) of a busy land from the start scene: the player stands in the
// take-out bin while it unloads a 200-piece stack, on the money pile while it pays out, and in 18
// more item triggers (20 in contact); against the same scene with the item colliders disabled,
// measured alternately in the same run. Before each measured step (untimed) the colliders are
// switched, the bin starts a new run, its queue goes back onto the stack and the pile is filled
// again, then one settling step runs, so that the measured step is the first stay (the bin moves
// the upper 100 pieces and schedules their sends; the pile flies a coin), not an enter.
// Counters: items_us and bare_us per physics step (Physics::Simulate, where the trigger reactions
// run), ratio = items / bare; the same for the whole frame that follows (a second stay, the sends,
// tweens and drawing): items_frame_us, bare_frame_us, frame_ratio; unloaded_per_step (about 100)
// and item_colliders (both lands' three and the 18 extra).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "framework/runtime/util/rand_util.h"
#include "game/core/game_manager.h"
#include "game/core/game_start.h"
#include "game/core/layer_setting.h"
#include "game/items/item_money.h"
#include "game/items/item_recycle_bin2.h"
#include "game/player/player.h"
#include "game/player/stack_list.h"
#include "game/ui/ui_controller.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "tween/engine/swoop_manager.h"

using namespace Engine;

namespace {

constexpr float Frame = 0.02f;
constexpr int StackSize = 200;
constexpr int ExtraItems = 18;

struct BusyItems {
    Ref<GameManager> Game;
    Ref<::Land> Land;
    Ref<ItemRecycleBin2> Bin;
    Ref<ItemMoney> Pile;
    Ref<StackList> Stack;
    std::vector<Ref<Rubbish>> Pieces;
    std::vector<Ref<Collider>> ItemColliders;

    BusyItems() {
        Host::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Resources::InstallSceneLoader();
        Host::Start("Main");
        Time::MaximumDeltaTime(1.0f);
        Veko::Util::RandUtil::SetRandSeed(11);
        Game = Ref<GameManager>(GameEntity<>::Game());
        const auto ready = [] {
            const auto& windows = GameEntity<>::UI()->WindowStack;
            return !windows.empty() && windows.back()->SceneObject()->Name() == String("UIReady");
        };
        for (int i = 0; i < 600 && !ready(); ++i) Host::Step(Frame);
        Game->Enter<GameStart>();
        Land = GameEntity<>::CurrentLevel()->LandList.at(0);
        Land->TruckSpawnInterval = 1e9f;  // no trucks: the same scene throughout
        Bin = Land->ItemRecycleBin2;
        Pile = Land->ItemMoney;
        Stack = Game->Player->Render->StackList;

        // Everything in contact at the bin: the pile moved over it and 18 more item triggers.
        const Vector3 spot = Bin->Position();
        Pile->Position(spot - Vector3(0.8f, 0, 0.8f));
        for (int i = 0; i < ExtraItems; ++i) {
            auto o = SceneObject::Create("Item");
            o->Layer(LayerMask::NameToLayer("Item"));
            o->Transform()->Position(spot);
            auto trigger = o->AddComponent<BoxCollider>();
            trigger->IsTrigger(true);
            trigger->Size(Vector3(3, 2, 3));
            auto item = o->AddComponent<ItemMoney>();
            item->EffectMode = ItemEffectMode::Stay;
            item->DeSpawnMode = ItemDeSpawnMode::None;
            item->LayerMask = LayerSetting::Ins->Player;
            item->Init();
        }
        for (const auto& item : Object::FindObjectsOfType<ItemBase<>>())
            for (const auto& c : item->ColliderList) ItemColliders.push_back(c);

        for (int i = 0; i < StackSize; ++i) Pieces.push_back(NewPiece());
        Game->Player->Position(spot);
        Refill();
        Host::Step(Frame);
        Host::Step(Frame);  // entered: the bin knows the player carries
    }
    ~BusyItems() { Host::Reset(); }

    // The stack's pieces: not on the land's list, so a new run hands stopped ones back.
    Ref<Rubbish> NewPiece() const {
        auto piece = GameEntity<>::RubbishPool().Spawn<Rubbish>(Land->RubbishTemplate, Land->Trans);
        piece->Init();
        piece->Land = Land;
        piece->DisablePhysics(false);
        return piece;
    }
    // A full stack, a fresh queue, a pile to pay from.
    void Refill() {
        Bin->Init();  // a new run: the few pieces already sent go back to their pool
        Bin->StopAllRoutines();
        Stack->List.clear();
        for (auto& piece : Pieces) {
            if (!piece->SceneObject()->ActiveSelf()) piece = NewPiece();
            Stack->Add(piece);
        }
        Pile->Money = 20;
        Pile->RefreshShowMoney();
    }
    void ItemsOn(bool on) {
        for (const auto& c : ItemColliders)
            if (c) c->Enabled(on);
    }
};

void BM_BusyItemsStepVsNoItemColliders(benchmark::State& state) {
    BusyItems scene;
    using Clock = std::chrono::steady_clock;
    // [variant][0: the physics step, 1: the frame after it]
    Clock::duration time[2][2]{};
    int64_t unloaded = 0;
    for (auto _ : state) {
        for (int bare = 0; bare < 2; ++bare) {
            scene.ItemsOn(bare == 0);
            scene.Refill();
            Host::Step(Frame);  // the contacts enter again; the bin unloads from the next step on
            auto t0 = Clock::now();
            Physics::Simulate(Frame);
            auto t1 = Clock::now();
            if (bare == 0) unloaded += StackSize - scene.Stack->Count();
            Host::Step(Frame);
            auto t2 = Clock::now();
            time[bare][0] += t1 - t0;
            time[bare][1] += t2 - t1;
        }
    }
    const double n = static_cast<double>(state.iterations());
    const auto us = [n](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
    state.counters["items_us"] = us(time[0][0]);
    state.counters["bare_us"] = us(time[1][0]);
    state.counters["ratio"] = us(time[0][0]) / us(time[1][0]);
    state.counters["items_frame_us"] = us(time[0][1]);
    state.counters["bare_frame_us"] = us(time[1][1]);
    state.counters["frame_ratio"] = us(time[0][1]) / us(time[1][1]);
    state.counters["unloaded_per_step"] = static_cast<double>(unloaded) / n;
    state.counters["item_colliders"] = static_cast<double>(scene.ItemColliders.size());
}
BENCHMARK(BM_BusyItemsStepVsNoItemColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
