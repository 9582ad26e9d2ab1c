#pragma once
// Turns an errno value from a file operation into the runtime's exception kind for that fault.
#include "platform/lang/string.h"

namespace Engine::Detail {

// ENOENT on a path whose folder exists is a missing file, else a missing folder; `isDirectory`
// reports a missing directory as such.
[[noreturn]] void ThrowIoError(int error, const String& path, bool isDirectory = false);

// Null path → ArgumentNullException(paramName); empty or holding NUL → ArgumentException.
void CheckPath(const String& path, const char* paramName = "path");

// The path without separators at its end; a root stays "/".
String TrimEndingSeparator(const String& path);

// The path as UTF-8 for the system calls.
std::string NativePath(const String& path);

}  // namespace Engine::Detail
