// Sending pieces as they lie: a full socket buffer takes them in parts, and
// the reader still gets every byte once, in order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <span>
#include <thread>
#include <vector>

#include "platform/link/FdTransport.h"

namespace {

TEST(FdTransport, PiecesLargerThanTheSocketBufferArriveWholeAndInOrder) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
  const int small = 4096;
  setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  fcntl(pair[0], F_SETFL, O_NONBLOCK);
  std::vector<uint8_t> head{0xA5, 0x01, 0x12}, body(300000), tail{0x19, 0x60};
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 131 + i / 256);
  std::vector<uint8_t> expected = head;
  expected.insert(expected.end(), body.begin(), body.end());
  expected.insert(expected.end(), tail.begin(), tail.end());

  std::vector<uint8_t> received;
  std::thread reader([&] {
    uint8_t buffer[1000];
    ssize_t n;
    while ((n = read(pair[1], buffer, sizeof buffer)) > 0) received.insert(received.end(), buffer, buffer + n);
  });
  {
    CFdTransport transport(pair[0], CFdTransport::STREAM_SOCKET);
    const std::span<const uint8_t> pieces[] = {head, {}, body, tail};
    EXPECT_TRUE(transport.SendPieces(pieces));
  }  // closes the sending end: the reader sees the end
  reader.join();
  close(pair[1]);
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
}

}  // namespace
