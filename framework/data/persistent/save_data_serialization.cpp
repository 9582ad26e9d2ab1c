/*
 * Keeps each module as a dictionary of boxed values and turns the whole dictionary into bytes and
 * back with the binary serializer. Entries are stored as given, with no text or JSON step, so both
 * setters share SetData. The difference lies in reading: GetValue converts the entry with
 * CastType, while GetObject wants a type that fits and throws otherwise.
 */
#include "framework/data/persistent/save_data_serialization.h"

#include <span>

#include "framework/extension/object_extension.h"
#include "platform/lang/binary_serializer.h"
#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Persistent {

using Engine::String;

SaveDataSerialization::SaveDataSerialization(bool encrypt) : SaveDataFileBackend(encrypt) {}

SaveDataSerialization::ObjectPtr SaveDataSerialization::FromBytes(const std::string& bytes) {
    const rttr::variant root = Engine::BinarySerializer::Deserialize(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!root.is_type<ObjectPtr>()) return nullptr;  // another object: absent
    return root.get_value<ObjectPtr>();
}

// Reads the file afresh and bypasses the cache, so changes not yet saved do not show in the
// result.
SaveDataSerialization::ObjectPtr SaveDataSerialization::GetSerializeObject(const String& module) {
    const std::optional<std::string> bytes = Detail::ReadSaveFile(GetSavePath(module));
    return bytes ? FromBytes(*bytes) : nullptr;
}

// Never returns null: a missing file and a root of another type both give a new empty object,
// which lets the getters dereference GetData's result unchecked.
SaveDataSerialization::ObjectPtr SaveDataSerialization::Parse(const String&, const std::optional<std::string>& bytes) {
    ObjectPtr obj = bytes ? FromBytes(*bytes) : nullptr;
    return obj ? obj : std::make_shared<SaveDataObject>();
}

std::string SaveDataSerialization::FileBytes(const String& module) {
    // The root is boxed as the shared pointer itself because FromBytes accepts exactly that type
    // and treats any other as absent.
    const std::vector<uint8_t> bytes = Engine::BinarySerializer::Serialize(rttr::variant(GetData(module)));
    return std::string(bytes.begin(), bytes.end());
}

// An invalid variant stored here reads back as a missing key, since Entry returns an invalid
// variant for both.
void SaveDataSerialization::SetData(const String& module, const String& key, const rttr::variant& value) {
    ObjectPtr obj = GetData(module);
    obj->Data[key] = value;
    Store(module, obj);
}

void SaveDataSerialization::SetValue(const String& module, const String& key, const rttr::variant& value) {
    SetData(module, key, value);
}

void SaveDataSerialization::SetObject(const String& module, const String& key, const rttr::variant& obj) {
    SetData(module, key, obj);
}

namespace {
// The entry under `key`, or an invalid variant.
rttr::variant Entry(const SaveDataObject& obj, const String& key) {
    const rttr::variant* found = obj.Data.Find(key);
    return found ? *found : rttr::variant();
}
}  // namespace

rttr::variant SaveDataSerialization::GetValue(const String& module, const String& key,
                                              const rttr::variant& defaultValue, const rttr::type& type) {
    const rttr::variant entry = Entry(*GetData(module), key);
    if (!entry.is_valid()) return defaultValue;
    return Veko::Extension::ObjectExtension::CastType(entry, type);
}

rttr::variant SaveDataSerialization::GetObject(const String& module, const String& key,
                                               const rttr::variant& defaultObj, const rttr::type& type) {
    const rttr::variant entry = Entry(*GetData(module), key);
    // A stored null is an answer in its own right and is returned as it is; only a missing key
    // gives defaultObj.
    if (!entry.is_valid() || Engine::Boxed::IsNull(entry)) return entry.is_valid() ? entry : defaultObj;
    if (entry.get_type() == type || type == rttr::type::get<rttr::variant>()) return entry;
    // A record read back from the file is held the way its registration creates it.
    const rttr::type held = entry.get_type();
    // An entry held as std::shared_ptr<T> and asked for as T passes this test, and what the
    // wrapper holds is returned in place of the wrapper.
    if (held.is_wrapper() && held.get_wrapped_type().get_raw_type() == type) return entry.extract_wrapped_value();
    // Numbers and enumerations get no conversion: an int32_t entry asked for as int64_t skips
    // AsType and goes straight to the throw.
    if (!type.is_arithmetic() && !type.is_enumeration()) {
        rttr::variant as = Engine::Boxed::AsType(entry, type);
        if (as.is_valid()) return as;
    }
    Engine::Boxed::detail::ThrowInvalidCast(entry, type);
}

// The file keeps the entry until the module is saved again.
void SaveDataSerialization::Delete(const String& module, const String& key) { GetData(module)->Data.Remove(key); }

}  // namespace Veko::Data::Persistent
