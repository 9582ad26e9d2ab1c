// Fuzz target of the save-file reader of the binary back-end.
#include "fuzz/save_fuzz.h"
#include "platform/lang/binary_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return FuzzSaveFile<Engine::SerializationException>(Veko::Data::Persistent::SaveType::Serialization, data, size);
}
