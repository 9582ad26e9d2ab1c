/*
 * Fills two maps, key to shared function and key to attribute, by reflecting over a type's fields.
 * Both lookups and Cache go through Built, which loads EaseType's own keys once and then returns
 * the same registry.
 */
#include "tween/ease/ease_type.h"

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"

namespace Veko::Mirel {

namespace {

struct Registry {
    EaseType::FunctionMap functions;
    EaseType::InfoMap infos;
};

Registry& Raw() {
    static Registry registry;
    return registry;
}

void CacheInto(Registry& registry, const rttr::type& type) {
    using namespace Engine;
    const auto flags = BindingFlags::Public | BindingFlags::Static | BindingFlags::Instance;
    for (const auto& field : Reflection::Fields(type, flags)) {
        for (const auto& attribute : field.Attributes()) {
            if (!attribute.is_type<EaseFunctionAttribute>()) continue;
            const auto info = attribute.get_value<EaseFunctionAttribute>();
            // The empty instance suits static fields, which need no object to be read.
            const int32_t key = Boxed::Unbox<int32_t>(field.GetValue(rttr::instance()));
            const rttr::variant made = Reflection::CreateInstance(info.Type);
            auto function = Boxed::Unbox<std::shared_ptr<EaseFunction>>(made);
            if (!function) throw InvalidCastException();
            registry.functions.Add(key, std::move(function));
            registry.infos.Add(key, info);
        }
    }
}

// The registry with EaseType's own keys, built on first use.
Registry& Built() {
    // The static initialiser runs the fill once; later calls skip straight to the registry.
    static const bool built = (CacheInto(Raw(), rttr::type::get<EaseType>()), true);
    (void)built;
    return Raw();
}

}  // namespace

const EaseType::FunctionMap& EaseType::FunctionDic() { return Built().functions; }
const EaseType::InfoMap& EaseType::FunctionInfoDic() { return Built().infos; }

// Going through Built puts EaseType's keys in first, so a type that reuses key 0 collides with
// Linear.
void EaseType::Cache(const rttr::type& type) { CacheInto(Built(), type); }

}  // namespace Veko::Mirel
