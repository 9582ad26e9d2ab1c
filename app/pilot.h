#pragma once
// The autopilot: plays the loop through the scripted pointer alone. Each frame it reads what it
// needs of the game into a PilotWorld (only to choose targets), and its planner turns that into
// one pointer action. The plan:
//   - collect loose rubbish on bought lands, nearest first, until the stack holds StackTarget
//     pieces or none is left;
//   - stand in a take-out bin until the stack is empty;
//   - stand on a money pile until it is empty, then step off (leaving the pile saves);
//   - when the coins reach the next land's cost, drive into its unlock trigger and, with the
//     unlock window on top and its buy button active, click the button;
//   - click the ready window's start control when that window is on top;
//   - drop a target not reached within TargetTimeout seconds.
// Screen right is world +X and screen up is world +Z, so a world direction (dx, dz) is the drag
// direction (dx, dz) on the screen.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/game_phase_handler.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace VekoApp {

class PointerDriver;

struct PilotWorld {
    enum class Window { None, Ready, Game, UnlockLand, Other };
    struct Spot {
        uintptr_t Id = 0;
        Engine::Vector3 Position;
        int32_t Count = 0;  // the pile's stacks; unused elsewhere
    };

    GamePhaseType Phase = GamePhaseType::None;
    bool HasPlayer = false;
    Engine::Vector3 Vehicle;
    Engine::Vector3 Cleaner;  // the pick-up trigger at the box's front (the vehicle without one)
    int32_t Carried = 0;
    int32_t Coins = 0;
    std::vector<Spot> Loose;  // loose rubbish on bought lands
    std::vector<Spot> Bins;   // take-out bins on bought lands
    std::vector<Spot> Piles;  // money piles on bought lands, Count = stacks in the pile
    std::optional<Spot> Unlock;  // the next land's unlock trigger, while it is shown
    int32_t NextCost = 0;        // that land's price
    Engine::Vector3 Home;        // land 0's centre: stepping off a pile heads there

    Window Top = Window::None;
    Engine::Vector2 StartPoint;  // the ready window's start control, screen pixels
    bool BuyActive = false;      // the unlock window's buy button
    Engine::Vector2 BuyPoint;
};

struct PilotAction {
    enum class Kind { None, Drag, Release, Click };
    Kind Type = Kind::None;
    Engine::Vector2 Direction;  // Drag: screen direction
    Engine::Vector2 Point;      // Click: screen point

    static PilotAction Drag(Engine::Vector2 direction) { return {Kind::Drag, direction, {}}; }
    static PilotAction Release() { return {Kind::Release, {}, {}}; }
    static PilotAction Click(Engine::Vector2 point) { return {Kind::Click, {}, point}; }
};

class PilotPlanner {
public:
    static constexpr int32_t StackTarget = 12;
    static constexpr double TargetTimeout = 20.0;
    // Within this distance of a bin's or pile's centre the vehicle stands still.
    static constexpr float StandRadius = 0.5f;
    // How far from the pile's centre stepping off goes.
    static constexpr float StepOffDistance = 4.0f;
    // Seconds between two clicks on windows.
    static constexpr double ClickInterval = 0.5;

    enum class Goal { None, Rubbish, Bin, Pile, StepOff, Unlock };

    PilotAction Plan(const PilotWorld& world, double t);

    Goal CurrentGoal() const { return goal_; }
    uintptr_t CurrentTarget() const { return target_; }
    // Seconds a dropped target stays out of the choice.
    static constexpr double DropFor = 60.0;
    // Whether a target is dropped at time t.
    bool IsDropped(uintptr_t id, double t) const;
    int32_t DroppedCount() const { return droppedCount_; }

private:
    void Choose(const PilotWorld& world, double t);
    bool StillValid(const PilotWorld& world) const;
    void Set(Goal goal, uintptr_t id, Engine::Vector3 position, double t);
    // Drives `from` (a point on the vehicle) towards `to`; standing stops within StandRadius.
    PilotAction Steer(Engine::Vector3 from, Engine::Vector3 to, bool stand) const;

    Goal goal_ = Goal::None;
    uintptr_t target_ = 0;
    Engine::Vector3 targetPosition_;
    Engine::Vector3 stepOffFrom_;
    double since_ = 0;
    double lastClick_ = -1e9;
    struct Drop {
        uintptr_t Id;
        double Until;
    };
    std::vector<Drop> dropped_;
    int32_t droppedCount_ = 0;
};

// The planner wired to the running game and the scripted pointer.
class Pilot {
public:
    explicit Pilot(PointerDriver& pointer) : pointer_(pointer) {}

    // Reads the game as it stands (after a frame).
    static PilotWorld Read();
    // Plans on the game as it stands and acts through the pointer; nothing while earlier pointer
    // events are still queued.
    void Frame(double t);

    const PilotPlanner& Planner() const { return planner_; }

private:
    PointerDriver& pointer_;
    PilotPlanner planner_;
};

}  // namespace VekoApp
