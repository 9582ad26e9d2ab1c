/*
 * Writes a run's progress as text lines to a sink, by sampling the game and comparing it with what
 * was last reported. Start sets the baseline of unlocked lands and the first due time, Frame
 * reports changes against them, and End prints a last line and silences later calls.
 */
#include "app/reporter.h"

#include <cstdio>
#include <utility>

#include "app/game_reading.h"
#include "game/world/land.h"
#include "game/world/level.h"

namespace VekoApp {

Reporter::Reporter(Sink sink, double every) : sink_(std::move(sink)), every_(every) {}

std::string Reporter::ProgressLine(double t, const ProgressSample& s) {
    char line[160];
    std::snprintf(line, sizeof line, "t=%.2f carried=%d coins=%d unlocked=%d phase=%s", t, s.Carried, s.Coins,
                  s.Unlocked, GameReading::PhaseName(s.Phase));
    return line;
}

std::string Reporter::UnlockLine(int32_t land, int32_t cost, double t) {
    char line[96];
    std::snprintf(line, sizeof line, "unlock land=%d cost=%d t=%.2f", land, cost, t);
    return line;
}

ProgressSample Reporter::Sample() {
    return {GameReading::Carried(), GameReading::Coins(), GameReading::Unlocked(), GameReading::Phase()};
}

void Reporter::Line(const std::string& line) const {
    if (sink_) sink_(line);
}

void Reporter::Start(double t) {
    const ProgressSample s = Sample();
    unlocked_ = s.Unlocked;
    Line(ProgressLine(t, s));
    next_ = t + every_;
}

void Reporter::Frame(double t) {
    if (ended_) return;
    const ProgressSample s = Sample();
    // Without a Start the first frame sets the baseline, so lands already open are not reported as
    // bought.
    if (unlocked_ < 0) unlocked_ = s.Unlocked;
    // Land i is bought when the i-th land past land 0 opens; its price is its own cost formula.
    while (unlocked_ < s.Unlocked) {
        // Going from 1 to 3 prints land=2 and land=3; a land that cannot be found prints cost=0.
        ++unlocked_;
        int32_t cost = 0;
        const Engine::Ref<::Level> level = GameReading::CurrentLevel();
        if (level && unlocked_ < static_cast<int32_t>(level->LandList.size()) && level->LandList[unlocked_])
            cost = level->LandList[unlocked_]->Cost();
        Line(UnlockLine(unlocked_, cost, t));
    }
    // Sampled on whole frames: a line falls on the first frame at or past its time.
    if (t + 1e-9 >= next_) {
        // A long gap gives one line, not a burst: with every_ 10, next_ 20 and t 45, next_ moves
        // on to 50.
        Line(ProgressLine(t, s));
        while (next_ <= t + 1e-9) next_ += every_;
    }
}

void Reporter::End(double t) {
    if (ended_) return;
    ended_ = true;
    Line(ProgressLine(t, Sample()));
}

}  // namespace VekoApp
