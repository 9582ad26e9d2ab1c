#pragma once
// The annotated members of one class, found once and cached per class, and the self-binding
// bases over them.
#include <rttr/rttr_enable.h>
#include <rttr/type.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/script_component.h"
#include "uisupport/binding/bind_attribute.h"
#include "uisupport/binding/bind_target.h"
#include "uisupport/binding/type_caches.h"

namespace Veko::DataBinding {

class BindMap {
public:
    static std::unordered_map<rttr::type, std::shared_ptr<BindMap>>& MapDic();

    rttr::type Type = rttr::type::get<void>();
    // In the order in which the class lists its members.
    std::vector<std::pair<DataBinding::PropertyInfo, BindAttribute>> PropertyInfos;
    std::vector<std::pair<FieldInfo, BindAttribute>> FieldInfos;

    static const std::shared_ptr<BindMap>& GetBindMap(const rttr::type& type);
    static const std::shared_ptr<BindMap>& GetBindMap(const BindTarget& target);

    // Makes and binds a binder per annotated member (new ones on every call).
    static void Bind(const BindTarget& target);
    // Drops from polling the polled property binders over that very object; nothing else.
    static void UnBind(const BindTarget& target);
    static void UnBind(const void* identity);
};

// A plain object that binds its annotated members. Make it with Create, which binds once the
// object is whole; its binders hold it weakly, and its destruction drops them from polling.
class BindableObject {
    RTTR_ENABLE()
public:
    virtual ~BindableObject();

    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<BindableObject, T>, "Create makes bindable objects");
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        BindTarget target = BindTarget::Weak(object);
        static_cast<BindableObject&>(*object).self_ = target.Identity();
        BindMap::Bind(target);
        return object;
    }

    const std::shared_ptr<DataBinding::BindMap>& BindMap();

protected:
    BindableObject() = default;

private:
    const void* self_ = nullptr;
    std::shared_ptr<DataBinding::BindMap> _bindMap;
};

// A script component that binds its annotated members while enabled. A subclass that overrides
// the hooks calls these.
class BindableScript : public Engine::ScriptComponent {
public:
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<DataBinding::BindMap>& BindMap();

private:
    std::shared_ptr<DataBinding::BindMap> _bindMap;
};

}  // namespace Veko::DataBinding
