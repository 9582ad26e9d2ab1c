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
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"

namespace VekoApp {

namespace {

float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.X - b.X, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dz * dz);
}

const PilotWorld::Spot* Find(const std::vector<PilotWorld::Spot>& spots, uintptr_t id) {
    for (const auto& s : spots)
        if (s.Id == id) return &s;
    return nullptr;
}

uintptr_t IdOf(const Engine::SceneObject* object) { return reinterpret_cast<uintptr_t>(object); }

bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

// A window trigger as a zone: its position and half its box's larger side.
PilotWorld::Spot Zone(const ItemShowUI& item) {
    PilotWorld::Spot zone{IdOf(item.SceneObject().Get()), item.Transform()->Position(), 0, 1.0f};
    if (const auto box = item.SceneObject()->GetComponent<Engine::BoxCollider>()) {
        const Engine::Vector3 scale = item.Transform()->LossyScale();
        zone.Radius = 0.5f * std::max(box->Size().X * scale.X, box->Size().Z * scale.Z);
    }
    return zone;
}

// The first active button named `name` under a window, or null.
Engine::Ref<Engine::Button> ButtonNamed(const UIWindow& window, const char* name) {
    const auto trans = window.Transform()->Find(name);
    if (!trans || !Shown(trans->SceneObject())) return nullptr;
    const auto button = trans->SceneObject()->GetComponent<Engine::Button>();
    return button && button->Interactable() ? button : nullptr;
}

}  // namespace

// ---- planner ---------------------------------------------------------------------------------

bool PilotPlanner::IsDropped(uintptr_t id, double t) const {
    for (const Drop& d : dropped_)
        if (d.Id == id && t < d.Until) return true;
    return false;
}

void PilotPlanner::Set(Goal goal, uintptr_t id, Engine::Vector3 position, double t) {
    goal_ = goal;
    target_ = id;
    targetPosition_ = position;
    since_ = t;
}

bool PilotPlanner::StillValid(const PilotWorld& w) const {
    switch (goal_) {
        case Goal::None: return false;
        case Goal::Rubbish: return Find(w.Loose, target_) && (w.Carried < StackTarget || w.Bins.empty());
        case Goal::Bin: return w.Carried > 0 && Find(w.Bins, target_);
        case Goal::Pile: {
            const PilotWorld::Spot* pile = Find(w.Piles, target_);
            return pile && pile->Count > 0;
        }
        case Goal::StepOff: return FlatDistance(w.Vehicle, stepOffFrom_) < StepOffDistance;
        case Goal::Unlock: return w.Unlock && w.Unlock->Id == target_ && w.Coins >= w.NextCost;
    }
    return false;
}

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
    // Pieces inside a zone to avoid wait until they roll out or a truck's load covers others.
    const PilotWorld::Spot* rubbish = nearest(w.Loose, [&](const PilotWorld::Spot& s) { return !InAvoided(w, s.Position); });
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

PilotAction PilotPlanner::Steer(const PilotWorld& w, Engine::Vector3 from, Engine::Vector3 to, bool stand) const {
    const Engine::Vector2 delta(to.X - from.X, to.Z - from.Z);
    if (stand && delta.Magnitude() < StandRadius) return PilotAction::Release();
    if (delta.SqrMagnitude() == 0) return PilotAction::Release();
    Engine::Vector2 dir = delta.Normalized();
    // Near a zone to avoid: pushed out of it and turned along its edge, towards the target's side.
    for (const auto& zone : w.Avoid) {
        const Engine::Vector2 away(w.Vehicle.X - zone.Position.X, w.Vehicle.Z - zone.Position.Z);
        const float reach = zone.Radius + AvoidMargin, d = away.Magnitude();
        if (d >= reach || d == 0) continue;
        const Engine::Vector2 out = away / d;
        Engine::Vector2 along(-out.Y, out.X);
        if (along.X * dir.X + along.Y * dir.Y < 0) along = along * -1.0f;
        const float push = 1.0f - d / reach;
        dir = dir + out * (2.0f * push) + along * push;
    }
    if (dir.SqrMagnitude() < 1e-6f) dir = Engine::Vector2(-delta.Y, delta.X);
    return PilotAction::Drag(dir);
}

