#pragma once
// The game's settings assets: loaded from "Setting/" + the registered class name, copied, and
// the copy initialised; the loaded asset itself never changes. Main thread only.
#include <rttr/type.h>

#include "platform/engine/data_asset.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/lang/exceptions.h"

namespace SettingDetail {
// The registered data-asset name of T after its last dot; InvalidOperationException when T is
// not registered.
Engine::String SimpleName(const std::type_info& type);
}  // namespace SettingDetail

template <typename T>
class SettingBase : public Engine::DataAsset {
public:
    // The path the asset is loaded from.
    static Engine::String Path() { return Engine::String("Setting/") + SettingDetail::SimpleName(typeid(T)); }

    // The cached copy, loaded again when none is held or it was destroyed.
    static Engine::Ref<T> Ins() {
        if (!cached_) cached_ = Load();
        return cached_;
    }

    // A new initialised copy of the asset; ArgumentNullException naming the path when it is missing.
    static Engine::Ref<T> Load() {
        const Engine::String path = Path();
        Engine::Ref<T> asset = Engine::Resources::Load<T>(path);
        if (!asset) throw Engine::ArgumentNullException(path, Engine::String("No settings asset at \"") + path + "\".");
        Engine::Ref<T> copy = Engine::Object::Instantiate(asset);
        copy->Init();
        return copy;
    }

    virtual void Init() {}

protected:
    SettingBase() = default;

private:
    inline static Engine::Ref<T> cached_;
};
