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

namespace RecycleBank {

void ReturnPiece(const Ref<::Rubbish>& piece) {
    if (piece && piece->SceneObject()->ActiveSelf()) GameEntity<>::RubbishPool().DeSpawn(piece);
}

void Bank(GameEntity<>& bin, const Ref<::Rubbish>& piece, int32_t& spawnMoneyCounter, int32_t spawnMoneyCount,
          const Ref<::Land>& land, const Ref<Engine::Transform>& recyclePos, const Engine::AnimationCurve& moneyFlyCurve,
          float moneyFlyHeight) {
    (void)bin;
    if (piece) {
        if (piece->Land) std::erase(piece->Land->RubbishList, piece);
        piece->Hide();
        GameEntity<>::RubbishPool().DeSpawn(piece);
    }
    spawnMoneyCounter += 1;
    if (spawnMoneyCounter < spawnMoneyCount) return;
    spawnMoneyCounter -= spawnMoneyCount;
    if (!land || !land->ItemMoney) return;
    Ref<::ItemMoney> pile = land->ItemMoney;
    pile->SpawnMoney(true);
    if (pile->CacheMoneyList.empty()) return;
    Ref<GameEntity<>> model = pile->CacheMoneyList.back();
    const Vector3 target = model->Position();
    const Vector3 mouth = recyclePos->Position();
    model->Position(mouth);
    const float ex = RandUtil::RandFloat(0.0f, 360.0f);
    const float ey = RandUtil::RandFloat(0.0f, 360.0f);
    const float ez = RandUtil::RandFloat(0.0f, 360.0f);
    model->EulerAngles(Vector3(ex, ey, ez));
    const Ref<Engine::Transform> trans = model->Trans;
    Swoop::EulerAngles(trans, Vector3::Zero(), 1.0f, Veko::Mirel::SpaceMode::World);
    auto move = Swoop::Position(trans, mouth, target, 1.0f, Veko::Mirel::SpaceMode::World);
    move->AxisX(true);
    move->AxisY(false);
    move->AxisZ(true);
    const Engine::AnimationCurve curve = moneyFlyCurve;
    Swoop::Value<float>(0.0f, 1.0f, 1.0f, [trans, mouth, target, curve, moneyFlyHeight](float v) {
        if (!trans) return;
        Vector3 p = trans->Position();
        p.Y = Engine::Mathf::Lerp(mouth.Y, target.Y, v) + curve.Evaluate(v) * moneyFlyHeight;
        trans->Position(p);
    });
}

}  // namespace RecycleBank

void ItemRecycleBin::Init() {
    ItemLandBase::Init();
    run_ += 1;
    CacheRubbishes.clear();
    CurrentRubbish = 0;
    _spawnMoneyCounter = 0;
    _recycleTimer = 0.0f;
}

void ItemRecycleBin::OnTargetEffect(Ref<::Rubbish> rubbish) {
    const Ref<ItemRecycleBin> self(this);
    const int32_t run = run_;
    Veko::Extension::ScriptExtension::ExecuteDelay(
        self,
        [self, rubbish, run] {
            if (!self || !rubbish || self->run_ != run) return;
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
    _recycleTimer -= RecycleInterval;
    for (int32_t i = 0; i < RecycleSpeed; ++i) Recycle();
}

void ItemRecycleBin::Recycle() {
    if (CacheRubbishes.empty()) return;
    const Vector3 mouth = RecyclePos->Position();
    // The farthest piece; the earliest queued on a tie.
    auto far = CacheRubbishes.begin();
    float best = -1.0f;
    for (auto it = CacheRubbishes.begin(); it != CacheRubbishes.end(); ++it) {
        const float d = *it ? Vector3::Distance((*it)->Position(), mouth) : -1.0f;
        if (d > best) {
            best = d;
            far = it;
        }
    }
    const Ref<::Rubbish> piece = *far;
    auto level = CurrentLevel();
    SpawnFx(RecycleFx, level ? level->Transform() : Ref<Engine::Transform>(), mouth);
    CacheRubbishes.erase(far);
    if (!piece) return;
    auto flight = Swoop::Position(piece->Trans, mouth, 1.0f, Veko::Mirel::SpaceMode::World);
    TweenerExtension::SetOnStop(flight, RecycleBank::OnFlightStop(*this, piece));
}

void ItemRecycleBin::BankPiece(const Ref<::Rubbish>& piece, int32_t run) {
    if (run != run_) {
        RecycleBank::ReturnPiece(piece);
        return;
    }
    RecycleBank::Bank(*this, piece, _spawnMoneyCounter, SpawnMoneyCount, Land, RecyclePos, MoneyFlyCurve,
                      MoneyFlyHeight);
}