bool PilotPlanner::InAvoided(const PilotWorld& w, Engine::Vector3 p) {
    for (const auto& zone : w.Avoid)
        if (FlatDistance(p, zone.Position) < zone.Radius + AvoidMargin) return true;
    return false;
}

PilotAction PilotPlanner::Plan(const PilotWorld& w, double t) {
    using Window = PilotWorld::Window;
    if (w.Top == Window::Ready || w.Top == Window::UnlockLand || w.Top == Window::Other) {
        // Start a level, buy the land, or close what the plan has no use for.
        std::optional<Engine::Vector2> point;
        if (w.Top == Window::Ready) point = w.StartPoint;
        else if (w.Top == Window::UnlockLand && w.BuyActive) point = w.BuyPoint;
        else if (w.CloseActive) point = w.ClosePoint;
        if (point && t - lastClick_ >= ClickInterval) {
            lastClick_ = t;
            if (w.Top == Window::UnlockLand) goal_ = Goal::None;
            return PilotAction::Click(*point);
        }
        return PilotAction::Release();
    }
    if (w.Phase != GamePhaseType::Gaming || !w.HasPlayer) return PilotAction::Release();

    if (goal_ != Goal::None && !StillValid(w)) {
        if (goal_ == Goal::Pile) {
            // Off the pile, so the exit saves; towards land 0's centre, which is always reachable.
            stepOffFrom_ = targetPosition_;
            Engine::Vector3 away(w.Home.X - stepOffFrom_.X, 0, w.Home.Z - stepOffFrom_.Z);
            if (away.Magnitude() < 1.0f) away = Engine::Vector3(1, 0, 0);
            away = away.Normalized() * (StepOffDistance + 1.0f);
            Set(Goal::StepOff, target_, stepOffFrom_ + away, t);
        } else {
            goal_ = Goal::None;
        }
    }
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
            return Steer(w, w.Cleaner, piece ? piece->Position : targetPosition_, false);
        }
        case Goal::StepOff: return Steer(w, w.Vehicle, targetPosition_, false);
        case Goal::Bin:
        case Goal::Pile:
        case Goal::Unlock: return Steer(w, w.Vehicle, targetPosition_, true);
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
                continue;
            }
            for (const Engine::Ref<Rubbish>& piece : land->RubbishList) {
                if (!piece || piece->LayerMask.Value() != rubbishMask) continue;
                w.Loose.push_back({IdOf(piece->SceneObject().Get()), piece->Transform()->Position(), 0});
            }
            if (land->ItemRecycleBin2 && Shown(land->ItemRecycleBin2->SceneObject()))
                w.Bins.push_back({IdOf(land->ItemRecycleBin2->SceneObject().Get()),
                                  land->ItemRecycleBin2->Transform()->Position(), 0});
            if (land->ItemUpgradeBox && Shown(land->ItemUpgradeBox->SceneObject()))
                w.Avoid.push_back(Zone(*land->ItemUpgradeBox));
            if (land->ItemMoney && Shown(land->ItemMoney->SceneObject()))
                w.Piles.push_back({IdOf(land->ItemMoney->SceneObject().Get()), land->ItemMoney->Transform()->Position(),
                                   land->ItemMoney->Money});
        }
        // The level's own window triggers (store kiosks).
        for (const auto& item : level->ItemList)
            if (const auto show = item.As<ItemShowUI>(); show && Shown(show->SceneObject())) w.Avoid.push_back(Zone(*show));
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
    if (w.Top == PilotWorld::Window::Other || w.Top == PilotWorld::Window::UnlockLand) {
        Engine::Ref<Engine::Button> close = ButtonNamed(*top, "BtnClose");
        if (!close) close = ButtonNamed(*top, "BtnBack");
        if (close) {
            w.CloseActive = true;
            if (const auto rect = close->Transform().As<Engine::RectTransform>()) w.ClosePoint = GameReading::ScreenCenter(*rect);
        }
    }
    return w;
}

void Pilot::Frame(double t) {
    if (pointer_.Source()->PendingFrames() > 0) return;
    const PilotAction action = planner_.Plan(Read(), t);
    switch (action.Type) {
        case PilotAction::Kind::None: break;
        case PilotAction::Kind::Drag: pointer_.Drag(action.Direction); break;
        case PilotAction::Kind::Release: pointer_.Release(); break;
        case PilotAction::Kind::Click: pointer_.Click(action.Point); break;
    }
}

}  // namespace VekoApp
