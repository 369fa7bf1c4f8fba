// A transport over a file descriptor: a socket or a terminal.
#pragma once
#include "platform/link/ByteTransport.h"

// Whether the peer of a stream socket or terminal has gone: a hang-up, an
// error, or (a socket) the end of the stream waiting to be read.
bool g_fDescriptorPeerClosed(int fd, bool socket);

class CFdTransport : public IByteTransport {
 public:
  enum EnumKind { STREAM_SOCKET, DATAGRAM_SOCKET, TERMINAL };
  // Takes the descriptor; closes it at the end. A terminal gives its speed.
  CFdTransport(int fd, EnumKind kind, int bytesPerSecond = 0)
      : m_fd(fd), m_kind(kind), m_bytesPerSecond(bytesPerSecond) {}
  ~CFdTransport() override;
  bool Send(const uint8_t* data, std::size_t size) override;
  bool SendPieces(std::span<const std::span<const uint8_t>> pieces) override;
  int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
  // Drops at most the bytes waiting when it is called (1 MiB at most), for
  // at most 20 ms.
  void DiscardInput() override;
  bool PeerClosed() override;
  int LineBytesPerSecond() const override { return m_bytesPerSecond; }

 private:
  int m_fd;
  EnumKind m_kind;
  int m_bytesPerSecond;

  // Waits until a full buffer takes `size` more bytes; false when it does not.
  bool AwaitRoom(std::size_t size);
};
