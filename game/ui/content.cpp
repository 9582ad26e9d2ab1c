/*
 * Converts screen positions to UI coordinates centred on the screen, using half sizes and ratios
 * computed once. The first accessor or FormatPosition call fills the shared cache and later calls
 * reuse it, so a changed screen size has no effect until ResetForTests empties it.
 */
#include "game/ui/content.h"

#include <optional>

#include "platform/engine/screen.h"

namespace {

struct ScreenValues {
    float WidthHalf;
    float HeightHalf;
    float WidthRatio;
    float HeightRatio;
};

std::optional<ScreenValues>& Cache() {
    static std::optional<ScreenValues> values;
    return values;
}

const ScreenValues& Values() {
    std::optional<ScreenValues>& values = Cache();
    if (!values) {
        const auto width = static_cast<float>(Engine::Screen::Width());
        const auto height = static_cast<float>(Engine::Screen::Height());
        values = ScreenValues{width / 2.0f, height / 2.0f, static_cast<float>(Content::UiWidth) / width,
                              static_cast<float>(Content::UiHeight) / height};
    }
    return *values;
}

}  // namespace

float Content::ScreenWidthHalf() { return Values().WidthHalf; }
float Content::ScreenHeightHalf() { return Values().HeightHalf; }
float Content::ScreenWidthRatio() { return Values().WidthRatio; }
float Content::ScreenHeightRatio() { return Values().HeightRatio; }

void Content::FormatPosition(Engine::Vector3& pos) {
    const ScreenValues& v = Values();
    // With a screen width of 1000 and a ratio of 0.5, X 750 becomes (750 - 500) * 0.5 = 125, and
    // the centre, 500, becomes 0.
    pos.X = (pos.X - v.WidthHalf) * v.WidthRatio;
    pos.Y = (pos.Y - v.HeightHalf) * v.HeightRatio;
    pos.Z = 0.0f;
}

void Content::ResetForTests() { Cache().reset(); }
