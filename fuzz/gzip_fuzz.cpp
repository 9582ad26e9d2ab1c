// Fuzz target of the GZip reader: any bytes decompress or fail with InvalidDataException, within
// a small output limit so a bomb ends quickly.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Engine;
    auto source = std::make_shared<MemoryStream>(std::vector<uint8_t>(data, data + size), false);
    GZipStream gzip(source, CompressionMode::Decompress);
    gzip.MaxDecompressedSize(1 << 20);
    std::vector<uint8_t> buffer(size > 0 && (data[0] & 1) ? 1 : 4096);  // odd sizes read byte by byte
    try {
        while (gzip.Read(std::span<uint8_t>(buffer)) > 0) {
        }
    } catch (const InvalidDataException&) {
    }
    return 0;
}
