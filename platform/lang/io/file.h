#pragma once
// Whole-file operations by path. Text read from files is UTF-8 unless a byte-order mark names
// another Unicode encoding; text written is UTF-8 without a mark unless an encoding is given.
// Faults come as FileNotFoundException, DirectoryNotFoundException, UnauthorizedAccessException
// or IOException; a null path is ArgumentNullException and an empty one ArgumentException.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/lang/encoding.h"
#include "platform/lang/io/file_stream.h"
#include "platform/lang/string.h"

namespace Engine {

class StreamReader;
class StreamWriter;

enum class FileAttributes : int32_t {
    None = 0,
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
    Normal = 128,
};

constexpr FileAttributes operator|(FileAttributes a, FileAttributes b) {
    return static_cast<FileAttributes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr FileAttributes operator&(FileAttributes a, FileAttributes b) {
    return static_cast<FileAttributes>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(FileAttributes value, FileAttributes flag) { return (value & flag) == flag; }

class File {
public:
    // True for an existing file (not a folder); false for null, empty or unreadable paths.
    static bool Exists(const String& path);

    static std::vector<uint8_t> ReadAllBytes(const String& path);
    static void WriteAllBytes(const String& path, std::span<const uint8_t> bytes);
    static String ReadAllText(const String& path);
    static String ReadAllText(const String& path, EncodingPtr encoding);
    // A null text makes an empty file.
    static void WriteAllText(const String& path, const String& contents);
    static void WriteAllText(const String& path, const String& contents, EncodingPtr encoding);
    static void AppendAllText(const String& path, const String& contents);
    static void AppendAllText(const String& path, const String& contents, EncodingPtr encoding);
    // Lines split at "\r", "\n" or "\r\n".
    static std::vector<String> ReadAllLines(const String& path);
    static std::vector<String> ReadAllLines(const String& path, EncodingPtr encoding);
    // Each line followed by "\n".
    static void WriteAllLines(const String& path, const std::vector<String>& contents);
    static void WriteAllLines(const String& path, const std::vector<String>& contents, EncodingPtr encoding);
    static void AppendAllLines(const String& path, const std::vector<String>& contents);

    // A missing file is no error; a missing folder is DirectoryNotFoundException.
    static void Delete(const String& path);
    // IOException when the target exists and overwrite is off.
    static void Copy(const String& sourceFileName, const String& destFileName, bool overwrite = false);
    // Renames in one step where the file system allows; IOException when the target exists and
    // overwrite is off. With overwrite the target is replaced atomically.
    static void Move(const String& sourceFileName, const String& destFileName, bool overwrite = false);

    static FileStreamPtr Open(const String& path, FileMode mode);
    static FileStreamPtr Open(const String& path, FileMode mode, FileAccess access);
    static FileStreamPtr Open(const String& path, FileMode mode, FileAccess access, FileShare share);
    static FileStreamPtr OpenRead(const String& path);
    static FileStreamPtr OpenWrite(const String& path);
    static FileStreamPtr Create(const String& path);
    static std::shared_ptr<StreamReader> OpenText(const String& path);
    static std::shared_ptr<StreamWriter> CreateText(const String& path);
    static std::shared_ptr<StreamWriter> AppendText(const String& path);

    // On this platform: Directory for folders, Hidden for names starting with '.', ReadOnly
    // without write permission, Normal otherwise. FileNotFoundException when nothing is there.
    static FileAttributes GetAttributes(const String& path);
};

}  // namespace Engine
