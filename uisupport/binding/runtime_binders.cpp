/*
 * Moves member values between objects and binders as variants, and expands one target into a
 * property binder per reflected member. Those binders are made on the first Bind and stored, so
 * later Bind and UnBind calls work on the same list. Reads and writes of a RuntimePropertyBinder
 * come back to ReadMember and WriteMember here.
 */
#include "uisupport/binding/runtime_binders.h"

#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"

namespace Veko::DataBinding {

rttr::variant Detail::ReadMember(const BindTarget& target, const Engine::Reflection::Member& member) {
    rttr::variant scratch;
    // An rttr::instance refers to its object without owning it, so scratch is declared first and
    // lives until the member has been read.
    rttr::instance instance = target.InstanceFor(member.DeclaringType(), scratch);
    if (!instance.is_valid() && !member.IsStatic()) return rttr::variant();
    return member.GetValue(instance);
}

void Detail::WriteMember(const BindTarget& target, const Engine::Reflection::Member& member, const rttr::variant& value) {
    rttr::variant scratch;
    rttr::instance instance = target.InstanceFor(member.DeclaringType(), scratch);
    if (!instance.is_valid() && !member.IsStatic()) return;
    const rttr::type type = member.Type();
    rttr::variant written;
    // A null becomes the zero value of the member's type; where that type has no zero, a null
    // boxed as the type is written instead.
    if (IsNullValue(value)) {
        written = ZeroOf(type);
        if (!written.is_valid()) written = Engine::Boxed::AsType(rttr::variant(), type);
    } else if (value.get_type() != type && type != rttr::type::get<rttr::variant>()) {
        // The invariant culture keeps text conversion the same on every machine, so "1.5" does not
        // depend on a local decimal separator.
        written = Engine::Convert::ChangeType(value, type, Engine::CultureInfo::InvariantCulture());
    } else {
        written = value;
    }
    member.SetValue(instance, written);
}

Engine::String Detail::MemberKey(const rttr::type& type, const Engine::String& member, const Engine::String& key) {
    return Engine::Boxed::TypeName(type) + Engine::String(".") + member + Engine::String(".") + key;
}

void Detail::BindAndPull(const std::vector<DataBinderPtr>& binders) {
    for (const DataBinderPtr& binder : binders) {
        binder->Bind();
        binder->UpdateTarget();
    }
}

void Detail::UnBindAll(const std::vector<DataBinderPtr>& binders) {
    for (const DataBinderPtr& binder : binders) binder->UnBind();
}

RuntimePropertyBinder<>::RuntimePropertyBinder(Engine::String context, Engine::String key, DataDirection direction,
                                               BindTarget target, std::optional<DataBinding::PropertyInfo> propertyInfo,
                                               std::optional<FieldInfo> fieldInfo) {
    Context = std::move(context);
    Key = std::move(key);
    Direction = direction;
    Target = std::move(target);
    _propertyInfo = std::move(propertyInfo);
    _filedInfo = std::move(fieldInfo);
    // A field's name wins over a property's. The base class keeps a passed descriptor while its
    // name equals Property and otherwise looks it up again.
    if (_filedInfo) Property = _filedInfo->Name();
    else if (_propertyInfo) Property = _propertyInfo->Name();
    else Property = Engine::String::Empty();
}

rttr::type RuntimePropertyBinder<>::TargetType() const {
    if (targetType_) return *targetType_;
    rttr::type type = Target.Type();
    // The type is stored only while the target is alive, so it can still be answered after the
    // target is gone.
    if (Target.Alive()) targetType_ = type;
    return type;
}

RuntimeTypeBinder::RuntimeTypeBinder(Engine::String context, Engine::String key, DataDirection direction,
                                     BindTarget target) {
    Context = std::move(context);
    Key = std::move(key);
    Direction = direction;
    Target = std::move(target);
}

rttr::type RuntimeTypeBinder::TargetType() const { return Target.Type(); }

void RuntimeTypeBinder::Bind() {
    if (!_binderCaches) {
        // Checked before the list is created: a throw leaves _binderCaches unset, and a later Bind
        // starts afresh.
        if (!Target.Alive()) throw Engine::ArgumentNullException("target");
        _binderCaches.emplace();
        const rttr::type type = TargetType();
        // Context, Key and Direction are copied into the member binders here, so changing them
        // after the first Bind does not reach binders already made.
        for (const DataBinding::PropertyInfo& p : TypeCaches::GetTypeProperties(type))
            _binderCaches->push_back(std::make_shared<RuntimePropertyBinder<>>(
                Context, Detail::MemberKey(type, p.Name(), Key), Direction, Target, p, std::nullopt));
        for (const FieldInfo& f : TypeCaches::GetTypeFields(type))
            _binderCaches->push_back(std::make_shared<RuntimePropertyBinder<>>(
                Context, Detail::MemberKey(type, f.Name(), Key), Direction, Target, std::nullopt, f));
    }
    Detail::BindAndPull(*_binderCaches);
}

void RuntimeTypeBinder::UnBind() {
    if (_binderCaches) Detail::UnBindAll(*_binderCaches);
}

}  // namespace Veko::DataBinding
