// Fuzz target of the save-file reader of the JSON-file back-end.
#include "fuzz/save_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return FuzzSaveFile<Engine::FormatException>(Veko::Data::Persistent::SaveType::Json, data, size);
}
