#pragma once
// Progress lines of a run, in one fixed format so runs can be compared line by line:
//   t=63.20 carried=7 coins=300 unlocked=1 phase=Gaming
//   unlock land=1 cost=200 t=95.02
// One at the start, one every `every` simulated seconds, one per land bought and one at the end.
#include <cstdint>
#include <functional>
#include <string>

#include "game/core/game_phase_handler.h"

namespace VekoApp {

struct ProgressSample {
    int32_t Carried = 0;
    int32_t Coins = 0;
    int32_t Unlocked = 0;
    GamePhaseType Phase = GamePhaseType::None;
};

class Reporter {
public:
    using Sink = std::function<void(const std::string& line)>;

    Reporter(Sink sink, double every);

    static std::string ProgressLine(double t, const ProgressSample& sample);
    static std::string UnlockLine(int32_t land, int32_t cost, double t);
    // The game as it stands.
    static ProgressSample Sample();

    // The start line.
    void Start(double t);
    // After each frame: a line for each land bought since the last frame, and the periodic line.
    void Frame(double t);
    // The end line (once).
    void End(double t);

private:
    void Line(const std::string& line) const;

    Sink sink_;
    double every_;
    double next_ = 0;
    int32_t unlocked_ = -1;
    bool ended_ = false;
};

}  // namespace VekoApp
