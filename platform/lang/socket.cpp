/*
 * Wraps a POSIX socket descriptor so that one object owns it and failed system calls become
 * exceptions. The operations that use the descriptor first check that it is still held, and
 * Dispose gives it up by setting fd_ to -1. Send, Receive and Shutdown report failures through
 * Fail, which also updates connected_, while Poll and Available throw without touching it.
 */
#include "platform/lang/socket.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

SocketException::SocketException(int nativeErrorCode)
    : SystemException(String(std::strerror(nativeErrorCode))), nativeErrorCode_(nativeErrorCode) {}

// Ownership passes only when construction succeeds: a throwing constructor runs no destructor, so
// the caller still has to close the descriptor.
Socket::Socket(int fileDescriptor) : fd_(fileDescriptor) {
    struct stat st {};
    if (fileDescriptor < 0 || ::fstat(fileDescriptor, &st) != 0 || !S_ISSOCK(st.st_mode))
        throw ArgumentException("The descriptor is not a socket.", "fileDescriptor");
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    connected_ = ::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &len) == 0;
}

Socket::~Socket() { Dispose(); }

std::pair<std::shared_ptr<Socket>, std::shared_ptr<Socket>> Socket::CreatePair() {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) throw SocketException(errno);
    try {
        auto first = std::make_shared<Socket>(fds[0]);
        // From here first owns the descriptor, and -1 keeps the handler from closing it twice.
        fds[0] = -1;
        auto second = std::make_shared<Socket>(fds[1]);
        return {std::move(first), std::move(second)};
    } catch (...) {
        if (fds[0] >= 0) ::close(fds[0]);
        ::close(fds[1]);
        throw;
    }
}

void Socket::ThrowIfDisposed() const {
    if (fd_ < 0) throw ObjectDisposedException("Socket", "Cannot access a disposed object.");
}

void Socket::Fail(int error) {
    // These errors mean the link is gone; another one, such as EAGAIN, leaves Connected as it was.
    if (error == ECONNRESET || error == EPIPE || error == ENOTCONN || error == ETIMEDOUT) connected_ = false;
    throw SocketException(error);
}

bool Socket::Poll(int32_t microSeconds, SelectMode mode) const {
    ThrowIfDisposed();
    pollfd p{};
    p.fd = fd_;
    short ready;
    switch (mode) {
        case SelectMode::SelectRead:
            p.events = POLLIN;
            // poll reports POLLHUP and POLLERR without being asked, so they appear here but not in
            // events.
            ready = POLLIN | POLLHUP | POLLERR;
            break;
        case SelectMode::SelectWrite:
            p.events = POLLOUT;
            ready = POLLOUT;
            break;
        case SelectMode::SelectError:
            p.events = POLLPRI;
            ready = POLLPRI | POLLERR;
            break;
        default: throw ArgumentOutOfRangeException("mode", "Enum value was out of legal range.");
    }
    // Round up, so a short positive wait never becomes no wait at all.
    const int timeout = microSeconds < 0 ? -1 : static_cast<int>((static_cast<int64_t>(microSeconds) + 999) / 1000);
    for (;;) {
        const int rc = ::poll(&p, 1, timeout);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0) throw SocketException(errno);
        return rc > 0 && (p.revents & ready) != 0;
    }
}

int32_t Socket::Available() const {
    ThrowIfDisposed();
    int pending = 0;
    if (::ioctl(fd_, FIONREAD, &pending) != 0) throw SocketException(errno);
    return pending;
}

int32_t Socket::Send(std::span<const uint8_t> buffer) {
    ThrowIfDisposed();
    for (;;) {
        // MSG_NOSIGNAL turns the SIGPIPE of a closed peer into EPIPE, which Fail handles. A stream
        // may take fewer bytes than offered, so callers must look at the returned count.
        const ssize_t n = ::send(fd_, buffer.data(), buffer.size(), MSG_NOSIGNAL);
        if (n >= 0) return static_cast<int32_t>(n);
        if (errno != EINTR) Fail(errno);
    }
}

int32_t Socket::Receive(std::span<uint8_t> buffer) {
    ThrowIfDisposed();
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
        if (n >= 0) return static_cast<int32_t>(n);
        if (errno != EINTR) Fail(errno);
    }
}

void Socket::Shutdown(SocketShutdown how) {
    ThrowIfDisposed();
    const int h = how == SocketShutdown::Receive ? SHUT_RD : how == SocketShutdown::Send ? SHUT_WR : SHUT_RDWR;
    if (::shutdown(fd_, h) != 0) Fail(errno);
}

void Socket::Dispose() {
    if (fd_ < 0) return;
    ::close(fd_);
    // Makes a second call return at once, so the destructor can follow an explicit Close.
    fd_ = -1;
    connected_ = false;
}

}  // namespace Engine
