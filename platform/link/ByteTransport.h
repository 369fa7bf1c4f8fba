// A byte stream to the controller: a socket, a serial line or a USB pipe.
// Used by the communication thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class IByteTransport {
 public:
  virtual ~IByteTransport() = default;
  // False when the stream is broken.
  virtual bool Send(const uint8_t* data, std::size_t size) = 0;
  // Sends the pieces back to back, as one Send of them joined would; a
  // stream sends them as they lie (a file chunk is not copied first).
  virtual bool SendPieces(std::span<const std::span<const uint8_t>> pieces) {
    std::vector<uint8_t> joined;
    for (const auto& p : pieces) joined.insert(joined.end(), p.begin(), p.end());
    return Send(joined.data(), joined.size());
  }
  // Bytes received within the time-out: > 0 the count, 0 nothing came,
  // < 0 the stream is broken.
  virtual int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) = 0;
  // After a failed Send or Receive: the other end is there and answered,
  // but refused the request (a Modbus exception to the mailbox), so the
  // line is not broken; the request failed.
  virtual bool Refused() const { return false; }
  // Drops input that arrived before a new request.
  virtual void DiscardInput() {}
  // True when the other end is known to have gone while the line was idle
  // (the connection closed, the terminal hung up): the link opens it anew
  // before the next request instead of failing that request.
  virtual bool PeerClosed() { return false; }
  // A slow line's speed in bytes per second (a serial line), 0 for a fast
  // one: time-outs then allow for the bytes still on their way, and
  // transfers send smaller pieces.
  virtual int LineBytesPerSecond() const { return 0; }
};
