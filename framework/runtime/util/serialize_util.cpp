/*
 * Moves one boxed object between memory and a file, leaving the type check on reading to the
 * caller.
 */
#include "framework/runtime/util/serialize_util.h"

#include "platform/lang/io/file_stream.h"

namespace Veko::Util::SerializeUtil::Detail {

void WriteFile(const Engine::String& filePath, const rttr::variant& obj) {
    const std::vector<uint8_t> bytes = Engine::BinarySerializer::Serialize(obj);
    Engine::FileStream file(filePath, Engine::FileMode::Create, Engine::FileAccess::ReadWrite,
                            Engine::FileShare::ReadWrite);
    // The file is already truncated here, so a write that fails cannot bring the old content back.
    file.Write(std::span<const uint8_t>(bytes));
    file.Close();
}

rttr::variant ReadFile(const Engine::String& filePath) {
    Engine::FileStream file(filePath, Engine::FileMode::Open, Engine::FileAccess::Read, Engine::FileShare::Read);
    // The result is boxed whatever its type; DeserializenBinary unpacks it as T.
    rttr::variant v = Engine::BinarySerializer::Deserialize(file);
    file.Close();
    return v;
}

}  // namespace Veko::Util::SerializeUtil::Detail
