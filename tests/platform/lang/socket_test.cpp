#include "platform/lang/socket.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Engine;

// The connection test of the extension layer: readable with nothing to read means the peer left.
TEST(Socket, PollAndAvailableTellDataFromAClosedPeer) {
    auto [a, b] = Socket::CreatePair();
    EXPECT_TRUE(a->Connected());
    EXPECT_FALSE(a->Poll(1000, SelectMode::SelectRead));  // idle: the wait runs out
    EXPECT_TRUE(a->Poll(0, SelectMode::SelectWrite));
    EXPECT_FALSE(a->Poll(0, SelectMode::SelectError));

    const uint8_t hello[] = {'h', 'i', '!'};
    EXPECT_EQ(b->Send(hello), 3);
    EXPECT_TRUE(a->Poll(1000, SelectMode::SelectRead));
    EXPECT_EQ(a->Available(), 3);
    uint8_t buf[8];
    EXPECT_EQ(a->Receive(buf), 3);
    EXPECT_EQ(a->Available(), 0);

    b->Close();
    EXPECT_FALSE(b->Connected());
    EXPECT_THROW(b->Poll(0, SelectMode::SelectRead), ObjectDisposedException);
    EXPECT_TRUE(a->Poll(1000, SelectMode::SelectRead));
    EXPECT_EQ(a->Available(), 0);
    EXPECT_EQ(a->Receive(buf), 0);
    EXPECT_THROW(a->Send(hello), SocketException);
    EXPECT_FALSE(a->Connected());
}

TEST(Socket, RefusesDescriptorsThatAreNotSockets) {
    EXPECT_THROW(Socket{-1}, ArgumentException);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_THROW(Socket{fds[0]}, ArgumentException);  // a refused descriptor stays the caller's
    EXPECT_EQ(close(fds[0]), 0);
    close(fds[1]);
}
