#pragma once
// Deep copies through binary serialisation (Engine::BinarySerializer): the copy shares nothing
// with the original. Only what the serialiser writes is copied (classes marked serialisable,
// members not marked NonSerializedAttribute).
#include "platform/lang/binary_serializer.h"
#include "platform/lang/io/memory_stream.h"

namespace Veko::Util::ObjectUtil {

// Null stays null. SerializationException for what cannot be serialised; InvalidCastException
// when what comes back is not a T. The buffer is closed in every case.
template <typename T>
T DeepCopy(const T& target) {
    Engine::Reflection::RegisterType<T>();
    Engine::MemoryStream buffer;
    try {
        Engine::BinarySerializer::Serialize(buffer, rttr::variant(target));
        buffer.Position(0);
        rttr::variant copy = Engine::BinarySerializer::Deserialize(buffer);
        buffer.Close();
        if (Engine::Boxed::IsNull(copy)) return T{};
        return Engine::Reflection::AdapterDetail::Take<T>(copy);
    } catch (...) {
        buffer.Close();
        throw;
    }
}

}  // namespace Veko::Util::ObjectUtil
