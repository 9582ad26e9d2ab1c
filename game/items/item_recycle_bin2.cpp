/*
 * Takes pieces off the current player's stack and flies them to random points around the mouth.
 * Entering sets IsEnter; each stay call then moves part of the stack into CacheRubbishes and
 * schedules delayed calls to Recycle, each of which sends one random piece. Two tweens of equal
 * length share a flight: one drives X and Z, the other writes the height. Delayed sends and the
 * height tween test the run's token, which Init renews, before they act.
 */
#include "game/items/item_recycle_bin2.h"

#include <algorithm>

#include "framework/extension/ilist_extension.h"
#include "framework/extension/script_extension.h"
#include "framework/runtime/util/rand_util.h"
#include "game/core/game_manager.h"
#include "game/player/stack_list.h"
#include "game/world/level.h"
#include "platform/math/mathf.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/facade/tweener_extension.h"

using Engine::Ref;
using Engine::Vector3;
namespace Swoop = Veko::Mirel::Swoop;
namespace TweenerExtension = Veko::Mirel::TweenerExtension;
namespace RandUtil = Veko::Util::RandUtil;

namespace {
// The stack of the game's current player when it has a cleaner; null otherwise.
Ref<StackList> CurrentStack() {
    // Each link is tested before the next is read. A null result means there is no stack to take
    // from, and callers test for it.
    auto* game = GameEntity<>::Game();
    if (game == nullptr || !game->Player || !game->Player->Render || !game->Player->Render->HasCleaner()) return nullptr;
    return game->Player->Render->StackList;
}
}  // namespace

void ItemRecycleBin2::Init() {
    ItemLandBase::Init();
    runs_.Next();
    CacheRubbishes.clear();
    CurrentRubbish = 0;
    _spawnMoneyCounter = 0;
}

void ItemRecycleBin2::OnTargetEffect(Ref<::Player>) {
    if (CurrentStack()) IsEnter = true;
}

void ItemRecycleBin2::OnTargetExit(Ref<::Player>) {
    if (CurrentStack()) IsEnter = false;
}

void ItemRecycleBin2::OnTargetStay(Ref<::Player>) {
    if (!IsEnter) return;
    if (const Ref<StackList> stack = CurrentStack()) {
        // The count is read before every pass while it shrinks: one call takes the upper half,
        // rounded up.
        for (int32_t i = 0; i < stack->Count(); ++i) {
            // With 5 pieces the passes see counts of 5, 4 and 3 at i = 0, 1 and 2, then 2 at i = 3
            // ends the loop: 3 taken, 2 left. Later stay calls take 1 and 1, so the stack does
            // empty.
            const Ref<GameEntity<>> top = stack->List.back();
            if (!top) {
                // A dead entry is dropped directly, yet it still uses up a pass and so counts
                // towards the half.
                stack->List.pop_back();
                continue;
            }
            // Out of the stack, still active where it is: the flight takes it on.
            stack->Remove(top);
            const Ref<::Rubbish> piece = top.As<::Rubbish>();
            // Keeping the queue free of duplicates means that erasing one entry in Recycle removes
            // the piece for good, and it is not sent twice.
            if (piece && std::find(CacheRubbishes.begin(), CacheRubbishes.end(), piece) == CacheRubbishes.end())
                CacheRubbishes.push_back(piece);
        }
    }
    // One send per queued piece, earlier ones included; surplus sends find the queue empty.
    const Ref<ItemRecycleBin2> self(this);
    const RecycleBank::Runs::Token run = runs_.Current();
    // If 3 pieces are queued and the next stay call adds 1 before any has left, 3 and then 4 sends
    // are scheduled for 4 pieces. The extra sends make the queue drain sooner, and Recycle returns
    // at once when it is empty.
    for (size_t n = CacheRubbishes.size(); n > 0; --n) {
        Veko::Extension::ScriptExtension::ExecuteDelay(
            self,
            [self, run] {
                // The delay can be up to two seconds, so the bin may be gone or set up again by
                // then.
                if (self && *run) self->Recycle();
            },
            RandUtil::RandFloat(0.01f, 2.0f), true);
    }
}

void ItemRecycleBin2::Recycle() {
    if (CacheRubbishes.empty()) return;
    const Ref<::Rubbish> piece = Veko::Extension::IListExtension::Random(CacheRubbishes);
    const Vector3 mouth = RecyclePos->Position();
    auto level = CurrentLevel();
    SpawnFx(RecycleFx, level ? level->Transform() : Ref<Engine::Transform>(), mouth);
    // Random gives the piece and not its place, so it is looked up again. The empty test at the
    // top guarantees that there is an entry to draw and to find.
    CacheRubbishes.erase(std::find(CacheRubbishes.begin(), CacheRubbishes.end(), piece));
    if (!piece) return;
    // Drawn once and used for both tweens, so the sideways movement and the arc end together.
    const float duration = RandUtil::RandFloat(0.95f, 1.25f);
    // x, y, z drawn in that order; the height is the arc's.
    const float dx = RandUtil::RandFloat(-5.0f, 5.0f);
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be unspecified in C++.
    const float dy = RandUtil::RandFloat(-5.0f, 5.0f);
    const float dz = RandUtil::RandFloat(-5.0f, 5.0f);
    const Ref<Engine::Transform> trans = piece->Trans;
    auto flight = Swoop::Position(trans, mouth + Vector3(dx, dy, dz), duration, Veko::Mirel::SpaceMode::World);
    TweenerExtension::SetCurve(flight, RubbishFlyCurve);
    // Y is left out so that this tween does not fight the height tween below. The dy offset
    // therefore does not show in the flight.
    flight->SetAxis(Veko::Mirel::AxisConstraint::X | Veko::Mirel::AxisConstraint::Z);
    runs_.Fly(trans);
    TweenerExtension::SetOnStop(flight, RecycleBank::OnFlightStop(*this, runs_, piece));
    // Read before the height tween starts, as the fixed lower end of its interpolation.
    const float startY = trans->Position().Y;
    const RecycleBank::Runs::Token run = runs_.Current();
    // Curve and height are copied into the callback, so the arc does not read from the bin while
    // it runs.
    const Engine::AnimationCurve curve = MoneyFlyCurve;
    const float height = MoneyFlyHeight;
    Swoop::Value<float>(0.0f, 1.0f, duration, [run, trans, startY, mouth, curve, height](float v) {
        if (!*run || !trans) return;
        Vector3 p = trans->Position();
        // A straight line between the two heights plus the arc. From 0 to a mouth at 2, with
        // height 3 and a curve value of 1 at v = 0.5, Y is 1 + 3 = 4. The piece ends level with
        // the mouth if the curve is 0 at v = 1.
        p.Y = Engine::Mathf::Lerp(startY, mouth.Y, v) + curve.Evaluate(v) * height;
        trans->Position(p);
    });
}

void ItemRecycleBin2::BankPiece(const Ref<::Rubbish>& piece) {
    RecycleBank::Bank(*this, runs_, piece, _spawnMoneyCounter, SpawnMoneyCount, Land,
                      {RecyclePos, MoneyFlyCurve, MoneyFlyHeight});
}
