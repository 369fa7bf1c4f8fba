/*
 * Finds controllers by sending one UDP request and decoding the datagrams that come back.
 * g_fSearchOverUdp gathers raw datagrams without judging them; g_fCollectSearchAnswers then checks
 * and parses each one into a device record. Requests and answers get their check word from the
 * same helper. Nothing is kept between searches, and the port setting is read anew for each.
 */
#include "platform/link/DeviceSearch.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/base/Crc16.h"
#include "platform/datamodel/ResourceCenter.h"

const char* const kLinkSearchPortSetting = "LinkSearchPort";
const int kDefaultLinkSearchPort = 5005;

namespace {

// Covers everything appended so far, so it has to be the last step of building a frame. A check
// word of 0x1234 goes out as 0x34, 0x12.
void AppendCheck(std::vector<uint8_t>* bytes) {
  const uint16_t crc = g_fCrc16Modbus(bytes->data(), bytes->size());
  bytes->push_back(static_cast<uint8_t>(crc & 0xFF));
  bytes->push_back(static_cast<uint8_t>(crc >> 8));
}

// Most significant byte first, unlike the check word: 0xC0A80001 becomes C0 A8 00 01.
void AppendBe32(std::vector<uint8_t>* bytes, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes->push_back(static_cast<uint8_t>(v >> shift));
}

void CopyText(char* out, std::size_t size, const wxString& text) {
  std::strncpy(out, text.utf8_str().data(), size - 1);
  // strncpy writes no terminator when the text fills the space, so the last byte is set by hand;
  // longer text is cut.
  out[size - 1] = '\0';
}

wxString Dotted(const uint8_t* p) { return wxString::Format("%u.%u.%u.%u", p[0], p[1], p[2], p[3]); }

// A missing setting or one outside 1 to 65535, such as 0 or 70000, gives the default. It is
// assigned again because the read may already have stored the bad value in `port`.
int SearchPort() {
  int port = kDefaultLinkSearchPort;
  if (!CResourceCenter::m_pSimpleDatas->Read(kLinkSearchPortSetting, &port) || port <= 0 || port > 65535)
    port = kDefaultLinkSearchPort;
  return port;
}

}  // namespace

std::vector<uint8_t> g_fMakeSearchRequest() {
  std::vector<uint8_t> bytes{0xF7, 'A', 'D', 'D', 'R'};
  AppendCheck(&bytes);
  return bytes;
}

bool g_fIsSearchRequest(const std::vector<uint8_t>& bytes) { return bytes == g_fMakeSearchRequest(); }

std::vector<uint8_t> g_fMakeSearchAnswer(const uint8_t mac[6], uint32_t ip, uint32_t mask, uint32_t gateway) {
  // 18 is the data alone: 6 bytes of MAC and three addresses of 4. With the two leading bytes and
  // the check word the frame has 22.
  std::vector<uint8_t> bytes{0xF7, 18};
  bytes.insert(bytes.end(), mac, mac + 6);
  AppendBe32(&bytes, ip);
  AppendBe32(&bytes, mask);
  AppendBe32(&bytes, gateway);
  AppendCheck(&bytes);
  return bytes;
}

bool g_fCheckSearchFrame(const std::vector<uint8_t>& bytes) {
  // Keeps size() - 2 from wrapping round on an empty or one-byte datagram.
  if (bytes.size() < 3) return false;
  const uint16_t crc = g_fCrc16Modbus(bytes.data(), bytes.size() - 2);
  return bytes[bytes.size() - 2] == (crc & 0xFF) && bytes[bytes.size() - 1] == (crc >> 8);
}

// Does not look at the check word's value, so g_fCheckSearchFrame has to come first. The length
// test guarantees at least 22 bytes, which covers every index used below, up to 19. Data beyond
// the first 18 bytes is accepted and ignored.
bool g_fParseSearchAnswer(const std::vector<uint8_t>& bytes, tagSocketInfo* device) {
  // Exactly what the length byte announces (at least 18) and the check word:
  // bytes before or after it are no part of this answer, and a check word
  // found at the wrong place proves nothing.
  if (bytes.size() < 4 || bytes[1] < 18 || bytes.size() != 2u + bytes[1] + 2u) return false;
  wxString mac;
  for (int i = 2; i < 8; ++i) mac += wxString::Format(i == 2 ? "%02X" : ":%02X", bytes[i]);
  *device = tagSocketInfo();
  std::memcpy(device->Address, &bytes[8], 4);
  CopyText(device->ipStr, sizeof device->ipStr, Dotted(&bytes[8]));
  CopyText(device->subNetStr, sizeof device->subNetStr, Dotted(&bytes[12]));
  CopyText(device->gateStr, sizeof device->gateStr, Dotted(&bytes[16]));
  CopyText(device->macStr, sizeof device->macStr, mac);
  return true;
}

bool g_fCollectSearchAnswers(const std::vector<std::vector<uint8_t>>& answers,
                             std::vector<tagSocketInfo>* devices) {
  for (const auto& answer : answers) {
    if (!g_fCheckSearchFrame(answer)) continue;
    tagSocketInfo device;
    if (!g_fParseSearchAnswer(answer, &device)) return false;
    devices->push_back(device);
  }
  return true;
}

std::vector<wxString> g_fLocalIPv4Addresses() {
  std::vector<wxString> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    // getifaddrs also lists interfaces that have no address, with a null pointer.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    const uint32_t a = ntohl(reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
    // In host order the first number is the top byte, so this leaves out all of 127.x.x.x.
    if ((a >> 24) == 127) continue;
    const uint8_t b[4] = {static_cast<uint8_t>(a >> 24), static_cast<uint8_t>(a >> 16),
                          static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(a)};
    out.push_back(Dotted(b));
  }
  freeifaddrs(list);
  return out;
}

bool g_fSearchOverUdp(uint32_t localAddress, uint32_t target, int timeoutMs, std::size_t maxAnswers,
                      std::vector<std::vector<uint8_t>>* answers) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const int one = 1;
  // Without this option the system refuses to send to a broadcast address.
  setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
  // Many controllers answer at once: room for their datagrams until read.
  const int receiveBuffer = 1 << 20;
  setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  // The local port stays 0, so the system picks a free one, and answers sent back to the sender
  // arrive there.
  local.sin_addr.s_addr = htonl(localAddress);
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) < 0) {
    close(fd);
    return false;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(SearchPort()));
  to.sin_addr.s_addr = htonl(target);
  const std::vector<uint8_t> request = g_fMakeSearchRequest();
  if (sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
    close(fd);
    return false;
  }
  using Clock = std::chrono::steady_clock;
  // One fixed end for the whole search, so answers do not extend it: with 500 ms and an answer
  // after 200, the next poll waits at most 300.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // Answers already in the vector count towards the limit.
  while (answers->size() < maxAnswers) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
    // The longest frame the length byte allows is 2 + 255 + 2 = 259 bytes, so it fits.
    uint8_t buffer[512];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) answers->emplace_back(buffer, buffer + n);
  }
  close(fd);
  // True also when nobody answered; the caller tells that from the vector.
  return true;
}
