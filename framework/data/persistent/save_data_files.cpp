/*
 * Reads, writes and deletes save files, and runs queued file jobs in order on a single background
 * thread. A job posted through SaveWorker runs on that thread and leaves a Completion. Drain,
 * called by the host after a frame or by Post itself, then runs the continuation and the onDone
 * callback on the calling thread. One mutex guards the queue, the finished list and the counters,
 * and it is not held while jobs or callbacks run.
 */
#include "framework/data/persistent/save_data_files.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/atomic_file.h"
#include "platform/engine/host.h"
#include "platform/lang/encoding.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::Data::Persistent::Detail {
namespace {

using Engine::String;
namespace fs = std::filesystem;

fs::path ToPath(const String& path) { return fs::path(path.ToUtf8()); }

[[noreturn]] void ThrowIo(const String& what, const String& path, const std::string& reason) {
    throw Engine::IOException(String("SaveData - cannot ") + what + String(" '") + path + String("': ") +
                              String(reason));
}

// What a finished job leaves for Drain. When Failure is set, Then is still null, because the job
// threw before returning it.
struct Completion {
    SaveWorker::Continuation Then;
    ISaveData::Callback OnDone;
    std::exception_ptr Failure;
};

class Worker {
public:
    // Jobs still queued are run before the thread ends, so pending writes reach the disk, but
    // their completions are no longer drained here.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    // Returns the job's number; it is done once Finished() reaches it.
    uint64_t Post(SaveWorker::Job job, ISaveData::Callback onDone) {
        // The static makes the first Post register the drain hook, and later ones reuse it.
        static const int32_t hook = Engine::Host::AddHook(Engine::HostPhase::PostFrame, [] { SaveWorker::Drain(); });
        (void)hook;
        uint64_t ticket;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({std::move(job), std::move(onDone)});
            // Jobs run one at a time in posting order, so a count is enough to track them: the
            // third job gets ticket 3 and is done once finished_ is 3.
            ticket = ++posted_;
            // Started under the lock, so two posts cannot both create it. Run waits for the mutex
            // until this block ends.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
        return ticket;
    }

    uint64_t Finished() {
        std::lock_guard lock(mutex_);
        return finished_;
    }

    // No job waiting or running and no completion left to drain.
    bool Settled() {
        std::lock_guard lock(mutex_);
        return jobs_.empty() && !busy_ && done_.empty();
    }

    // Waits for the jobs only. Their continuations and callbacks may still be waiting for Drain.
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    std::vector<Completion> TakeCompletions() {
        std::lock_guard lock(mutex_);
        std::vector<Completion> out;
        // Swapping the list out lets callbacks run without the lock, so they can post more work
        // without deadlock.
        out.swap(done_);
        return out;
    }

private:
    struct Entry {
        SaveWorker::Job Work;
        ISaveData::Callback OnDone;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            // A stop request alone does not end the loop; it keeps going until the queue is empty.
            if (jobs_.empty()) return;  // stopping with nothing left
            Entry entry = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            // Released during the work, so posting does not wait for file access.
            lock.unlock();
            Completion c{nullptr, std::move(entry.OnDone), nullptr};
            try {
                c.Then = entry.Work();
            } catch (...) {
                c.Failure = std::current_exception();
            }
            lock.lock();
            // Storing the completion, counting it and clearing busy_ happen under one lock, so
            // Settled cannot see the worker idle with the completion missing.
            done_.push_back(std::move(c));
            ++finished_;
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Entry> jobs_;
    std::vector<Completion> done_;
    bool busy_ = false;
    bool stop_ = false;
    uint64_t posted_ = 0;
    uint64_t finished_ = 0;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    } catch (...) {
        Engine::Log::Error(String("SaveData - a save task failed."));
    }
}

}  // namespace

std::optional<std::string> ReadSaveFile(const String& path) {
    std::error_code ec;
    if (!fs::exists(ToPath(path), ec)) {
        // A failed check is an error, not a missing file; otherwise an unreadable save would look
        // like a new one.
        if (ec) ThrowIo(String("read"), path, ec.message());
        return std::nullopt;
    }
    std::string bytes;
    std::string error;
    if (!Engine::Detail::ReadWholeFile(ToPath(path), bytes, error)) ThrowIo(String("read"), path, error);
    return bytes;
}

String DecodeSaveText(const std::string& bytes) {
    const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    int32_t preamble = 0;
    Engine::EncodingPtr encoding = Engine::Encoding::DetectFromPreamble(span, preamble);
    if (!encoding) encoding = Engine::Encoding::Default();
    // The preamble bytes are skipped, so they do not end up in the text.
    return encoding->GetString(span.subspan(static_cast<std::size_t>(preamble)));
}

void WriteSaveFile(const String& path, const std::string& bytes) {
    std::string error;
    if (!Engine::Detail::WriteFileAtomically(ToPath(path), bytes, error)) ThrowIo(String("write"), path, error);
}

void DeleteSaveFile(const String& path) {
    std::error_code ec;
    // Removing a file that is not there sets no error, so deleting twice is fine.
    fs::remove(ToPath(path), ec);
    if (ec) ThrowIo(String("delete"), path, ec.message());
}

void DeleteFilesIn(const String& folder) {
    std::error_code ec;
    const fs::path dir = ToPath(folder);
    if (!fs::exists(dir, ec)) return;
    // Paths are gathered before anything is deleted, since changing a folder while iterating
    // leaves it unspecified what the iterator sees. Subfolders are left alone.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) files.push_back(it->path());
    }
    if (ec) ThrowIo(String("list"), folder, ec.message());
    for (const fs::path& file : files) {
        fs::remove(file, ec);
        if (ec) ThrowIo(String("delete"), String(file.string()), ec.message());
    }
}

void SaveWorker::Post(Job job, ISaveData::Callback onDone) {
    const uint64_t ticket = TheWorker().Post(std::move(job), std::move(onDone));
    // Work already done when the call looks completes before the call returns. A failure is
    // logged as the host logs one raised by its drain, so the caller sees the same either way.
    if (TheWorker().Finished() < ticket) return;
    try {
        // Runs all completions waiting, including those of earlier jobs, so callbacks can fire
        // inside this call.
        Drain();
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

void SaveWorker::Complete(ISaveData::Callback onDone) {
    if (!TheWorker().Settled()) {  // behind earlier work, in order
        Post([]() -> Continuation { return nullptr; }, std::move(onDone));
        return;
    }
    if (onDone) onDone();
}

void SaveWorker::WaitIdle() { TheWorker().WaitIdle(); }

void SaveWorker::Drain() {
    // A failed job calls no onDone; the first failure is raised once the rest have completed
    // (the host logs what reaches its hook), later ones are logged.
    std::exception_ptr first;
    auto fail = [&first](std::exception_ptr failure) {
        if (!first) first = std::move(failure);
        else LogFailure(failure);
    };
    // The completions are taken as a batch; work posted by a callback lands in a new list and does
    // not disturb this loop.
    for (Completion& c : TheWorker().TakeCompletions()) {
        if (c.Failure) {
            fail(c.Failure);
            continue;
        }
        try {
            // Runs before OnDone, so a callback after an asynchronous load finds the module
            // already stored. If it throws, OnDone is skipped.
            if (c.Then) c.Then();
        } catch (...) {
            fail(std::current_exception());
            continue;
        }
        if (!c.OnDone) continue;
        try {
            c.OnDone();
        } catch (...) {
            fail(std::current_exception());
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Veko::Data::Persistent::Detail
