#include "platform/lang/log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

struct Hub {
    std::mutex deliveryMutex;  // held while one entry goes out, so entries never interleave
    std::mutex subscribersMutex;
    std::map<int64_t, std::shared_ptr<Log::Handler>> subscribers;  // token order = subscription order
    int64_t nextToken = 1;
    std::atomic<int> silencers{0};
};

Hub& TheHub() {
    static Hub hub;
    return hub;
}

// Entries logged by a handler while its thread is delivering wait here for their turn.
thread_local bool tDelivering = false;
thread_local std::deque<LogEntry> tPending;

const char* KindName(LogType type) noexcept {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Info";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

// One line per entry: line breaks inside the texts are written as \n.
void AppendEscaped(std::string& line, const String& text) {
    for (char c : text.ToUtf8()) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
}

void WriteStderr(const LogEntry& e) {
    std::string line = "[";
    line += KindName(e.Type);
    line += "] ";
    AppendEscaped(line, e.Message);
    if (!String::IsNullOrEmpty(e.StackTrace)) {
        line += " | ";
        AppendEscaped(line, e.StackTrace);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Deliver(Hub& hub, const LogEntry& e) {
    if (hub.silencers.load() == 0) WriteStderr(e);
    std::vector<std::shared_ptr<Log::Handler>> snapshot;
    {
        std::scoped_lock lock(hub.subscribersMutex);
        snapshot.reserve(hub.subscribers.size());
        for (auto& [token, handler] : hub.subscribers) snapshot.push_back(handler);
    }
    for (const auto& handler : snapshot) {
        try {
            (*handler)(e.Message, e.StackTrace, e.Type);
        } catch (const std::exception& ex) {
            std::string line = "[Error] A log handler threw: ";
            line += ex.what();
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stderr);
        } catch (...) {
            std::fputs("[Error] A log handler threw a non-standard exception.\n", stderr);
        }
    }
}

}  // namespace

void Log::Write(LogType type, const String& message, const String& stackTrace) {
    LogEntry entry{type, message.IsNull() ? String("Null") : message, stackTrace.IsNull() ? String("") : stackTrace};
    if (tDelivering) {
        tPending.push_back(std::move(entry));
        return;
    }
    Hub& hub = TheHub();
    std::scoped_lock lock(hub.deliveryMutex);
    tDelivering = true;
    tPending.push_back(std::move(entry));
    while (!tPending.empty()) {
        LogEntry next = std::move(tPending.front());
        tPending.pop_front();
        Deliver(hub, next);
    }
    tDelivering = false;
}

void Log::Info(const String& message) { Write(LogType::Log, message); }
void Log::Warning(const String& message) { Write(LogType::Warning, message); }
void Log::Error(const String& message) { Write(LogType::Error, message); }
void Log::Assert(const String& message) { Write(LogType::Assert, message); }

void Log::Exception(const std::exception& exception) {
    if (const auto* managed = dynamic_cast<const Engine::Exception*>(&exception))
        Write(LogType::Exception, String(managed->TypeName()) + String(": ") + managed->Message());
    else
        Write(LogType::Exception, String(exception.what()));
}

int64_t Log::Subscribe(Handler handler) {
    if (!handler) throw ArgumentNullException("handler");
    Hub& hub = TheHub();
    std::scoped_lock lock(hub.subscribersMutex);
    const int64_t token = hub.nextToken++;
    hub.subscribers.emplace(token, std::make_shared<Handler>(std::move(handler)));
    return token;
}

bool Log::Unsubscribe(int64_t token) {
    Hub& hub = TheHub();
    std::scoped_lock lock(hub.subscribersMutex);
    return hub.subscribers.erase(token) != 0;
}

// ---- Capture ----

struct Log::Capture::Store {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

Log::Capture::Capture(bool silence) : silence_(silence), store_(std::make_shared<Store>()) {
    if (silence_) ++TheHub().silencers;
    std::weak_ptr<Store> weak = store_;
    token_ = Subscribe([weak](const String& condition, const String& stackTrace, LogType type) {
        if (auto store = weak.lock()) {
            std::scoped_lock lock(store->mutex);
            store->entries.push_back(LogEntry{type, condition, stackTrace});
        }
    });
}

Log::Capture::~Capture() {
    Unsubscribe(token_);
    if (silence_) --TheHub().silencers;
}

std::vector<LogEntry> Log::Capture::Entries() const {
    std::scoped_lock lock(store_->mutex);
    return store_->entries;
}

std::vector<String> Log::Capture::Messages(LogType type) const {
    std::scoped_lock lock(store_->mutex);
    std::vector<String> out;
    for (const LogEntry& e : store_->entries)
        if (e.Type == type) out.push_back(e.Message);
    return out;
}

bool Log::Capture::Contains(LogType type, const String& message) const {
    std::scoped_lock lock(store_->mutex);
    for (const LogEntry& e : store_->entries)
        if (e.Type == type && e.Message == message) return true;
    return false;
}

void Log::Capture::Clear() {
    std::scoped_lock lock(store_->mutex);
    store_->entries.clear();
}

}  // namespace Engine
