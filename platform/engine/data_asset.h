#pragma once
// Base of engine-owned data objects loaded from JSON assets: settings and other authored tables.
// The file names its class with "$type"; the class registers its fields for reflection and
// itself with RegisterDataAsset<T>("Name") (data_asset_registry.h) in a *_reflection.cpp.
//
// After the loader has set the fields it calls Awake, then OnEnable; OnDisable and OnDestroy run
// when the asset is destroyed (UnloadUnusedAssets, Destroy, host reset).
#include "platform/engine/object.h"

namespace Engine {

class DataAsset : public Object {
public:
    ~DataAsset() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    DataAsset() = default;

private:
    void OnObjectDestroyed() final {
        OnDisable();
        OnDestroy();
    }
};

}  // namespace Engine
