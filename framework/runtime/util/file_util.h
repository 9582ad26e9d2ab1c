#pragma once
// File-kind checks by extension and an empty-folder test.
#include <array>
#include <cstdint>

#include "platform/lang/string.h"

namespace Veko::Util {

enum class FileType : int32_t { Picture = 0, Code = 1, Script = 2, Temp = 3 };

namespace FileUtil {

// Extensions without the dot.
inline constexpr std::array<const char*, 8> FileFormatPicture{"jpg", "jpeg", "bmp", "png", "tga", "psd", "gif", "tiff"};
inline constexpr std::array<const char*, 4> FileFormatCode{"cs", "js", "shader", "cginc"};
inline constexpr std::array<const char*, 1> FileFormatScript{"lua"};
inline constexpr std::array<const char*, 1> FileFormatTemp{"meta"};

// The text after the last '.' (the whole path without one) equals one of the type's extensions,
// case-sensitively; an unknown type has none. A null path is a NullReferenceException.
bool FileFormatCheck(const Engine::String& filePath, FileType type);
// True for a null or empty path, a missing folder, or a folder with no files and no folders.
bool IsDirectoryEmpty(const Engine::String& path);

}  // namespace FileUtil
}  // namespace Veko::Util
