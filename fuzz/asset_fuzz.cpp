// Fuzz target of the asset loader: any text read as a template, a scene or a data asset either
// builds objects or logs its problems; nothing throws out of the loader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/asset_loader.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Engine;
    static Log::Capture quiet(true);
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const String path("Fuzz/Asset");
    (void)Detail::AssetLoader::Sniff(json);
    if (Ref<SceneObject> o = Detail::AssetLoader::LoadTemplate(path, json)) Object::DestroyImmediate(o);
    (void)Detail::AssetLoader::LoadDataAsset(path, json);
    (void)Detail::AssetLoader::BuildScene(path, json, SceneManager::CreateScene(String("Fuzz")));
    Host::Reset();
    quiet.Clear();
    return 0;
}
