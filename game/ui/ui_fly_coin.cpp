/*
 * Every Fly overload fills in what its caller left out and ends in the one that takes a template,
 * which starts FlyCo. FlyCo releases coins in batches through SpawnCoin, and each coin then runs
 * on its own tweens. When a coin's move stops, its callback reports it, pops the target and
 * returns the coin to the pool. The pool's count of live coins is what FlyCo waits on, so returned
 * coins are what let a waiting routine go on.
 */
#include "game/ui/ui_fly_coin.h"

#include "framework/runtime/pool/pool_manager.h"
#include "framework/runtime/util/rand_util.h"
#include "platform/engine/wait.h"
#include "platform/lang/exceptions.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/facade/tweener_extension.h"

using Engine::Ref;
using Engine::Vector3;
namespace Swoop = Veko::Mirel::Swoop;
namespace TweenerExtension = Veko::Mirel::TweenerExtension;

Veko::Pool::EntityPool& UIFlyCoin::CoinPool() { return Veko::Pool::PoolManager::Ins()->Item("UIFlyCoin"); }

const UIFlyCoinData& UIFlyCoin::Entry(int32_t index) const {
    // An empty slot in the list counts as out of range too, so callers can use the returned entry
    // without a null test.
    if (index < 0 || index >= static_cast<int32_t>(TargetList.size()) || !TargetList[static_cast<size_t>(index)])
        throw Engine::ArgumentOutOfRangeException(Engine::String("index"));
    return *TargetList[static_cast<size_t>(index)];
}

void UIFlyCoin::Fly(int32_t index, Vector3 startPos, int32_t count, Action onEach, Action onDone) {
    Fly(index, startPos, count, Interval, std::move(onEach), std::move(onDone));
}

void UIFlyCoin::Fly(int32_t index, Vector3 startPos, int32_t count, float interval, Action onEach, Action onDone) {
    const UIFlyCoinData& data = Entry(index);
    // Without a target the coins fly to the zero point, and the null transform passed on also
    // turns off the pop at the end.
    const Vector3 endPos = data.Target ? data.Target->Position() : Vector3::Zero();
    Fly(data.Template, startPos, endPos, data.Target, count, interval, std::move(onEach), std::move(onDone));
}

void UIFlyCoin::Fly(int32_t index, Vector3 startPos, Vector3 endPos, const Ref<Engine::Transform>& scaleTargetTrans,
                    int32_t count, Action onEach, Action onDone) {
    Fly(index, startPos, endPos, scaleTargetTrans, count, Interval, std::move(onEach), std::move(onDone));
}

void UIFlyCoin::Fly(int32_t index, Vector3 startPos, Vector3 endPos, const Ref<Engine::Transform>& scaleTargetTrans,
                    int32_t count, float interval, Action onEach, Action onDone) {
    // Only the template is taken from the entry; the end point and the transform to pop are the
    // caller's, even if the entry has its own Target.
    Fly(Entry(index).Template, startPos, endPos, scaleTargetTrans, count, interval, std::move(onEach),
        std::move(onDone));
}

void UIFlyCoin::Fly(const Ref<Engine::SceneObject>& coinTemplate, Vector3 startPos, Vector3 endPos,
                    const Ref<Engine::Transform>& scaleTargetTrans, int32_t count, float interval, Action onEach,
                    Action onDone) {
    StartRoutine(FlyCo(coinTemplate, startPos, endPos, scaleTargetTrans, count, interval, std::move(onEach),
                       std::move(onDone)));
}

// The result is at least 1 because FlyCo advances its count only by spawning: with a limit of 0
// its batches would stay empty and the routine would never finish.
int32_t UIFlyCoin::BatchLimit() {
    if (PerFrameLimit >= 1) return PerFrameLimit;
    if (!warnedLimit_) {
        warnedLimit_ = true;
        Warning("UIFlyCoin \"" + SceneObject()->Name() + "\": PerFrameLimit below 1 counts as 1");
    }
    return 1;
}

