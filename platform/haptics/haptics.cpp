/*
 * Both classes share one State, created on first use. Play appends in call order without looking
 * at Initialized, so Initialize and Release flip a flag and leave recorded impacts in place.
 */
#include "platform/haptics/haptics.h"

namespace Engine {
namespace {
struct State {
    bool Initialized = false;
    std::vector<HapticTypes> Played;
    int32_t Vibrations = 0;
};
State& Get() {
    static State state;
    return state;
}
}  // namespace

void Haptics::Initialize() { Get().Initialized = true; }
void Haptics::Release() { Get().Initialized = false; }
bool Haptics::IsInitialized() { return Get().Initialized; }

void Haptics::Play(HapticTypes type) {
    const auto n = static_cast<int32_t>(type);
    // Comparing the raw number drops None (-1) as well as a stray value such as 7.
    if (n < 0 || n > 6) return;
    Get().Played.push_back(type);
}

const std::vector<HapticTypes>& Haptics::Played() { return Get().Played; }
void Haptics::ClearPlayed() { Get().Played.clear(); }

void Handheld::Vibrate() { ++Get().Vibrations; }
int32_t Handheld::VibrationCount() { return Get().Vibrations; }
void Handheld::ResetVibrationCount() { Get().Vibrations = 0; }
}  // namespace Engine
