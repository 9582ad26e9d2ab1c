#pragma once
// GZip (RFC 1952) compression of byte arrays, files and the files directly inside a folder.
// Platform errors (missing files, data that is not GZip, files in use) reach the caller; the file
// forms close their streams first. A null file or folder is a NullReferenceException.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/lang/io/directory_info.h"
#include "platform/lang/io/file_info.h"

namespace Veko::Util::CompressUtil {

std::vector<uint8_t> Compress(std::span<const uint8_t> inputBytes);
std::vector<uint8_t> Decompress(std::span<const uint8_t> inputBytes);
// Writes "<full path>.gz"; does nothing for a ".gz" file (case-sensitive) or a hidden one.
void Compress(const std::shared_ptr<Engine::FileInfo>& fileToCompress);
// Writes the full path without its last extension. A file without an extension would be its
// own output: IOException, and the file is left as it was.
void Decompress(const std::shared_ptr<Engine::FileInfo>& fileToDecompress);
// The file forms over every file directly inside the folder at the time of the call.
void Compress(const std::shared_ptr<Engine::DirectoryInfo>& dir);
void Decompress(const std::shared_ptr<Engine::DirectoryInfo>& dir);

}  // namespace Veko::Util::CompressUtil
