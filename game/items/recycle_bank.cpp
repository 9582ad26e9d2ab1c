/*
 * Counts recycled pieces for a bin and turns every full batch into a coin stack that flies from
 * the mouth to the land's pile. Bank is called as a piece's flight ends and starts the coin
 * tweens; Runs lists the transforms in the air, and its token lets late callbacks see that their
 * run is over. Next must come before anything of a new run is started.
 */
#include "game/items/recycle_bank.h"

#include <algorithm>

#include "framework/runtime/util/rand_util.h"
#include "game/items/item_money.h"
#include "game/world/land.h"
#include "game/world/rubbish.h"
#include "platform/math/mathf.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/facade/tweener_extension.h"

using Engine::Ref;
using Engine::Vector3;
namespace Swoop = Veko::Mirel::Swoop;
namespace RandUtil = Veko::Util::RandUtil;

namespace RecycleBank {

void Runs::Next() {
    *live_ = false;
    live_ = std::make_shared<bool>(true);
    count_ += 1;
    // The stop handlers run now and see the ended run.
    const auto flying = std::move(flying_);
    // The stop handlers call Landed, which erases from flying_; looping over the moved-out list
    // keeps those erasures from disturbing the loop.
    flying_.clear();
    for (const auto& target : flying) {
        if (target) Swoop::Stop(target);
    }
}

void Runs::Landed(const Ref<Engine::Transform>& target) {
    const auto it = std::find(flying_.begin(), flying_.end(), target);
    if (it != flying_.end()) flying_.erase(it);
}

void ReturnPiece(const Ref<::Rubbish>& piece) {
    // An inactive piece is left alone, so one already hidden is not despawned from here.
    if (!piece || !piece->SceneObject()->ActiveSelf()) return;
    if (piece->Land && std::find(piece->Land->RubbishList.begin(), piece->Land->RubbishList.end(), piece) !=
                           piece->Land->RubbishList.end())
        return;
    GameEntity<>::RubbishPool().DeSpawn(piece);
}

void Bank(GameEntity<>& bin, Runs& runs, const Ref<::Rubbish>& piece, int32_t& spawnMoneyCounter,
          int32_t spawnMoneyCount, const Ref<::Land>& land, const Mouth& mouth) {
    // A null piece skips the clean-up but still counts towards the next stack.
    if (piece) {
        runs.Landed(piece->Trans);
        if (piece->Land) std::erase(piece->Land->RubbishList, piece);
        piece->Hide();
        GameEntity<>::RubbishPool().DeSpawn(piece);
    }
    spawnMoneyCounter += 1;
    if (spawnMoneyCounter < spawnMoneyCount) return;
    // The surplus carries over: with a count of 5, a counter of 7 leaves 2.
    spawnMoneyCounter -= spawnMoneyCount;
    if (!land || !land->ItemMoney) {
        GameEntity<>::Warning("Recycle bin \"" + bin.SceneObject()->Name() +
                              "\": its land has no money pile; a coin stack is lost");
        return;
    }
    Ref<::ItemMoney> pile = land->ItemMoney;
    pile->SpawnMoney(true);
    if (pile->CacheMoneyList.empty()) return;
    Ref<GameEntity<>> model = pile->CacheMoneyList.back();
    // The end point must be read before the model is moved to the mouth.
    const Vector3 target = model->Position();
    const Vector3 start = mouth.RecyclePos->Position();
    model->Position(start);
    // x, y, z drawn in that order.
    const float ex = RandUtil::RandFloat(0.0f, 360.0f);
    const float ey = RandUtil::RandFloat(0.0f, 360.0f);
    const float ez = RandUtil::RandFloat(0.0f, 360.0f);
    model->EulerAngles(Vector3(ex, ey, ez));
    const Ref<Engine::Transform> trans = model->Trans;
    const Ref<GameEntity<>> self(&bin);
    // A raw pointer, so the handler uses it only while self is valid; runs must live as long as
    // the bin.
    Runs* owner = &runs;
    runs.Fly(trans);
    Veko::Mirel::TweenerExtension::SetOnStop(
        Swoop::EulerAngles(trans, Vector3::Zero(), 1.0f, Veko::Mirel::SpaceMode::World), [self, owner, trans] {
            if (self) owner->Landed(trans);
        });
    // Y is left out because the value tween below writes the height.
    Swoop::Position(trans, start, target, 1.0f, Veko::Mirel::SpaceMode::World)
        ->SetAxis(Veko::Mirel::AxisConstraint::X | Veko::Mirel::AxisConstraint::Z);
    const Engine::AnimationCurve curve = mouth.MoneyFlyCurve;
    const float height = mouth.MoneyFlyHeight;
    const Runs::Token run = runs.Current();
    // This tween is not tied to the transform, so the run token silences it instead.
    Swoop::Value<float>(0.0f, 1.0f, 1.0f, [run, trans, start, target, curve, height](float v) {
        if (!*run || !trans) return;
        Vector3 p = trans->Position();
        // From Y 1 to 3 at v 0.5, with the curve at 1 and a height of 2, Y is 2 + 2 = 4.
        p.Y = Engine::Mathf::Lerp(start.Y, target.Y, v) + curve.Evaluate(v) * height;
        trans->Position(p);
    });
}

}  // namespace RecycleBank
