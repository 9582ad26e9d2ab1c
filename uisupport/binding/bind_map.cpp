/*
 * Turns the annotations of a class into live binders and takes them out of polling again.
 * GetBindMap scans a class once and caches the list; Bind walks it, and BindMember makes a
 * property binder or a type binder per entry. No binder is kept here, so UnBind looks for them in
 * the updater's UpdateSourceList by the identity of their target. BindableScript runs this on
 * enable and disable, while BindableObject unbinds in its destructor.
 */
#include "uisupport/binding/bind_map.h"

#include "platform/lang/log.h"
#include "uisupport/binding/bind_updater.h"
#include "uisupport/binding/runtime_binders.h"

namespace Veko::DataBinding {

// Allocated once and not freed, so the cache can still be used by objects destroyed during static
// destruction.
std::unordered_map<rttr::type, std::shared_ptr<BindMap>>& BindMap::MapDic() {
    static auto* maps = new std::unordered_map<rttr::type, std::shared_ptr<BindMap>>();
    return *maps;
}

// The returned reference stays good when later classes are added, because an unordered_map does
// not move its elements on a rehash. A class without annotations gets an empty map, so it too is
// scanned only once.
const std::shared_ptr<BindMap>& BindMap::GetBindMap(const rttr::type& type) {
    auto& maps = MapDic();
    auto it = maps.find(type);
    if (it != maps.end()) return it->second;
    auto map = std::make_shared<BindMap>();
    map->Type = type;
    for (const auto& m : Engine::Reflection::Properties(type, Engine::BindingFlags::All))
        if (auto annotation = m.GetAttribute<BindAttribute>()) map->PropertyInfos.emplace_back(PropertyInfo(m), *annotation);
    for (const auto& m : Engine::Reflection::Fields(type, Engine::BindingFlags::All))
        if (auto annotation = m.GetAttribute<BindAttribute>()) map->FieldInfos.emplace_back(FieldInfo(m), *annotation);
    return maps.emplace(type, std::move(map)).first->second;
}

const std::shared_ptr<BindMap>& BindMap::GetBindMap(const BindTarget& target) {
    if (!target.Alive()) throw Engine::ArgumentNullException("target");
    return GetBindMap(target.Type());
}

namespace {
void BindMember(const BindTarget& target, const Engine::Reflection::Member& member, const BindAttribute& annotation,
                std::optional<PropertyInfo> property, std::optional<FieldInfo> field) {
    if (!annotation.BindsType) {
        std::make_shared<RuntimePropertyBinder<>>(annotation.Context, annotation.Key, annotation.Direction, target,
                                                  std::move(property), std::move(field))
            ->Bind();
        return;
    }
    // The member is read once, now: the binder is made for the object held at this moment.
    BindTarget held = BindTarget::FromValue(Detail::ReadMember(target, member));
    if (!held.Alive()) {
        Engine::Log::Warning(Engine::String("Data binding: member \"") + member.Name() + Engine::String("\" of ") +
                             Engine::Boxed::TypeName(target.Type()) +
                             Engine::String(" holds no object to bind; skipped"));
        return;
    }
    std::make_shared<RuntimeTypeBinder>(annotation.Context, annotation.Key, annotation.Direction, held)->Bind();
}
}  // namespace

void BindMap::Bind(const BindTarget& target) {
    const std::shared_ptr<BindMap> map = GetBindMap(target);
    for (const auto& [property, annotation] : map->PropertyInfos)
        BindMember(target, property.Member(), annotation, property, std::nullopt);
    for (const auto& [field, annotation] : map->FieldInfos)
        BindMember(target, field.Member(), annotation, std::nullopt, field);
}

void BindMap::UnBind(const BindTarget& target) { UnBind(target.Identity()); }

void BindMap::UnBind(const void* identity) {
    // An unset target has a null identity, so without this test a null would match binders that
    // have no target.
    if (identity == nullptr) return;
    Engine::Ref<BindUpdater> updater = BindUpdater::Ins();
    // Matches are gathered first, so that Remove is not called while UpdateSourceList is being
    // walked.
    std::vector<DataBinderPtr> found;
    for (const DataBinderPtr& binder : updater->UpdateSourceList)
        if (auto* property = dynamic_cast<RuntimePropertyBinder<>*>(binder.get()))
            if (property->Target.Identity() == identity) found.push_back(binder);
    for (const DataBinderPtr& binder : found) updater->Remove(binder);
}

BindableObject::~BindableObject() {
    // At shutdown the updater may be gone: never make a new one here.
    if (!BindUpdater::Instance()) return;
    // A destructor is implicitly noexcept, so an exception leaving it would end the program. self_
    // is null for an object not made by Create, and UnBind then does nothing.
    try {
        BindMap::UnBind(self_);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

const std::shared_ptr<BindMap>& BindableObject::BindMap() {
    if (!_bindMap) _bindMap = DataBinding::BindMap::GetBindMap(rttr::type::get(*this));
    return _bindMap;
}

void BindableScript::OnEnable() { DataBinding::BindMap::Bind(BindTarget(Engine::Ref<BindableScript>(this))); }

// BindTarget takes the Engine::Object address as the identity of an engine object; the cast gives
// that same address, which a plain BindableScript pointer need not have.
void BindableScript::OnDisable() { DataBinding::BindMap::UnBind(static_cast<const void*>(static_cast<Engine::Object*>(this))); }

const std::shared_ptr<BindMap>& BindableScript::BindMap() {
    if (!_bindMap) _bindMap = DataBinding::BindMap::GetBindMap(BindTarget(Engine::Ref<BindableScript>(this)));
    return _bindMap;
}

}  // namespace Veko::DataBinding
