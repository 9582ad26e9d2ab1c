/*
 * Hands out waits for routines to yield and moves work onto a worker thread. The timed waits come
 * from caches that last as long as the program: a duration is turned into a text key, looked up,
 * and a wait is built only when the key is new. For background work, a detached thread runs the
 * action and then queues the completion on MainThread, so the flag that the waiting routine polls
 * is touched on the main thread alone. The caches have no lock, so their callers must stay on one
 * thread.
 */
#include "framework/runtime/async/yield_builder.h"

#include <atomic>
#include <exception>
#include <thread>
#include <unordered_map>

#include "framework/runtime/async/main_thread.h"
#include "platform/lang/log.h"
#include "platform/lang/number_format.h"

namespace Veko::Async::YieldBuilder {

using Engine::String;
using Engine::Wait;

namespace {
// The formatting rounds, and that decides which durations count as equal: 0.499 and 0.501 both
// give the key "0.50".
String KeyOf(float second) { return Engine::NumberFormatter::Format(second, String("F2")); }

struct UserKey {
    String Seconds;
    TimeSource Source;
    bool operator==(const UserKey&) const = default;
};
struct UserKeyHash {
    // Covers both fields that operator== compares, so equal keys hash alike and two time sources
    // with the same duration usually land apart.
    size_t operator()(const UserKey& k) const noexcept { return std::hash<String>{}(k.Seconds) ^ (k.Source.Hash() * 31); }
};

// Node-based maps: the references handed out stay valid as entries are added.
std::unordered_map<String, Wait>& ScaledSecondsCache() {
    static std::unordered_map<String, Wait> cache;
    return cache;
}
std::unordered_map<String, Wait>& RealSecondsCache() {
    static std::unordered_map<String, Wait> cache;
    return cache;
}
std::unordered_map<UserKey, std::shared_ptr<Async::WaitForUserSeconds>, UserKeyHash>& UserSecondsCache() {
    static std::unordered_map<UserKey, std::shared_ptr<Async::WaitForUserSeconds>, UserKeyHash> cache;
    return cache;
}

// Calls make only when the key is missing. Nothing here erases entries, so each distinct key keeps
// its wait until the program ends.
const Wait& Cached(std::unordered_map<String, Wait>& cache, float second, Wait (*make)(float)) {
    String key = KeyOf(second);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make(second)).first;
    return it->second;
}
}  // namespace

const Wait& WaitForFrameEnd() {
    static const Wait cache = Wait::EndOfFrame();
    return cache;
}
const Wait& WaitForPhysicsStep() {
    static const Wait cache = Wait::FixedUpdate();
    return cache;
}
const Wait& WaitForScaledSeconds(float second) { return Cached(ScaledSecondsCache(), second, &Wait::Seconds); }
const Wait& WaitForRealSeconds(float second) { return Cached(RealSecondsCache(), second, &Wait::SecondsRealtime); }

const std::shared_ptr<Async::WaitForUserSeconds>& WaitForUserSeconds(float second, const TimeSource& deltaTimeGetter) {
    // Checked ahead of the lookup, so an empty getter never becomes part of a cache key.
    if (!deltaTimeGetter) throw Engine::ArgumentNullException(String("deltaTimeGetter"));
    auto& cache = UserSecondsCache();
    UserKey key{KeyOf(second), deltaTimeGetter};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_shared<Async::WaitForUserSeconds>(second, deltaTimeGetter)).first;
    return it->second;
}

Wait WaitUntilTrue(std::function<bool()> predicate) { return Wait::Until(std::move(predicate)); }
Wait WaitWhileTrue(std::function<bool()> predicate) { return Wait::While(std::move(predicate)); }

void AsyncTaskInternal(std::function<void()> action, std::function<void()> onDone) {
    MainThread::Ins();  // the drain that brings the completion back must exist
    // The thread owns both callables, since the caller returns at once and nothing joins the
    // thread. The lambda is mutable so that onDone can be moved out of it at the end.
    std::thread([action = std::move(action), onDone = std::move(onDone)]() mutable {
        // An exception that leaves a thread function ends the program through std::terminate. Both
        // handlers therefore stop it here, and control still reaches onDone.
        try {
            if (action) action();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        } catch (...) {
            Engine::Log::Error(String("An async task failed with an unknown exception."));
        }
        if (onDone) MainThread::ExecuteUpdate(std::move(onDone));
    }).detach();
}

namespace {
// The flag is held by shared_ptr because the routine may be dropped while the worker is still
// running; the late completion then writes to a flag that it still owns.
Engine::Routine AsyncTaskRoutine(std::function<void()> action) {
    auto complete = std::make_shared<bool>(false);  // written and read on the main thread
    AsyncTaskInternal(std::move(action), [complete] { *complete = true; });
    // noted follows the flag one resume late. If the action completes before the first resume
    // after this start, that resume sets noted and yields again, and the second one leaves the
    // loop.
    bool noted = *complete;
    co_yield nullptr;
    while (!noted) {
        noted = *complete;
        co_yield nullptr;
    }
}
}  // namespace

Engine::Routine AsyncTask(std::function<void()> action) { return AsyncTaskRoutine(std::move(action)); }

}  // namespace Veko::Async::YieldBuilder
