/*
 * Carries values between binders that share a context and a key, converting them on the way. Bind
 * queues a polled binder with the updater or attaches its listener, then enters it in the
 * context's lists; a source's broadcast walks the destination list and hands each live binder the
 * boxed value through SetDataInternal, while GetData pulls through GetDataInternal. The lists hold
 * shared pointers, so a registered binder stays alive until it is dropped. Context, Key and
 * Direction must stay unchanged between Bind and UnBind, because UnBind finds the lists by their
 * current values.
 */
#include "uisupport/binding/data_binder.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/decimal.h"
#include "platform/lang/log.h"
#include "platform/lang/reflection.h"
#include "uisupport/binding/bind_updater.h"
#include "uisupport/binding/data_converter.h"

namespace Veko::DataBinding {

// ---- values -------------------------------------------------------------------------------

namespace {
// The fold over || stops at the first matching type: for int32_t the earlier comparisons fail, out
// becomes a boxed 0, and the later types are not tested. With no match, out is left untouched and
// the result is false.
template <typename... Ts>
bool ZeroOfKind(const rttr::type& type, rttr::variant& out) {
    return ((type == rttr::type::get<Ts>() ? (out = rttr::variant(Ts{}), true) : false) || ...);
}
}  // namespace

rttr::variant ZeroOf(const rttr::type& type) {
    rttr::variant zero;
    // For these types null is the zero value, so the empty variant is the answer. String has to
    // leave here, before the class branch could create an object for it.
    if (!type.is_valid() || type == rttr::type::get<rttr::variant>() || type == rttr::type::get<Engine::String>())
        return zero;
    // long long is listed beside int64_t because on platforms where int64_t is long they are
    // distinct types.
    if (ZeroOfKind<bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, long long,
                   unsigned long long, float, double, Engine::Decimal, Engine::DateTime>(type, zero))
        return zero;
    if (type.is_enumeration()) {
        auto members = Engine::Reflection::EnumMembers(type);
        // The number decides, not the order of registration: UpdateType gives Frame (0) even
        // though None (-1) is registered first.
        for (const auto& m : members)
            if (m.Number == 0) return m.Value;
        // No member is 0: the underlying zero, converted when RTTR can.
        rttr::variant raw(0);
        if (raw.convert(type)) return raw;
        return members.empty() ? zero : members.front().Value;
    }
    if (const Engine::Detail::RefType* ref = Engine::FindRefType(type)) return ref->FromObject(Engine::Ref<Engine::Object>());
    if (type.is_wrapper() || type.is_pointer()) return Engine::Boxed::AsType(rttr::variant(), type);
    if (type.is_class()) {
        // create() gives an invalid variant when no default constructor is registered, and a
        // shared_ptr under RTTR's default policy. The type test rejects both, leaving null.
        rttr::variant made = type.create();
        if (made.is_valid() && made.get_type() == type) return made;
    }
    return zero;
}

// ---- BindTarget ---------------------------------------------------------------------------

BindTarget BindTarget::FromValue(const rttr::variant& value) {
    BindTarget t;
    if (Engine::Boxed::IsNull(value)) return t;
    // A reference that is empty or whose object is gone returns here as an unset target, without
    // trying the shared-object branch.
    if (const Engine::Detail::RefType* ref = Engine::FindRefType(value.get_type())) {
        Engine::Ref<Engine::Object> object = ref->ToObject(value);
        if (object) {
            t.engine_ = object;
            t.identity_ = object.Get();
        }
        return t;
    }
    if (value.get_type().is_wrapper()) {
        t.boxed_ = value;
        // Identity as Boxed sees it: a registered shared owner gives the most-derived address.
        auto owner = Engine::Boxed::detail::SharedOwner(value);
        // Shared objects of a class registered with RegisterSharedOwner; others stay unset.
        t.identity_ = owner.get();
        // Clearing the box keeps Alive() false for a target without an identity, since a valid box
        // counts as alive.
        if (t.identity_ == nullptr) t.boxed_ = rttr::variant();
    }
    return t;
}

bool BindTarget::Alive() const {
    if (engine_.Alive()) return true;
    // A held object stays alive while the handle holds it.
    if (boxed_.is_valid()) return true;
    // The weak source is asked again on each call, so the answer can change from one call to the
    // next.
    if (weak_) return Engine::Boxed::IsNull(weak_()) == false;
    return false;
}

// Checks the engine object, the held box and the weak source in the same order as Instance. A
// component reports its first reflected level, another engine object plain Object, and a target
// with nothing alive reports void.
rttr::type BindTarget::Type() const {
    if (engine_.Alive()) {
        if (auto* component = dynamic_cast<Engine::Component*>(engine_.Get())) {
            const auto& levels = Engine::Detail::ReflectedLevels(*component);
            if (!levels.empty()) return levels.front()->RttrType();
            return component->GetType();
        }
        return rttr::type::get<Engine::Object>();
    }
    if (boxed_.is_valid()) return Engine::Boxed::RuntimeType(boxed_);
    if (weak_) {
        rttr::variant locked = weak_();
        if (!Engine::Boxed::IsNull(locked)) return Engine::Boxed::RuntimeType(locked);
    }
    return rttr::type::get<void>();
}

rttr::variant BindTarget::Instance(const rttr::type& declaringType) const {
    if (engine_.Alive()) {
        auto* component = dynamic_cast<Engine::Component*>(engine_.Get());
        if (component == nullptr) return rttr::variant();
        const auto& levels = Engine::Detail::ReflectedLevels(*component);
        // An exact match is sought through all levels before a derived one is accepted. With
        // levels B (derived from A) and A, a request for A gives A; a single combined pass would
        // stop at B.
        for (const Engine::ComponentType* level : levels)
            if (level->RttrType() == declaringType) return level->AsInstance(*component);
        for (const Engine::ComponentType* level : levels)
            if (level->RttrType().is_derived_from(declaringType)) return level->AsInstance(*component);
        return levels.empty() ? rttr::variant() : levels.front()->AsInstance(*component);
    }
    if (boxed_.is_valid()) return boxed_;
    if (weak_) return weak_();
    return rttr::variant();
}

// An rttr::instance refers to the variant's data without owning it. The caller must therefore keep
// scratch, and this target, alive and unchanged while it uses the result.
rttr::instance BindTarget::InstanceFor(const rttr::type& declaringType, rttr::variant& scratch) const {
    if (boxed_.is_valid()) return rttr::instance(boxed_);
    scratch = Instance(declaringType);
    return rttr::instance(scratch);
}

// ---- DataBinder<> -------------------------------------------------------------------------

rttr::type DataBinder<>::DataType() const { return dataType_ ? *dataType_ : rttr::type::get<rttr::variant>(); }

rttr::type DataBinder<>::BinderType() const {
    // RTTR_ENABLE makes this the run-time class. The result is cached, so a first call from a base
    // constructor would fix the base type for good.
    if (!binderType_) binderType_ = rttr::type::get(*this);
    return *binderType_;
}

// Self() needs the binder to be owned by a shared_ptr already; otherwise shared_from_this throws.
// Polling starts at the updater's next merge, but the context entry is immediate, so broadcasts
// can arrive earlier.
void DataBinder<>::Bind() {
    if (NeedUpdate()) BindUpdater::Ins()->Add(Self());
    else AddListener();
    // Lookup before :: ignores non-type names, so this is the class and not the field DataContext.
    DataContext::Bind(*this);
}

void DataBinder<>::UnBind() {
    // NeedUpdate must answer as it did at Bind, or the other kind of registration is undone.
    if (NeedUpdate()) BindUpdater::Ins()->Remove(Self());
    else RemoveListener();
    DataContext::UnBind(*this);
}

void DataBinder<>::SetDataInternal(const rttr::variant& data) {
    // Null skips the converters; a typed binder then stores its zero value, such as 0 for int32_t.
    if (IsNullValue(data)) {
        BoxedValue(rttr::variant());
        return;
    }
    const rttr::type type = DataType();
    BoxedValue(DataConverter::GetConverter(Engine::Boxed::RuntimeType(data), type).To(data, type));
}

rttr::variant DataBinder<>::GetDataInternal(const rttr::type& convertType) {
    rttr::variant value = BoxedValue();
    if (IsNullValue(value)) return rttr::variant();
    // The lookup uses the declared DataType, whereas SetDataInternal uses the run-time type of the
    // data. A binder of rttr::variant is thus looked up here under variant, whatever it holds.
    return DataConverter::GetConverter(DataType(), convertType).To(value, convertType);
}

void Detail::LogWriteFailure(const DataBinder<>& binder, const std::exception& error) {
    Engine::String what;
    if (const auto* e = dynamic_cast<const Engine::Exception*>(&error)) what = e->Message();
    else what = Engine::String(error.what());
    Engine::Log::Error(Engine::String("Data binding: writing \"") + binder.Key + Engine::String("\" in context \"") +
                       binder.Context + Engine::String("\" failed: ") + what);
}

// ---- DataContext --------------------------------------------------------------------------

std::unordered_map<Engine::String, std::unique_ptr<DataContext>>& DataContext::ContextDic() {
    // Allocated once and not destroyed at exit, so the raw context pointers in binders stay valid
    // through static destruction.
    static auto* contexts = new std::unordered_map<Engine::String, std::unique_ptr<DataContext>>();
    return *contexts;
}

DataContext& DataContext::GetContext(const Engine::String& key) {
    if (key.IsNull()) throw Engine::ArgumentNullException("key");
    auto& dic = ContextDic();
    auto it = dic.find(key);
    if (it == dic.end()) {
        auto context = std::make_unique<DataContext>();
        context->Key = key;
        it = dic.emplace(key, std::move(context)).first;
    }
    return *it->second;
}

BinderList& DataContext::GetDestinations(const Engine::String& key) {
    if (key.IsNull()) throw Engine::ArgumentNullException("key");
    return DestinationDic[key];
}

BinderList& DataContext::GetSources(const Engine::String& key) {
    if (key.IsNull()) throw Engine::ArgumentNullException("key");
    return SourceDic[key];
}

namespace {
bool Holds(const BinderList& list, const DataBinder<>& binder) {
    return std::any_of(list.begin(), list.end(), [&](const DataBinderPtr& b) { return b.get() == &binder; });
}
// Binding twice keeps one entry, so a broadcast writes to the binder once. Appending preserves
// registration order, which decides the source GetData picks.
void Append(DataContext& context, BinderList& list, DataBinder<>& binder) {
    if (Holds(list, binder)) return;
    binder.DataContext = &context;
    // This may reallocate the list while Broadcast walks it; that loop goes by index and copies
    // each pointer, and it also reaches an entry added during the walk.
    list.push_back(binder.Self());
}
void Drop(BinderList& list, DataBinder<>& binder) {
    auto it = std::find_if(list.begin(), list.end(), [&](const DataBinderPtr& b) { return b.get() == &binder; });
    if (it == list.end()) return;
    // Cleared before the erase, which may release the last reference to the binder.
    binder.DataContext = nullptr;
    list.erase(it);
}
}  // namespace

void DataContext::Bind(DataBinder<>& binder) {
    DataContext& context = GetContext(binder.Context);
    // A binder with direction Both enters both lists, so its own broadcast also writes its value
    // back to itself.
    if (binder.IsDestination()) BindDestination(context, binder);
    if (binder.IsSource()) BindSource(context, binder);
}

void DataContext::UnBind(DataBinder<>& binder) {
    DataContext& context = GetContext(binder.Context);
    if (binder.IsDestination()) UnBindDestination(context, binder);
    if (binder.IsSource()) UnBindSource(context, binder);
}

void DataContext::BindDestination(DataContext& context, DataBinder<>& binder) {
    Append(context, context.GetDestinations(binder.Key), binder);
}
void DataContext::BindSource(DataContext& context, DataBinder<>& binder) {
    Append(context, context.GetSources(binder.Key), binder);
}
void DataContext::UnBindDestination(DataContext& context, DataBinder<>& binder) {
    Drop(context.GetDestinations(binder.Key), binder);
}
void DataContext::UnBindSource(DataContext& context, DataBinder<>& binder) {
    Drop(context.GetSources(binder.Key), binder);
}

void DataContext::ResetForTests() {
    auto& dic = ContextDic();
    for (auto& [name, context] : dic) {
        // Binders can outlive their context, so their pointers are cleared before the contexts are
        // destroyed. Broadcast returns early on a null pointer.
        for (auto* map : {&context->DestinationDic, &context->SourceDic})
            for (auto& [key, list] : *map)
                for (auto& binder : list) binder->DataContext = nullptr;
    }
    dic.clear();
}

// ---- converters ---------------------------------------------------------------------------

const std::shared_ptr<DataConverter>& DataConverter::Default() {
    static const std::shared_ptr<DataConverter> converter = std::make_shared<CommonConverter>();
    return converter;
}

DataConverter::Dictionary& DataConverter::ConverterDic() {
    static auto* dic = new Dictionary();
    return *dic;
}

// The pair is directional: a converter for (int, String) does not serve (String, int). Registering
// a pair again replaces its converter, and a null one brings back the default.
void DataConverter::Register(const rttr::type& sourceType, const rttr::type& targetType,
                             std::shared_ptr<DataConverter> converter) {
    ConverterDic()[{sourceType, targetType}] = std::move(converter);
}

// Both types must match exactly; base classes are not searched. The dictionary or the default owns
// the result, so use it before the pair is registered again.
DataConverter& DataConverter::GetConverter(const rttr::type& sourceType, const rttr::type& targetType) {
    auto& dic = ConverterDic();
    if (!dic.empty()) {
        auto it = dic.find({sourceType, targetType});
        if (it != dic.end() && it->second) return *it->second;
    }
    return *Default();
}

rttr::variant CommonConverter::To(const rttr::variant& value, const rttr::type& convertType) {
    if (IsNullValue(value)) return rttr::variant();
    if (value.get_type() == convertType || Engine::Boxed::RuntimeType(value) == convertType) return value;
    if (convertType == rttr::type::get<Engine::String>()) return rttr::variant(Engine::Boxed::ToString(value));
    try {
        // The invariant culture keeps number formats independent of the user's language. If the
        // conversion throws an engine exception, the target type's zero value is used, 0 for
        // int32_t; other exceptions pass to the caller.
        return Engine::Convert::ChangeType(value, convertType, Engine::CultureInfo::InvariantCulture());
    } catch (const Engine::Exception&) {
        return ZeroOf(convertType);
    }
}

}  // namespace Veko::DataBinding
