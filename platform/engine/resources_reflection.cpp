// Reference types of the assets, so Ref<TextAsset> and Ref<DataAsset> fields can be loaded and
// remapped.
#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/text_asset.h"

namespace Engine::Detail {
// Referenced by Resources so that this file is linked from the static library.
void ResourceTypesRegistered() {}
}  // namespace Engine::Detail

RTTR_REGISTRATION {
    using namespace Engine;
    RegisterRefType<TextAsset>();
    RegisterRefType<DataAsset>();
}
