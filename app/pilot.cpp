/*
 * Plays the game by turning a snapshot of it into at most one pointer action per frame.
 * Pilot::Frame waits until the pointer's queue is empty, has Read copy the scene into a PilotWorld
 * and hands that to PilotPlanner::Plan. The planner keeps its goal from frame to frame until it is
 * finished, no longer possible or too slow, and only then calls Choose. It works from the
 * snapshot, the time and its own state, so it can run without a game. Targets are remembered by id
 * and looked up again in later snapshots.
 */
#include "app/pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/game_reading.h"
#include "app/pointer_driver.h"
#include "game/core/layer_setting.h"
#include "game/items/item_money.h"
#include "game/items/item_recycle_bin2.h"
#include "game/items/item_show_ui.h"
#include "game/player/player.h"
#include "game/player/player_render.h"
#include "framework/runtime/physics/collider_listener.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_ready.h"
#include "game/ui/ui_unlock_land.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/button.h"

namespace VekoApp {

namespace {

// Ignores height: (0, 5, 0) and (3, 0, 4) are 5 apart.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.X - b.X, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dz * dz);
}

const PilotWorld::Spot* Find(const std::vector<PilotWorld::Spot>& spots, uintptr_t id) {
    for (const auto& s : spots)
        if (s.Id == id) return &s;
    return nullptr;
}

// The address serves only to compare objects between snapshots, and holds as an identity only
// while the object lives.
uintptr_t IdOf(const Engine::SceneObject* object) { return reinterpret_cast<uintptr_t>(object); }

bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

}  // namespace

// ---- planner ---------------------------------------------------------------------------------

bool PilotPlanner::IsDropped(uintptr_t id, double t) const {
    // Expired entries stay in the list and stop matching. A target dropped twice has two entries,
    // and the later end decides.
    for (const Drop& d : dropped_)
        if (d.Id == id && t < d.Until) return true;
    return false;
}

// Also restarts the clock for TargetTimeout, so each new goal gets its full time.
void PilotPlanner::Set(Goal goal, uintptr_t id, Engine::Vector3 position, double t) {
    goal_ = goal;
    target_ = id;
    targetPosition_ = position;
    since_ = t;
}

bool PilotPlanner::StillValid(const PilotWorld& w) const {
    switch (goal_) {
        case Goal::None: return false;
        // With no bin in the world, collecting goes on past StackTarget. Choose uses the same
        // condition for rubbish; if the two differed, a goal could be chosen and thrown away again
        // every frame.
        case Goal::Rubbish: return Find(w.Loose, target_) && (w.Carried < StackTarget || w.Bins.empty());
        // Lasts until the stack is empty, not just below StackTarget, so a load of 12 is not left
        // half delivered when the count reaches 11.
        case Goal::Bin: return w.Carried > 0 && Find(w.Bins, target_);
        case Goal::Pile: {
            const PilotWorld::Spot* pile = Find(w.Piles, target_);
            return pile && pile->Count > 0;
        }
        case Goal::StepOff: return FlatDistance(w.Vehicle, stepOffFrom_) < StepOffDistance;
        // Once the land is bought, the next trigger has another id or there is none, which ends
        // the goal.
        case Goal::Unlock: return w.Unlock && w.Unlock->Id == target_ && w.Coins >= w.NextCost;
    }
    return false;
}

// The tests run in order of priority: an affordable land, a bin, a money pile, then rubbish. With
// 5 pieces carried and more lying about it collects; with 12, or with 5 and nothing left to
// collect, it goes to a bin; with 0, a filled pile comes before rubbish. When nothing fits, for
// instance with a full stack while every bin is dropped, the goal stays None and Plan releases the
// pointer.
void PilotPlanner::Choose(const PilotWorld& w, double t) {
    // The nearest spot that passes the test, first in list order on ties.
    auto nearest = [&](const std::vector<PilotWorld::Spot>& spots, auto&& accept) -> const PilotWorld::Spot* {
        const PilotWorld::Spot* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const auto& s : spots) {
            if (!accept(s) || IsDropped(s.Id, t)) continue;
            const float d = FlatDistance(w.Vehicle, s.Position);
            if (d < bestDistance) best = &s, bestDistance = d;
        }
        return best;
    };
    auto any = [](const PilotWorld::Spot&) { return true; };

    if (w.Unlock && w.NextCost > 0 && w.Coins >= w.NextCost && !IsDropped(w.Unlock->Id, t)) {
        Set(Goal::Unlock, w.Unlock->Id, w.Unlock->Position, t);
        return;
    }
    const PilotWorld::Spot* rubbish = nearest(w.Loose, any);
    if (w.Carried > 0 && (w.Carried >= StackTarget || !rubbish)) {
        if (const PilotWorld::Spot* bin = nearest(w.Bins, any)) {
            Set(Goal::Bin, bin->Id, bin->Position, t);
            return;
        }
    }
    if (w.Carried == 0) {
        if (const PilotWorld::Spot* pile = nearest(w.Piles, [](const PilotWorld::Spot& s) { return s.Count > 0; })) {
            Set(Goal::Pile, pile->Id, pile->Position, t);
            return;
        }
    }
    if (rubbish && (w.Carried < StackTarget || w.Bins.empty())) {
        Set(Goal::Rubbish, rubbish->Id, rubbish->Position, t);
        return;
    }
    goal_ = Goal::None;
    target_ = 0;
}

