#pragma once
// Minimal socket over a POSIX descriptor: readiness polling, pending byte count, send and
// receive. The object owns the descriptor and closes it on Close or destruction.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "platform/lang/exceptions.h"

namespace Engine {

enum class SelectMode : int32_t { SelectRead = 0, SelectWrite = 1, SelectError = 2 };
enum class SocketShutdown : int32_t { Receive = 0, Send = 1, Both = 2 };

class SocketException : public SystemException {
public:
    explicit SocketException(int nativeErrorCode);
    // The system's error number.
    int32_t NativeErrorCode() const noexcept { return nativeErrorCode_; }
    const char* TypeName() const noexcept override { return "SocketException"; }

private:
    int32_t nativeErrorCode_;
};

class Socket {
public:
    // Takes ownership of a socket descriptor; ArgumentException when it is not a socket.
    explicit Socket(int fileDescriptor);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    // Two connected local stream sockets.
    static std::pair<std::shared_ptr<Socket>, std::shared_ptr<Socket>> CreatePair();

    // Waits up to `microSeconds` (negative: without limit) for the state `mode` asks about.
    // SelectRead: data waiting, or the connection closed or reset (a read would not block);
    // SelectWrite: a send would not block; SelectError: an error or out-of-band data.
    bool Poll(int32_t microSeconds, SelectMode mode) const;
    // Bytes received and not yet read.
    int32_t Available() const;
    // Whether the socket was connected as of its last operation.
    bool Connected() const { return fd_ >= 0 && connected_; }

    int32_t Send(std::span<const uint8_t> buffer);
    // 0 when the peer has closed the connection.
    int32_t Receive(std::span<uint8_t> buffer);
    void Shutdown(SocketShutdown how);

    int Handle() const { return fd_; }
    void Close() { Dispose(); }
    void Dispose();

private:
    void ThrowIfDisposed() const;
    [[noreturn]] void Fail(int error);

    int fd_ = -1;
    bool connected_ = false;
};

using SocketPtr = std::shared_ptr<Socket>;

}  // namespace Engine
