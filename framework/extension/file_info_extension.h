#pragma once
// Extension operations on file descriptions: renaming, changing extensions, deleting.
#include <memory>
#include <vector>

#include "platform/lang/io/file_info.h"
#include "platform/lang/string.h"

namespace Veko::Extension::FileInfoExtension {

using FileInfoPtr = std::shared_ptr<Engine::FileInfo>;

// Moves the file to `newName` inside its own directory and points the description there.
// A path without a directory part is a NullReferenceException "directoryName".
const FileInfoPtr& Rename(const FileInfoPtr& fileInfo, const Engine::String& newName);
// `newName` followed by the file's current extension.
const FileInfoPtr& RenameFileWithoutExtension(const FileInfoPtr& fileInfo, const Engine::String& newName);
// The name without extension followed by `newExtension` (a dot put in front unless it has one).
const FileInfoPtr& ChangeExtension(const FileInfoPtr& fileInfo, const Engine::String& newExtension);
const std::vector<FileInfoPtr>& ChangeExtensions(const std::vector<FileInfoPtr>& fileInfos,
                                                 const Engine::String& newExtension);
// Deletes every file in order; a missing file is no error.
const std::vector<FileInfoPtr>& Delete(const std::vector<FileInfoPtr>& fileInfos);

}  // namespace Veko::Extension::FileInfoExtension
