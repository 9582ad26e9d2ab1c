#pragma once
// The engine log: info, warning, error, assert and exception entries go to stderr (UTF-8, one
// line each, prefixed by the kind) and to every subscriber. Entries may come from any thread;
// they are delivered one at a time, in the order they were written, on the writing thread.
// A handler must not wait for another thread that logs (that thread waits for the handler).
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

// The engine's entry kinds, in its numbering.
enum class LogType {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

struct LogEntry {
    LogType Type = LogType::Log;
    String Message;
    String StackTrace;  // empty when unknown

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

class Log {
public:
    Log() = delete;

    using Handler = std::function<void(const String& condition, const String& stackTrace, LogType type)>;

    static void Info(const String& message);
    static void Warning(const String& message);
    static void Error(const String& message);
    static void Assert(const String& message);
    // "<Kind>: <message>" for the engine's exceptions, the what() text for others.
    static void Exception(const std::exception& exception);
    static void Write(LogType type, const String& message, const String& stackTrace = String(""));

    // The message-received event. A handler may log in turn (its entry is delivered after the
    // current one finishes) and may subscribe or unsubscribe; changes apply from the next entry.
    // A handler that throws does not stop the others; its failure is written to stderr.
    static int64_t Subscribe(Handler handler);
    // False for an unknown or already removed token.
    static bool Unsubscribe(int64_t token);

    // Collects every entry written while it lives (from any thread). With `silence`, stderr
    // output is held back as long as at least one silencing capture lives.
    class Capture {
    public:
        explicit Capture(bool silence = true);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<LogEntry> Entries() const;
        // Messages of the given kind, in order.
        std::vector<String> Messages(LogType type) const;
        bool Contains(LogType type, const String& message) const;
        void Clear();

    private:
        int64_t token_;
        bool silence_;
        struct Store;
        std::shared_ptr<Store> store_;
    };
};

}  // namespace Engine
