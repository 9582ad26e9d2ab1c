#pragma once
// A save back-end. Values and objects travel boxed, so one virtual serves every element type;
// SaveData's templates box and unbox. An invalid variant coming back means "no value" (the
// caller's zero value). Key-only forms use SaveData::DefaultModuleName().
#include <rttr/type.h>
#include <rttr/variant.h>

#include <functional>

#include "platform/lang/string.h"

namespace Veko::Data::Persistent {

class ISaveData {
public:
    using Callback = std::function<void()>;
    virtual ~ISaveData() = default;

    virtual void SetValue(const Engine::String& module, const Engine::String& key, const rttr::variant& value) = 0;
    virtual void SetObject(const Engine::String& module, const Engine::String& key, const rttr::variant& obj) = 0;
    // `type` is the element type asked for; the default comes back when nothing is stored.
    virtual rttr::variant GetValue(const Engine::String& module, const Engine::String& key,
                                   const rttr::variant& defaultValue, const rttr::type& type) = 0;
    virtual rttr::variant GetObject(const Engine::String& module, const Engine::String& key,
                                    const rttr::variant& defaultObj, const rttr::type& type) = 0;
    virtual void Load(const Engine::String& module) = 0;
    virtual void Load() = 0;
    virtual void LoadAsync(const Engine::String& module, Callback onDone) = 0;
    virtual void LoadAsync(Callback onDone) = 0;
    virtual void Delete(const Engine::String& module, const Engine::String& key) = 0;
    virtual void Delete(const Engine::String& key) = 0;
    virtual void Save(const Engine::String& module) = 0;
    virtual void Save() = 0;
    virtual void SaveAsync(const Engine::String& module, Callback onDone) = 0;
    virtual void SaveAsync(Callback onDone) = 0;
    virtual void Clear(const Engine::String& module) = 0;
    virtual void Clear() = 0;
    virtual void Release() = 0;
    virtual void Release(const Engine::String& module) = 0;
};

}  // namespace Veko::Data::Persistent
