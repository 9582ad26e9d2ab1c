/*
 * Runs a truck's whole trip as one routine, Route, which Init starts after resetting the state
 * left from an earlier use. PointIndex says where the truck is, and the Truck field of each route
 * point says who holds it, so trucks queue without knowing of each other. At the last point Route
 * starts Unload and Create side by side: one removes the models on the truck, the other makes
 * pieces on the land. Land must be set before Init, since every route lookup goes through it.
 */
#include "game/world/truck.h"

#include <algorithm>

#include "framework/runtime/util/rand_util.h"
#include "game/core/settings.h"
#include "game/world/land.h"
#include "game/world/truck_point.h"
#include "platform/lang/collections.h"
#include "platform/lang/format.h"
#include "platform/lang/log.h"
#include "tween/engine/coroutine_extension.h"
#include "tween/engine/tween_data.h"
#include "tween/facade/swoop_catalogue.h"

using namespace Engine;
namespace Mirel = Veko::Mirel;
namespace RandUtil = Veko::Util::RandUtil;

Vector3 Truck::RubbishSpawnSize() const { return RubbishTrans->LocalScale(); }

bool Truck::FinishMove() const { return PointIndex == CountOf(Land->TruckPoints) - 1; }

Ref<TruckPoint> Truck::CurrentPoint() const { return ListAt(Land->TruckPoints, PointIndex); }

// Null at the last point, so callers test FinishMove first; Route does so in its loop condition.
Ref<TruckPoint> Truck::NextPoint() const {
    if (FinishMove()) return nullptr;
    return ListAt(Land->TruckPoints, PointIndex + 1);
}

void Truck::Init() {
    // Reset before CurrentPoint reads it: a reused truck still holds the index where its last trip
    // ended.
    PointIndex = 0;
    Position(CurrentPoint()->Position());
    CurrentPoint()->Truck = Ref<Truck>(this);
    // The route needs at least two points.
    const Ref<TruckPoint> next = ListAt(Land->TruckPoints, 1);
    Forward(next->Position() - CurrentPoint()->Position());
    // A truck parked mid-route by a level start still lists its load, which that start parked
    // with the rest of the "Game" pool: the models may serve others by now, so they are forgotten.
    ShowRubbishList.clear();
    SpawnShowRubbish();
    StartRoutine(Route());
}

void Truck::OnDisable() {
    Car::OnDisable();
    // A truck parked mid-drive must not be moved by its old tweens once it is reused. Its
    // routines have ended with the deactivation.
    Mirel::Swoop::Stop(Trans);
    // The tip tween is reached through DumpAnimation; each link is tested, so a truck without one,
    // or with an idle one, is left as it is.
    if (DumpAnimation && DumpAnimation->Data && DumpAnimation->Data->IsInProgress()) DumpAnimation->Data->Stop();
}

// Appends to ShowRubbishList without clearing it, so Init empties the list first. A count of zero
// leaves the truck bare.
void Truck::SpawnShowRubbish() {
    const auto& models = RubbishSetting::Ins()->RubbishList;
    for (int32_t i = 0; i < ShowRubbishCount; ++i) {
        const int32_t row = RandUtil::RandInt(0, CountOf(models));
        Ref<Engine::SceneObject> model = GamePool().Spawn(ListAt(models, row), RubbishTrans);
        auto& t = model->TransformRef();
        t.LocalScale(Vector3(ShowRubbishScale, ShowRubbishScale, ShowRubbishScale));
        t.Position(GetSpawnRubbishPosition());
        t.EulerAngles(RandUtil::RandVector3(-180.0f, 180.0f));
        ShowRubbishList.push_back(model);
    }
}

// RubbishTrans serves as a box, its scale being the full size: a centre X of 4 and a scale X of 2
// give positions from 3 to 5. The box lies along the world axes.
Vector3 Truck::GetSpawnRubbishPosition() const {
    const Vector3 c = RubbishTrans->Position();
    const Vector3 s = RubbishTrans->LocalScale();
    return RandUtil::RandVector3(c - s / 2.0f, c + s / 2.0f);
}

// Both results are cut to whole numbers: 2 seconds and 100 pieces give 200 / 60, so 3 a frame, and
// 100 / 3 gives 33 frames.
Truck::DumpBatches Truck::GetDumpBatches(float dumpDuration, int32_t rubbishCount) {
    DumpBatches b;
    b.PerFrame = static_cast<int32_t>(dumpDuration * static_cast<float>(rubbishCount) / 60.0f);
    // A duration of 0.5 with 40 pieces gives 20 / 60, cut to 0. Raising it to 1 gives 40 frames
    // and keeps the division below from dividing by zero.
    if (b.PerFrame < 1) {
        // Too few pieces for the dump time: one piece a frame, RubbishCount in all.
        b.PerFrame = 1;
        b.Mended = true;
    }
    b.Frames = rubbishCount / b.PerFrame;
    return b;
}

