#pragma once
// Named entries that a value writes when it is serialised and reads back when it is rebuilt.
// Entries keep the order in which they were added.
#include <rttr/variant.h>

#include <utility>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

namespace Veko::Data::Security {

using Engine::SerializationException;

class SerializationInfo {
public:
    // A name already present is a SerializationException: an entry is never silently replaced.
    void AddValue(const Engine::String& name, rttr::variant value);
    // The entry as the given type, converted with the invariant culture when it was stored as
    // another convertible type. A missing entry is a SerializationException.
    rttr::variant GetValue(const Engine::String& name, const rttr::type& type) const;
    template <typename T>
    T GetValue(const Engine::String& name) const {
        return GetValue(name, rttr::type::get<T>()).template get_value<T>();
    }
    bool Contains(const Engine::String& name) const;
    int32_t MemberCount() const noexcept { return static_cast<int32_t>(entries_.size()); }
    const std::vector<std::pair<Engine::String, rttr::variant>>& Entries() const noexcept { return entries_; }

private:
    const rttr::variant* Find(const Engine::String& name) const;
    std::vector<std::pair<Engine::String, rttr::variant>> entries_;
};

}  // namespace Veko::Data::Security
