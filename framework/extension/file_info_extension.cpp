/*
 * Renames and deletes files through shared descriptions. The functions that alter an extension
 * build a new name and hand it to Rename, which does the move, while the list forms work through
 * their elements in order. An exception ends such a walk with the earlier files already changed.
 * What comes back is a reference to the caller's own argument, which must outlive its use.
 */
#include "framework/extension/file_info_extension.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/io/path.h"

namespace Veko::Extension::FileInfoExtension {

namespace {
Engine::FileInfo& Target(const FileInfoPtr& fileInfo) {
    if (!fileInfo) throw Engine::NullReferenceException();
    return *fileInfo;
}
}  // namespace

const FileInfoPtr& Rename(const FileInfoPtr& fileInfo, const Engine::String& newName) {
    const Engine::String directory = Target(fileInfo).DirectoryName();
    if (Engine::String::IsNullOrEmpty(directory)) throw Engine::NullReferenceException(Engine::String("directoryName"));
    fileInfo->MoveTo(Engine::Path::Combine(directory, newName));
    return fileInfo;
}

const FileInfoPtr& RenameFileWithoutExtension(const FileInfoPtr& fileInfo, const Engine::String& newName) {
    // No dot is added here, so Extension() has to supply it.
    return Rename(fileInfo, newName + Target(fileInfo).Extension());
}

const FileInfoPtr& ChangeExtension(const FileInfoPtr& fileInfo, const Engine::String& newExtension) {
    const Engine::String stem = Engine::Path::GetFileNameWithoutExtension(Target(fileInfo).Name());
    // Emptiness is tested before the first character is read. "txt" and ".txt" both turn "a.png"
    // into "a.txt"; an empty extension leaves "a.".
    const bool dotted = !Engine::String::IsNullOrEmpty(newExtension) && newExtension[0] == u'.';
    return Rename(fileInfo, stem + (dotted ? newExtension : Engine::String(".") + newExtension));
}

const std::vector<FileInfoPtr>& ChangeExtensions(const std::vector<FileInfoPtr>& fileInfos,
                                                 const Engine::String& newExtension) {
    for (const auto& f : fileInfos) ChangeExtension(f, newExtension);
    return fileInfos;
}

const std::vector<FileInfoPtr>& Delete(const std::vector<FileInfoPtr>& fileInfos) {
    for (const auto& f : fileInfos) Target(f).Delete();
    return fileInfos;
}

}  // namespace Veko::Extension::FileInfoExtension
