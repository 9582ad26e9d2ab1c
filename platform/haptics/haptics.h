#pragma once
// The haptics package: plays impacts of a haptic type. There is no motor here; every played
// impact (and each Handheld::Vibrate) is recorded so tests and tools can read what was felt.
#include <cstdint>
#include <vector>

namespace Engine {
// The package's numbering (authored item data stores these numbers).
enum class HapticTypes : int32_t {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

class Haptics {
public:
    Haptics() = delete;
    static void Initialize();
    static void Release();
    static bool IsInitialized();
    // Records the impact; None and numbers outside the seven types play nothing.
    static void Play(HapticTypes type);
    static const std::vector<HapticTypes>& Played();
    static void ClearPlayed();
};

class Handheld {
public:
    Handheld() = delete;
    static void Vibrate();
    static int32_t VibrationCount();
    static void ResetVibrationCount();
};
}  // namespace Engine
