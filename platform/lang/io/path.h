#pragma once
// Path text operations for this platform (POSIX: '/' separates, a leading '/' roots a path).
// They work on the text only, except GetFullPath (current directory) and GetTempPath.
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class Path {
public:
    static constexpr char16_t DirectorySeparatorChar = u'/';
    static constexpr char16_t AltDirectorySeparatorChar = u'/';
    static constexpr char16_t VolumeSeparatorChar = u'/';
    static constexpr char16_t PathSeparator = u':';

    // Joins with '/' unless the left part is empty or already ends with one; a rooted later part
    // replaces everything before it. ArgumentNullException for a null part.
    static String Combine(const String& path1, const String& path2);
    static String Combine(const String& path1, const String& path2, const String& path3);
    static String Combine(const std::vector<String>& paths);

    // Null for null.
    static String GetFileName(const String& path);
    static String GetFileNameWithoutExtension(const String& path);
    // From the last '.' of the file name ("" when none, or when the name ends with the '.').
    static String GetExtension(const String& path);
    static bool HasExtension(const String& path);
    // A null extension removes it; one without a leading '.' gets one. Null for a null path.
    static String ChangeExtension(const String& path, const String& extension);
    // The folder part with repeated separators collapsed; null for null, a root or an empty path.
    static String GetDirectoryName(const String& path);
    static bool IsPathRooted(const String& path);
    static String GetPathRoot(const String& path);
    // Absolute and normalised ("." and ".." resolved); ArgumentException for an empty path.
    static String GetFullPath(const String& path);
    // The temporary folder ($TMPDIR or "/tmp") with a trailing separator.
    static String GetTempPath();
    static String GetRandomFileName();
    static std::vector<char16_t> GetInvalidFileNameChars();
    static std::vector<char16_t> GetInvalidPathChars();
};

}  // namespace Engine
