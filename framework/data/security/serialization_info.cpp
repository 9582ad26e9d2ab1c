/*
 * Stores named variants in a vector and looks them up by a linear scan, which adding, reading and
 * presence checks all share.
 */
#include "framework/data/security/serialization_info.h"

#include "platform/lang/boxed.h"
#include "platform/lang/convert.h"

namespace Veko::Data::Security {

using Engine::String;

// The pointer leads into entries_, so a later AddValue may reallocate the vector and leave it
// dangling; use it at once.
const rttr::variant* SerializationInfo::Find(const String& name) const {
    for (const auto& [entryName, value] : entries_)
        if (entryName == name) return &value;
    return nullptr;
}

bool SerializationInfo::Contains(const String& name) const { return Find(name) != nullptr; }

void SerializationInfo::AddValue(const String& name, rttr::variant value) {
    if (name.IsNull()) throw Engine::ArgumentNullException("name");
    if (Find(name)) throw SerializationException(String("Cannot add the same member twice to a SerializationInfo object."));
    entries_.emplace_back(name, std::move(value));
}

rttr::variant SerializationInfo::GetValue(const String& name, const rttr::type& type) const {
    if (name.IsNull()) throw Engine::ArgumentNullException("name");
    const rttr::variant* value = Find(name);
    if (!value) throw SerializationException(String("Member '") + name + String("' was not found."));
    // An exact type match bypasses the converter, so a value of a type it cannot handle is still
    // readable as the type it was stored as.
    if (value->get_type() == type) return *value;
    return Engine::Convert::ChangeType(*value, type, Engine::CultureInfo::InvariantCulture());
}

}  // namespace Veko::Data::Security
