#pragma once
// The one extension operation on a network socket.
#include "platform/lang/socket.h"

namespace Veko::Extension::SocketExtension {

// Waits up to 1,000 microseconds for the socket to become readable; true when it did and no
// bytes are waiting (the peer closed or reset the connection), false otherwise.
bool IsConnected(const Engine::Socket& socket);

}  // namespace Veko::Extension::SocketExtension
