// UI cost per frame: layout and vertex generation of a window of 200 widgets (100 rows, each an
// icon image and a label) in a scroll list of vertical and horizontal layout groups.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

using namespace Engine;

namespace {

Ref<RectTransform> Rect(const char* name, const Ref<RectTransform>& parent) {
    Ref<RectTransform> rt = SceneObject::Create(name)->AddComponent<RectTransform>();
    // A null parent leaves the rectangle a root, which is how the canvas is made.
    if (parent) rt->SetParent(Ref<Transform>(parent), false);
    return rt;
}

// Handles to the built widgets, so that a benchmark can mark them changed without searching the
// scene.
struct Window {
    std::vector<Ref<Text>> Labels;
    std::vector<Ref<Graphic>> Graphics;
};

// Builds canvas, list, rows and widgets from the top down, since Rect needs the parent to exist.
// The benchmarks call it after Host::Reset and before their timed loops.
Window BuildWindow() {
    Screen::SetResolution(1080, 1920, false);
    Ref<RectTransform> root = Rect("Canvas", nullptr);
    root->SceneObject()->AddComponent<Canvas>();
    Ref<CanvasScaler> scaler = root->SceneObject()->AddComponent<CanvasScaler>();
    scaler->UiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Same size as the screen set above, so the scaler works at a factor of 1 and layout units
    // match pixels.
    scaler->ReferenceResolution({1080, 1920});
    Ref<RectTransform> list = Rect("List", root);
    list->AnchorMin({0, 0});
    list->AnchorMax({1, 1});
    // With the anchors stretched to the parent's corners, the delta is relative to the parent's
    // size: 1080 x 1920 leaves a list of 1040 x 1880.
    list->SizeDelta({-40, -40});
    Ref<VerticalLayoutGroup> column = list->SceneObject()->AddComponent<VerticalLayoutGroup>();
    column->Spacing(4);
    column->ChildForceExpandHeight(false);
    Window w;
    for (int i = 0; i < 100; ++i) {
        Ref<RectTransform> row = Rect("Row", list);
        Ref<HorizontalLayoutGroup> h = row->SceneObject()->AddComponent<HorizontalLayoutGroup>();
        h->Spacing(8);
        // 100 rows of 16 plus 99 gaps of 4 ask for 1996 units of height, more than the list's
        // 1880.
        row->SceneObject()->AddComponent<LayoutElement>()->PreferredHeight(16);
        Ref<RectTransform> icon = Rect("Icon", row);
        Ref<Image> image = icon->SceneObject()->AddComponent<Image>();
        icon->SceneObject()->AddComponent<LayoutElement>()->PreferredWidth(16);
        Ref<RectTransform> label = Rect("Label", row);
        Ref<Text> text = label->SceneObject()->AddComponent<Text>();
        // The row number makes each label's string different, and the bold and colour tags bring
        // markup into the text work.
        text->SetText(String("Item ") + String(std::to_string(i)) + String(" <b>x</b> <color=#FFCC00>42</color>"));
        w.Labels.push_back(text);
        // Icon first, then label: row i owns entries 2i and 2i + 1, 200 in all. The per_widget
        // counter relies on that total.
        w.Graphics.emplace_back(image);
        w.Graphics.emplace_back(text);
    }
    return w;
}

// A frame in which nothing changed: layout and rectangle sync only.
void BM_UiFrameSteady(benchmark::State& state) {
    Host::Reset();
    Window w = BuildWindow();
    // The first update handles the newly built window, so it is kept out of the timing.
    Canvas::ForceUpdateCanvases();
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    Host::Reset();
}
BENCHMARK(BM_UiFrameSteady)->Unit(benchmark::kMicrosecond);

// A frame in which every widget changed: layout plus vertex generation of all 200.
void BM_UiFrameAllDirty(benchmark::State& state) {
    Host::Reset();
    Window w = BuildWindow();
    Canvas::ForceUpdateCanvases();
    for (auto _ : state) {
        // Marks only the vertices dirty; no size, text or hierarchy changes between frames.
        for (const Ref<Graphic>& g : w.Graphics) g->SetVerticesDirty();
        Canvas::ForceUpdateCanvases();
    }
    // An inverted rate gives seconds per widget: a frame of 1 ms shows as 5 microseconds. Change
    // the 200 together with the row count in BuildWindow.
    state.counters["per_widget"] = benchmark::Counter(static_cast<double>(state.iterations()) * 200.0,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Host::Reset();
}
BENCHMARK(BM_UiFrameAllDirty)->Unit(benchmark::kMicrosecond);

}  // namespace
