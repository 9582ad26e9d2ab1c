// The text-mesh per-frame pass: regenerating an unchanged text's arrays (the refill from the last
// build) against laying the text out again (the full rebuild it replaces), measured in the same
// run; compare the pair's times for the ratio. Each iteration is one frame of the per-character
// handler with a position effect, so the arrays are dirty when the next regeneration comes.
#include <benchmark/benchmark.h>

#include "platform/engine/host.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/text/mesh_text_world.h"

namespace {

Engine::Ref<Engine::MeshTextWorld> MakeText() {
    Engine::Host::Reset();
    auto o = Engine::SceneObject::Create("Sign");
    o->AddComponent<Engine::RectTransform>()->SizeDelta({400, 200});
    auto text = o->AddComponent<Engine::MeshTextWorld>();
    text->FontSize(12);
    text->Text(Engine::String("Collect <b>every</b> bag on the plot, then <color=#FF8000>recycle</color> it for coins."));
    text->ForceMeshUpdate(true, false);
    return text;
}

void Dirty(Engine::MeshText& text) {
    for (Engine::Vector3& v : text.TextInfo().MeshInfo[0].Vertices) v.Y += 1.0f;
}

void BM_MeshTextRefillUnchanged(benchmark::State& state) {
    auto text = MakeText();
    for (auto _ : state) {
        text->ForceMeshUpdate(true, false);
        Dirty(*text);
        benchmark::DoNotOptimize(text->TextInfo().MeshInfo[0].Vertices.data());
    }
    Engine::Host::Reset();
}
BENCHMARK(BM_MeshTextRefillUnchanged);

void BM_MeshTextFullRebuildPeer(benchmark::State& state) {
    auto text = MakeText();
    for (auto _ : state) {
        text->ForceMeshUpdate(true, true);
        Dirty(*text);
        benchmark::DoNotOptimize(text->TextInfo().MeshInfo[0].Vertices.data());
    }
    Engine::Host::Reset();
}
BENCHMARK(BM_MeshTextFullRebuildPeer);

}  // namespace
