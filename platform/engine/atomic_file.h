#pragma once
// Crash-safe file replacement shared by the engine's stores: the new content goes to a temp file in
// the same folder, is flushed to disk, renamed over the old file, and the folder entry is synced,
// so a reader finds either the whole old file or the whole new one, never a torn mix.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Detail {

// Creates the parent folder when missing. On failure returns false with a reason in `error`, and
// the old file is left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// Whole-file read; false with a reason when the file cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

}  // namespace Engine::Detail