void UIFlyCoin::SpawnCoin(const Ref<Engine::SceneObject>& coinTemplate, Vector3 startPos, Vector3 endPos,
                          const Ref<Engine::Transform>& scaleTargetTrans, const Action& onEach) {
    // x, y, z drawn in that order.
    const float dx = Veko::Util::RandUtil::RandFloat(-RandomStartPos, RandomStartPos);
    const float dy = Veko::Util::RandUtil::RandFloat(-RandomStartPos, RandomStartPos);
    const float dz = Veko::Util::RandUtil::RandFloat(-RandomStartPos, RandomStartPos);
    // With the default RandomStartPos of 100, each axis is shifted by up to 100 units either way,
    // so the coins of a batch don't start on one spot.
    const Vector3 start = startPos + Vector3(dx, dy, dz);
    const Vector3 end = endPos;
    Ref<Engine::SceneObject> coin = CoinPool().Spawn(coinTemplate, Transform());
    Ref<Engine::Transform> coinTrans = coin->Transform();
    coinTrans->Position(start);
    TweenerExtension::SetCurve(Swoop::Scale(coinTrans, Vector3::Zero(), Vector3::One(), FlyDuration), CurveScaleCoin);
    // The tween callbacks can run after this component or the coin is gone, so they hold
    // references and test them before use.
    const Ref<UIFlyCoin> self(this);
    auto move = Swoop::Value<float>(0.0f, 1.0f, FlyDuration, [self, coinTrans, start, end](float v) {
        if (!self || !coinTrans) return;
        // X and Y follow separate curves, which bends the path. With start X 100, end X 300 and
        // CurveX at 0.5, X is 200. Z keeps its scattered start value, since only X and Y are
        // written back.
        Vector3 p = coinTrans->Position();
        p.X = Vector3::Lerp(start, end, self->CurveX.Evaluate(v)).X;
        p.Y = Vector3::Lerp(start, end, self->CurveY.Evaluate(v)).Y;
        coinTrans->Position(p);
    });
    // onEach comes first and depends on neither the component nor the coin, so it still runs when
    // they are gone. The coin goes back to the pool last.
    TweenerExtension::SetOnStop(move, [self, coin, scaleTargetTrans, onEach] {
        if (onEach) onEach();
        if (self && scaleTargetTrans) {
            TweenerExtension::SetCurve(
                Swoop::Scale(scaleTargetTrans, Vector3::Zero(), Vector3::One(), self->ScaleTargetDuration),
                self->CurveScaleTarget);
        }
        if (coin) CoinPool().DeSpawn(coin);
    });
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's arguments would dangle after the first yield.
Engine::Routine UIFlyCoin::FlyCo(Ref<Engine::SceneObject> coinTemplate, Vector3 startPos, Vector3 endPos,
                                 Ref<Engine::Transform> scaleTargetTrans, int32_t count, float interval, Action onEach,
                                 Action onDone) {
    int32_t i = 0;
    while (i < count) {
        // Several routines share the cap; each checks it before its batch.
        while (CoinPool().Item(coinTemplate).SpawnPrefabsCount() >= MaxCount) co_yield nullptr;
        // Read again for each batch, so a changed PerFrameLimit counts from the next one. The cap
        // is tested only before a batch: with 98 coins live and a limit of 5, the count can reach
        // 103. A count of 12 goes out as 5, 5 and 2.
        const int32_t limit = BatchLimit();
        for (int32_t spawned = 0; i < count && spawned < limit; ++spawned, ++i)
            SpawnCoin(coinTemplate, startPos, endPos, scaleTargetTrans, onEach);
        co_yield Engine::WaitForSeconds(interval);
    }
    // The last batch left one interval ago, so one more flight time lets it land before onDone. A
    // count of 0 or less comes straight here and still gets onDone.
    co_yield Engine::WaitForSeconds(FlyDuration);
    if (onDone) onDone();
    co_yield nullptr;
}
