/*
 * Holds the one virtual screen state of the process and serves it through static getters and
 * setters. The state is built from the project settings on first use, and every accessor goes
 * through S() to reach it. SetResolution and the Orientation setter keep shape and orientation in
 * step: the first corrects the orientation to fit the size, the second swaps the sides to fit the
 * orientation. No lock guards the state.
 */
#include "platform/engine/screen.h"

#include <optional>
#include <string>

#include "platform/engine/project_settings.h"
#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

struct State {
    int32_t width = 1080;
    int32_t height = 1920;
    int32_t refreshRate = 60;
    float dpi = 440.0f;
    bool fullScreen = true;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

State FromSettings() {
    const auto& settings = ProjectSettings::Current().Screen;
    State s;
    s.width = settings.Width;
    s.height = settings.Height;
    s.refreshRate = settings.RefreshRate;
    s.dpi = settings.Dpi;
    s.fullScreen = settings.FullScreen;
    // The comparison is strict, so a square screen starts as Portrait.
    s.orientation = s.width > s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    return s;
}

State& S() {
    // Built at the first call from any accessor; settings changed after that reach the screen
    // through Reset.
    static State state = FromSettings();
    return state;
}

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

String Resolution::ToString() const {
    return String(std::to_string(Width) + " x " + std::to_string(Height) + " @ " + std::to_string(RefreshRate) + "Hz");
}

int32_t Screen::Width() { return S().width; }
int32_t Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
void Screen::Dpi(float value) { S().dpi = value; }
Resolution Screen::CurrentResolution() { return {S().width, S().height, S().refreshRate}; }
bool Screen::FullScreen() { return S().fullScreen; }
void Screen::FullScreen(bool value) { S().fullScreen = value; }

void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen, int32_t refreshRate) {
    if (width <= 0) throw ArgumentOutOfRangeException("width", "The screen width must be positive.");
    if (height <= 0) throw ArgumentOutOfRangeException("height", "The screen height must be positive.");
    auto& s = S();
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    // Zero, the default argument, or a negative rate keeps the current one.
    if (refreshRate > 0) s.refreshRate = refreshRate;
    s.safeArea.reset();
    // Only a contradicting orientation is replaced: LandscapeRight survives a change to 1920 x
    // 1080. A square size, Unknown and AutoRotation match neither line.
    if (width > height && IsPortrait(s.orientation)) s.orientation = ScreenOrientation::LandscapeLeft;
    if (width < height && IsLandscape(s.orientation)) s.orientation = ScreenOrientation::Portrait;
}

Rect Screen::SafeArea() {
    const auto& s = S();
    return s.safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)));
}

void Screen::SafeArea(const Rect& value) { S().safeArea = value; }

ScreenOrientation Screen::Orientation() { return S().orientation; }

void Screen::Orientation(ScreenOrientation value) {
    auto& s = S();
    // Sides that already fit stay put. LandscapeLeft on 1080 x 1920 gives 1920 x 1080;
    // LandscapeRight after that swaps nothing and keeps the safe area.
    const bool swap = (IsLandscape(value) && s.width < s.height) || (IsPortrait(value) && s.width > s.height);
    if (swap) {
        std::swap(s.width, s.height);
        s.safeArea.reset();
    }
    if (value != ScreenOrientation::Unknown) s.orientation = value;
}

void Screen::Reset() { S() = FromSettings(); }

}  // namespace Engine