// Returns at once; neither routine is awaited, and Route waits for DumpDuration instead.
void Truck::DumpRubbish() {
    StartRoutine(Unload());
    StartRoutine(Create());
}

Routine Truck::Unload() {
    while (!ShowRubbishList.empty()) {
        // The highest model first; the earliest one on a tie.
        auto top = ShowRubbishList.begin();
        for (auto it = ShowRubbishList.begin(); it != ShowRubbishList.end(); ++it)
            if ((*it)->TransformRef().Position().Y > (*top)->TransformRef().Position().Y) top = it;
        // A reference of its own, taken before the erase, which destroys the list's entry and
        // leaves the iterator invalid.
        const Ref<Engine::SceneObject> model = *top;
        ShowRubbishList.erase(top);
        GamePool().DeSpawn(model);
        co_yield nullptr;
    }
}

Routine Truck::Create() {
    const DumpBatches b = GetDumpBatches(DumpDuration, RubbishCount);
    if (b.Mended)
        Log::Warning(String::Format("Truck {0}: DumpDuration {1} x RubbishCount {2} is below 60; one piece a frame instead.",
                                    SceneObject()->Name(), DumpDuration, RubbishCount));
    for (int32_t frame = 0; frame < b.Frames; ++frame) {
        for (int32_t i = 0; i < b.PerFrame; ++i) Land->CreateRandRubbish();
        co_yield nullptr;
    }
}

Routine Truck::Route() {
    // Drive from point to point; a point is held until the next one is reached.
    while (!FinishMove()) {
        // The next point is tested again each frame until its holder leaves. The loop condition
        // has already ruled out a null NextPoint.
        if (!NextPoint()->IsEmpty()) {
            co_yield nullptr;
            continue;
        }
        ActiveWheel = true;
        const Vector3 from = CurrentPoint()->Position();
        const Vector3 to = NextPoint()->Position();
        Forward(to - from);
        // 12 units at a MoveSpeed of 4 take 3 seconds. MoveSpeed starts at 0 and must be set above
        // it, here and for the exit drive.
        const float duration = Vector3::Distance(from, to) / MoveSpeed;
        Mirel::Swoop::Position(Trans, from, to, duration, Mirel::SpaceMode::World);
        co_yield WaitForSeconds(duration);
        // The old point is given up only on arrival, so a follower cannot set off into the stretch
        // being driven. Both points must be updated before PointIndex moves on, because
        // CurrentPoint and NextPoint are worked out from it.
        CurrentPoint()->Truck = nullptr;
        NextPoint()->Truck = Ref<Truck>(this);
        ++PointIndex;
        ActiveWheel = false;
    }

    auto turn = Mirel::Swoop::EulerAngles(Trans, EulerAngles() + Vector3(0.0f, 90.0f, 0.0f), 1.0f);
    Mirel::TweenerExtension::SetSpace(turn, Mirel::SpaceMode::Local);
    co_yield Mirel::CoroutineExtension::WaitForComplete(turn);

    while (CountOf(Land->RubbishList) >= Land->RubbishMax) co_yield nullptr;

    SpawnFx(DumpFx);
    // Held locally so that the same tween data stays alive over the waits and is the one played
    // back afterwards.
    const std::shared_ptr<Mirel::TweenData> tip = DumpAnimation->Data;
    tip->Play(true);
    co_yield Mirel::CoroutineExtension::WaitForComplete(tip);

    DumpRubbish();
    co_yield WaitForSeconds(DumpDuration);

    tip->PlayBackward();
    co_yield Mirel::CoroutineExtension::WaitForComplete(tip);

    // The exit heading is fixed, whatever the route's direction, and is set first because the
    // target below is built from Forward(). An ExitDistance of 20 at speed 5 takes 4 seconds.
    Forward(Vector3(-1.0f, 0.0f, 0.0f));
    ActiveWheel = true;
    const Vector3 start = Position();
    auto leave = Mirel::Swoop::Position(Trans, start, start + Forward() * ExitDistance, ExitDistance / MoveSpeed,
                                        Mirel::SpaceMode::World);
    co_yield Mirel::CoroutineExtension::WaitForComplete(leave);

    ActiveWheel = false;
    // The last point stays held until the exit drive is over, so the next truck waits one point
    // back until then.
    CurrentPoint()->Truck = nullptr;
    std::erase(Land->TruckList, Ref<Truck>(this));
    // Comes last: going back to the pool deactivates the truck, which ends its routines, including
    // this one and any unfinished Unload or Create.
    GamePool().DeSpawn(SceneObject());
}