PilotAction PilotPlanner::Steer(Engine::Vector3 from, Engine::Vector3 to, bool stand) const {
    const Engine::Vector2 delta(to.X - from.X, to.Z - from.Z);
    if (stand && delta.Magnitude() < StandRadius) return PilotAction::Release();
    // Equal points give no direction to drag in.
    if (delta.SqrMagnitude() == 0) return PilotAction::Release();
    return PilotAction::Drag(delta);
}

PilotAction PilotPlanner::Plan(const PilotWorld& w, double t) {
    using Window = PilotWorld::Window;
    // Windows come before the phase and the goal, so the vehicle is not steered while one of these
    // two is on top.
    if (w.Top == Window::Ready || w.Top == Window::UnlockLand) {
        const bool click = w.Top == Window::Ready || w.BuyActive;
        // lastClick_ starts far in the past, so the first click goes out at once; after a click at
        // 10.0 the next can follow from 10.5.
        if (click && t - lastClick_ >= ClickInterval) {
            lastClick_ = t;
            // Forgets the goal with the click, so a new one is chosen once the window has gone.
            if (w.Top == Window::UnlockLand) goal_ = Goal::None;
            return PilotAction::Click(w.Top == Window::Ready ? w.StartPoint : w.BuyPoint);
        }
        return PilotAction::Release();
    }
    if (w.Phase != GamePhaseType::Gaming || !w.HasPlayer) return PilotAction::Release();

    if (goal_ != Goal::None && !StillValid(w)) {
        if (goal_ == Goal::Pile) {
            // Off the pile, so the exit saves; towards land 0's centre, which is always reachable.
            stepOffFrom_ = targetPosition_;
            // With the pile at (10, 0, 0) and Home at the origin, the target becomes (5, 0, 0).
            // That is 5 units away, one more than StepOffDistance, so the vehicle passes the limit
            // that ends StepOff before it reaches the target.
            Engine::Vector3 away(w.Home.X - stepOffFrom_.X, 0, w.Home.Z - stepOffFrom_.Z);
            // A pile almost on Home gives no usable direction, so +X is taken.
            if (away.Magnitude() < 1.0f) away = Engine::Vector3(1, 0, 0);
            away = away.Normalized() * (StepOffDistance + 1.0f);
            // target_ is still the pile's id, so a step-off that times out drops the pile.
            Set(Goal::StepOff, target_, stepOffFrom_ + away, t);
        } else {
            goal_ = Goal::None;
        }
    }
    // Comes after the validity test, so a finished goal is not dropped. The time counts from Set
    // and includes standing on the target: a goal set at 30 is given up just after 50 and stays
    // out for DropFor seconds. Choose then picks another in the same call.
    if (goal_ != Goal::None && t - since_ > TargetTimeout) {
        dropped_.push_back({target_, t + DropFor});
        ++droppedCount_;
        goal_ = Goal::None;
    }
    if (goal_ == Goal::None) Choose(w, t);

    switch (goal_) {
        case Goal::None: return PilotAction::Release();
        case Goal::Rubbish: {
            // Pieces move (trucks dump them, pushes roll them): steer the cleaner at where it is now.
            const PilotWorld::Spot* piece = Find(w.Loose, target_);
            // Aims from the cleaner, because that is the part that has to meet the piece, and
            // without a stand radius, so the drive does not stop short of it.
            return Steer(w.Cleaner, piece ? piece->Position : targetPosition_, false);
        }
        case Goal::StepOff: return Steer(w.Vehicle, targetPosition_, false);
        case Goal::Bin:
        case Goal::Pile:
        case Goal::Unlock: return Steer(w.Vehicle, targetPosition_, true);
    }
    return PilotAction::Release();
}

