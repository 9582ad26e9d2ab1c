#pragma once
// Folder operations by path, with the same fault kinds as File. Listings are sorted by ordinal
// name order so results do not depend on the file system's order.
#include <memory>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class DirectoryInfo;

enum class SearchOption : int32_t { TopDirectoryOnly = 0, AllDirectories = 1 };

class Directory {
public:
    static bool Exists(const String& path);
    // Creates the folder and any missing parents; an existing folder is no error, an existing
    // file in the way is IOException.
    static std::shared_ptr<DirectoryInfo> CreateDirectory(const String& path);
    // IOException for a folder that is not empty unless `recursive`; DirectoryNotFoundException
    // when there is none.
    static void Delete(const String& path, bool recursive = false);
    // Paths of the files (folders) in `path` whose names match `searchPattern` ('*' any run,
    // '?' one character; "*.*" matches every name), each written as Path::Combine(path, name...).
    static std::vector<String> GetFiles(const String& path, const String& searchPattern = "*",
                                        SearchOption searchOption = SearchOption::TopDirectoryOnly);
    static std::vector<String> GetDirectories(const String& path, const String& searchPattern = "*",
                                              SearchOption searchOption = SearchOption::TopDirectoryOnly);
    static std::vector<String> GetFileSystemEntries(const String& path, const String& searchPattern = "*",
                                                    SearchOption searchOption = SearchOption::TopDirectoryOnly);
    // IOException when the target exists.
    static void Move(const String& sourceDirName, const String& destDirName);
    static String GetCurrentDirectory();
    // Null for a root.
    static std::shared_ptr<DirectoryInfo> GetParent(const String& path);

    // Name matching of the listings; exposed for DirectoryInfo.
    static bool MatchesPattern(std::u16string_view name, std::u16string_view pattern);
};

}  // namespace Engine
