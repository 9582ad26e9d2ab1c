#pragma once
// What the file back-ends share: whole-file reads and atomic writes of save files, emptying the
// save folder, and the save worker.
//
// The worker is one thread running jobs in the order they were posted, so two saves of one module
// land in the order asked. A job does only file work; what it hands back (and then onDone) runs on
// the main thread when the completions are drained: at once when the job is already done as Post
// looks, else at the host's post-frame phase or by Drain(). A job that fails calls no onDone; its
// error is raised by the drain, so the host logs it (a drain run inside Post logs it the same way).
#include <functional>
#include <optional>
#include <string>

#include "framework/data/persistent/isave_data.h"

namespace Veko::Data::Persistent::Detail {

// The file's bytes, or none when there is no file; IOException when it cannot be read.
std::optional<std::string> ReadSaveFile(const Engine::String& path);
// Text of a save file: UTF-8 unless a byte-order mark names another encoding (the mark is dropped).
Engine::String DecodeSaveText(const std::string& bytes);
// Creates or replaces the file at once; IOException (the old file kept) when it cannot be written.
void WriteSaveFile(const Engine::String& path, const std::string& bytes);
// Removes the file when it exists; IOException when it cannot.
void DeleteSaveFile(const Engine::String& path);
// Removes every file directly in `folder` (sub-folders stay); IOException on the first failure.
void DeleteFilesIn(const Engine::String& folder);

class SaveWorker {
public:
    // The main-thread step a job hands back (may be empty).
    using Continuation = std::function<void()>;
    using Job = std::function<Continuation()>;

    // Runs `job` on the worker; see above for when onDone runs.
    static void Post(Job job, ISaveData::Callback onDone);
    // Completes work that needs no job: onDone at once, unless earlier work is still pending.
    static void Complete(ISaveData::Callback onDone);
    // Blocks until every posted job has run (their completions may still wait for Drain).
    static void WaitIdle();
    // Main thread: runs the completions queued so far, then raises the first failure among them.
    static void Drain();
};

}  // namespace Veko::Data::Persistent::Detail