// ---- the game side ---------------------------------------------------------------------------

PilotWorld Pilot::Read() {
    PilotWorld w;
    w.Phase = GameReading::Phase();
    w.Carried = GameReading::Carried();
    w.Coins = GameReading::Coins();
    if (const Engine::Ref<::Player> player = GameReading::UserPlayer()) {
        w.HasPlayer = true;
        w.Vehicle = player->Transform()->Position();
        w.Cleaner = w.Vehicle;
        if (player->Render && player->Render->CleanerListener)
            w.Cleaner = player->Render->CleanerListener->Transform()->Position();
    }
    if (const Engine::Ref<::Level> level = GameReading::CurrentLevel()) {
        const int32_t rubbishMask = LayerSetting::Ins ? LayerSetting::Ins->Rubbish.Value() : 0;
        for (const Engine::Ref<Land>& land : level->LandList) {
            if (!land || !land->Data) continue;
            if (land->Index() == 0) w.Home = land->Transform()->Position();
            if (land->Lock()) {
                // The last land is the next one to buy.
                if (land->ItemUnlockLand && Shown(land->ItemUnlockLand->SceneObject())) {
                    const auto object = land->ItemUnlockLand->SceneObject();
                    w.Unlock = PilotWorld::Spot{IdOf(object.Get()), land->ItemUnlockLand->Transform()->Position(), 0};
                    w.NextCost = land->Cost();
                }
                // A locked land offers only its unlock trigger; its rubbish, bin and pile stay out
                // of the snapshot.
                continue;
            }
            for (const Engine::Ref<Rubbish>& piece : land->RubbishList) {
                // The mask has to equal the Rubbish layer's exactly; a piece with another mask
                // does not count as loose.
                if (!piece || piece->LayerMask.Value() != rubbishMask) continue;
                w.Loose.push_back({IdOf(piece->SceneObject().Get()), piece->Transform()->Position(), 0});
            }
            if (land->ItemRecycleBin2 && Shown(land->ItemRecycleBin2->SceneObject()))
                w.Bins.push_back({IdOf(land->ItemRecycleBin2->SceneObject().Get()),
                                  land->ItemRecycleBin2->Transform()->Position(), 0});
            if (land->ItemMoney && Shown(land->ItemMoney->SceneObject()))
                w.Piles.push_back({IdOf(land->ItemMoney->SceneObject().Get()), land->ItemMoney->Transform()->Position(),
                                   land->ItemMoney->Money});
        }
    }

    const Engine::Ref<UIWindow> top = GameReading::TopWindow();
    if (!top) {
        w.Top = PilotWorld::Window::None;
    } else if (const auto ready = top.As<UIReady>()) {
        w.Top = PilotWorld::Window::Ready;
        const Engine::Ref<Engine::SceneObject> area = ready->TouchStartRunArea ? ready->TouchStartRunArea : ready->SceneObject();
        if (const auto rect = area->Transform().As<Engine::RectTransform>()) w.StartPoint = GameReading::ScreenCenter(*rect);
    } else if (const auto unlock = top.As<UIUnlockLand>()) {
        w.Top = PilotWorld::Window::UnlockLand;
        // The button has to exist, be shown and accept input. Until then BuyActive stays false and
        // Plan releases instead of clicking.
        if (unlock->BtnBuy && Shown(unlock->BtnBuy->SceneObject()) && unlock->BtnBuy->Interactable()) {
            w.BuyActive = true;
            if (const auto rect = unlock->BtnBuy->Transform().As<Engine::RectTransform>())
                w.BuyPoint = GameReading::ScreenCenter(*rect);
        }
    } else if (top.As<UIGame>()) {
        w.Top = PilotWorld::Window::Game;
    } else {
        w.Top = PilotWorld::Window::Other;
    }
    return w;
}

void Pilot::Frame(double t) {
    // The planner compares times and does not count frames, so frames skipped here still run
    // towards the timeout and the click interval.
    if (pointer_.Source()->PendingFrames() > 0) return;
    const PilotAction action = planner_.Plan(Read(), t);
    switch (action.Type) {
        // Leaves the pointer as it is; an idle plan comes back as Release instead.
        case PilotAction::Kind::None: break;
        case PilotAction::Kind::Drag: pointer_.Drag(action.Direction); break;
        case PilotAction::Kind::Release: pointer_.Release(); break;
        case PilotAction::Kind::Click: pointer_.Click(action.Point); break;
    }
}

}  // namespace VekoApp
