#pragma once
// Banking shared by both recycle bins: a piece whose flight ended leaves its land, and every
// SpawnMoneyCount pieces add a coin stack to the land's pile, flying there from the bin's mouth.
//
// Each Init starts a run. Tweens and delayed sends outlive a level restart (the tween manager
// runs in every phase and pooled objects are never destroyed), so everything a bin starts is tied
// to its run: a new run stops the last run's flights, whose stop handlers then return the piece
// and add nothing; the last run's sends and height updates do nothing. Without that, a late flight
// would add a coin stack to the land that the bin serves in the new run, or move a piece that the
// "Rubbish" pool has handed to that land meanwhile.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/game_entity.h"
#include "platform/math/animation_curve.h"

class Land;
class Rubbish;

namespace RecycleBank {

// Where a bin's coin stacks start and how they fly.
struct Mouth {
    Engine::Ref<Engine::Transform> RecyclePos;
    Engine::AnimationCurve MoneyFlyCurve;
    float MoneyFlyHeight = 0.0f;
};

// A bin's runs and what it has in the air in the current one.
class Runs {
public:
    // True while the run it was taken in lasts.
    using Token = std::shared_ptr<const bool>;

    Token Current() const { return live_; }
    int32_t Count() const noexcept { return count_; }
    // Ends the current run (stopping its flights) and starts the next.
    void Next();
    // The transform tweened by a flight of the current run, until the flight stops.
    void Fly(const Engine::Ref<Engine::Transform>& target) { flying_.push_back(target); }
    void Landed(const Engine::Ref<Engine::Transform>& target);
    size_t Flying() const noexcept { return flying_.size(); }

private:
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
    std::vector<Engine::Ref<Engine::Transform>> flying_;
    int32_t count_ = 0;
};

// Hides the piece, returns it to "Rubbish" and takes it off its land's list; counts it, and at
// SpawnMoneyCount adds a coin stack to the land's pile (a land without a pile loses the stack,
// with a warning naming the bin).
void Bank(GameEntity<>& bin, Runs& runs, const Engine::Ref<::Rubbish>& piece, int32_t& spawnMoneyCounter,
          int32_t spawnMoneyCount, const Engine::Ref<::Land>& land, const Mouth& mouth);

// A piece of an ended run goes back to "Rubbish", unless a land lists it again.
void ReturnPiece(const Engine::Ref<::Rubbish>& piece);

// The stop handler of a piece's flight: banks in the run that started it, else only returns the
// piece.
template <typename TBin>
auto OnFlightStop(TBin& bin, Runs& runs, const Engine::Ref<::Rubbish>& piece) {
    const Engine::Ref<TBin> self(&bin);
    const Runs::Token run = runs.Current();
    return [self, run, piece] {
        if (!self || !*run) {
            ReturnPiece(piece);
            return;
        }
        self->BankPiece(piece);
    };
}

}  // namespace RecycleBank
