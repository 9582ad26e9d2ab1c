/*
 * Collects pieces that touch the bin and sends them to its mouth in timed batches. OnTargetEffect
 * queues a piece in CacheRubbishes after a random delay; FixedUpdate keeps the rhythm and calls
 * Recycle, which takes one piece out of the queue and starts its flight; BankPiece takes over when
 * the flight has ended. Delayed calls carry the token of the run they began in, and each Init
 * starts a new run.
 */
#include "game/items/item_recycle_bin.h"

#include <algorithm>

#include "framework/extension/ienumerable_extension.h"
#include "framework/extension/script_extension.h"
#include "framework/runtime/util/rand_util.h"
#include "game/core/game_manager.h"
#include "game/items/item_money.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/time.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/facade/tweener_extension.h"

using Engine::Ref;
using Engine::Vector3;
namespace Swoop = Veko::Mirel::Swoop;
namespace TweenerExtension = Veko::Mirel::TweenerExtension;
namespace RandUtil = Veko::Util::RandUtil;

void ItemRecycleBin::Init() {
    ItemLandBase::Init();
    // Queueing calls still waiting from before this Init hold the earlier run's token and test it
    // before they touch the queue.
    runs_.Next();
    CacheRubbishes.clear();
    CurrentRubbish = 0;
    _spawnMoneyCounter = 0;
    _recycleTimer = 0.0f;
}

void ItemRecycleBin::OnTargetEffect(Ref<::Rubbish> rubbish) {
    const Ref<ItemRecycleBin> self(this);
    const RecycleBank::Runs::Token run = runs_.Current();
    Veko::Extension::ScriptExtension::ExecuteDelay(
        self,
        [self, rubbish, run] {
            // During the delay the bin or the piece may go away, or the run may end, so all three
            // are tested when the call fires.
            if (!self || !rubbish || !*run) return;
            // Tested here and not at the touch: a piece that touches twice within the delay has
            // two calls pending, and the second must find it already queued.
            if (std::find(self->CacheRubbishes.begin(), self->CacheRubbishes.end(), rubbish) != self->CacheRubbishes.end())
                return;
            rubbish->DisablePhysics(false);
            self->CacheRubbishes.push_back(rubbish);
        },
        RandUtil::RandFloat(0.1f, 0.5f), true);
}

void ItemRecycleBin::FixedUpdate() {
    auto* game = Game();
    if (game == nullptr || game->GamePhase != GamePhaseType::Gaming) return;
    _recycleTimer += Engine::Time::FixedDeltaTime();
    if (_recycleTimer < RecycleInterval) return;
    // Subtracting keeps the remainder, so the rhythm does not drift. With an interval of 0.05 and
    // steps of 0.02 the batch comes at 0.06 and 0.01 carries over. One step sends at most one
    // batch, and an interval of 0 sends one on every step while Gaming.
    _recycleTimer -= RecycleInterval;
    for (int32_t i = 0; i < RecycleSpeed; ++i) Recycle();
}

void ItemRecycleBin::Recycle() {
    if (CacheRubbishes.empty()) return;
    const Vector3 mouth = RecyclePos->Position();
    // The farthest piece; the earliest queued on a tie.
    auto far = CacheRubbishes.begin();
    // Dead references also score -1 and the comparison is strict, so a live piece wins over them.
    // When all are dead, the first entry stays selected and is dropped below, which clears the
    // queue one entry per call.
    float best = -1.0f;
    for (auto it = CacheRubbishes.begin(); it != CacheRubbishes.end(); ++it) {
        const float d = *it ? Vector3::Distance((*it)->Position(), mouth) : -1.0f;
        if (d > best) {
            best = d;
            far = it;
        }
    }
    // Copied out first, because the erase below invalidates the iterator.
    const Ref<::Rubbish> piece = *far;
    auto level = CurrentLevel();
    SpawnFx(RecycleFx, level ? level->Transform() : Ref<Engine::Transform>(), mouth);
    CacheRubbishes.erase(far);
    if (!piece) return;
    auto flight = Swoop::Position(piece->Trans, mouth, 1.0f, Veko::Mirel::SpaceMode::World);
    runs_.Fly(piece->Trans);
    TweenerExtension::SetOnStop(flight, RecycleBank::OnFlightStop(*this, runs_, piece));
}

// The counter belongs to the bin and Init sets it to 0, so a part-filled stack does not carry over
// into the next run.
void ItemRecycleBin::BankPiece(const Ref<::Rubbish>& piece) {
    RecycleBank::Bank(*this, runs_, piece, _spawnMoneyCounter, SpawnMoneyCount, Land,
                      {RecyclePos, MoneyFlyCurve, MoneyFlyHeight});
}
