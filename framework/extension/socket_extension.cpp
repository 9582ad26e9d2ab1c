/*
 * Blocks for about one millisecond at most; the byte count is asked only after a successful poll.
 */
#include "framework/extension/socket_extension.h"

namespace Veko::Extension::SocketExtension {

bool IsConnected(const Engine::Socket& socket) {
    return socket.Poll(1000, Engine::SelectMode::SelectRead) && socket.Available() == 0;
}

}  // namespace Veko::Extension::SocketExtension
