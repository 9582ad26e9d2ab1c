#pragma once
// The library's settings asset, loaded once per engine from the resource named after its class
// ("SwoopSetting"). SwoopSettingBase<T> keeps one instance per T as an engine reference, so an
// engine reset loads it again. A missing asset logs a warning and gives a default instance
// (Init still runs) instead of failing later on a null settings object.
#include <rttr/type.h>

#include "platform/engine/data_asset.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/lang/boxed.h"
#include "platform/lang/log.h"

namespace Veko::Mirel {

template <class T>
class SwoopSettingBase : public Engine::DataAsset {
public:
    inline static Engine::Ref<T> Instance;

    static Engine::Ref<T> Ins() {
        if (!Instance) Instance = LoadResources();
        return Instance;
    }

    static Engine::Ref<T> LoadResources() {
        const Engine::String path = Engine::Boxed::TypeName(rttr::type::get<T>());
        Engine::Ref<T> loaded = Engine::Resources::Load<T>(path);
        if (!loaded) {
            Engine::Log::Warning(Engine::String("The settings asset \"") + path +
                                 Engine::String("\" is missing; using the defaults."));
            loaded = Engine::Object::Create<T>();
        }
        loaded->Init();
        return loaded;
    }

    virtual void Init() {}
};

class SwoopSetting : public SwoopSettingBase<SwoopSetting> {
public:
    // Read when the manager's object is made: hidden and never saved unless set.
    bool ShowManagerInHierarchy = true;
};

}  // namespace Veko::Mirel
