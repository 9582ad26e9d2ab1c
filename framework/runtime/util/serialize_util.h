#pragma once
// Binary serialisation of one object to a file (Engine::BinarySerializer's layout).
#include "platform/lang/binary_serializer.h"
#include "platform/lang/string.h"

namespace Veko::Util::SerializeUtil {

namespace Detail {
void WriteFile(const Engine::String& filePath, const rttr::variant& obj);
rttr::variant ReadFile(const Engine::String& filePath);
}  // namespace Detail

// Creates or truncates the file (shared for reading and writing) and writes `obj`. The object is
// serialised before the file is opened, so an object that cannot be written leaves an existing
// file as it was (SerializationException).
template <typename T>
void SerializaBinary(const Engine::String& filePath, const T& obj) {
    Engine::Reflection::RegisterType<T>();
    Detail::WriteFile(filePath, rttr::variant(obj));
}

// The one object in the existing file when it is a T; otherwise T's empty value (null for a
// shared reference, text or optional). FileNotFoundException for a missing file;
// SerializationException for a file that holds no serialised object.
template <typename T>
T DeserializenBinary(const Engine::String& filePath) {
    Engine::Reflection::RegisterType<T>();
    rttr::variant v = Detail::ReadFile(filePath);
    if (Engine::Boxed::IsNull(v)) return T{};
    try {
        return Engine::Reflection::AdapterDetail::Take<T>(v);
    } catch (const Engine::InvalidCastException&) {
        return T{};
    }
}

}  // namespace Veko::Util::SerializeUtil
