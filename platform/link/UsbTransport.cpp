/*
 * Lists and opens USB devices through the libusb 0.1 interface, along with a local socket that
 * stands in for one. A path from g_fListUsbDevices can go straight to g_fOpenUsb: its prefix
 * selects the socket, and other paths are looked up in a new scan of the buses. A device ends up
 * in a CUsbTransport, a socket in a CFdTransport.
 */
#include "platform/link/UsbTransport.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <usb.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/link/FdTransport.h"
#include "platform/link/LinkSettings.h"

namespace {

// Endpoint 1 both ways; the top bit marks the direction from device to host.
constexpr int kBulkOut = 0x01;
constexpr int kBulkIn = 0x81;

// Owns a handle whose interface 0 is already claimed, and releases the interface before closing
// the handle.
class CUsbTransport : public IByteTransport {
 public:
  explicit CUsbTransport(usb_dev_handle* handle) : m_handle(handle) {}
  ~CUsbTransport() override {
    usb_release_interface(m_handle, 0);
    usb_close(m_handle);
  }
  // Several requests may go out in one call: each bulk write carries at
  // most one frame's worth, so each keeps its second to get through.
  bool Send(const uint8_t* data, std::size_t size) override {
    // 70000 bytes go out as 32768, 32768 and 4464.
    constexpr std::size_t kMostPerWrite = 32 * 1024;
    while (size > 0) {
      const int piece = static_cast<int>(std::min(size, kMostPerWrite));
      // A short write counts as a failure too, and earlier pieces may already have gone out.
      if (usb_bulk_write(m_handle, kBulkOut, reinterpret_cast<const char*>(data), piece, 1000) != piece) return false;
      data += piece;
      size -= static_cast<std::size_t>(piece);
    }
    return true;
  }
  int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) override {
    // At most 512 bytes come per call, so a longer frame arrives in parts that the caller joins.
    const int n = usb_bulk_read(m_handle, kBulkIn, reinterpret_cast<char*>(buffer),
                                static_cast<int>(capacity > 512 ? 512 : capacity), timeoutMs);
    // Silence is no error: the channel goes on waiting after 0 but takes a negative result for a
    // broken line.
    if (n == -ETIMEDOUT) return 0;
    return n;
  }

 private:
  usb_dev_handle* m_handle;
};

// The result belongs to libusb's device list, so it is opened before another scan can change that
// list.
struct usb_device* FindDevice(const wxString& path) {
  usb_init();
  usb_find_busses();
  usb_find_devices();
  for (struct usb_bus* bus = usb_get_busses(); bus; bus = bus->next)
    for (struct usb_device* dev = bus->devices; dev; dev = dev->next)
      if (wxString::Format("%s/%s", bus->dirname, dev->filename) == path) return dev;
  return nullptr;
}

}  // namespace

std::vector<wxString> g_fListUsbDevices() {
  std::vector<wxString> paths;
  const int vendor = g_fUsbVendorId(), product = g_fUsbProductId();
  usb_init();
  usb_find_busses();
  usb_find_devices();
  for (struct usb_bus* bus = usb_get_busses(); bus; bus = bus->next)
    for (struct usb_device* dev = bus->devices; dev; dev = dev->next)
      if (dev->descriptor.idVendor == vendor && dev->descriptor.idProduct == product)
        paths.push_back(wxString::Format("%s/%s", bus->dirname, dev->filename));
  const wxString sim = g_fUsbSimSocketPath();
  // Shows only that the socket file exists; whether a simulator still answers there comes out in
  // g_fOpenUsb.
  struct stat st;
  if (!sim.empty() && stat(sim.utf8_str(), &st) == 0 && S_ISSOCK(st.st_mode)) paths.push_back(kUsbSimPrefix + sim);
  return paths;
}

std::unique_ptr<IByteTransport> g_fOpenUsb(const wxString& path) {
  if (path.StartsWith(kUsbSimPrefix)) {
    const wxString socketPath = path.Mid(std::strlen(kUsbSimPrefix));
    const wxScopedCharBuffer name = socketPath.utf8_str();
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The name must leave room for a closing zero byte, which the zeroed structure supplies.
    if (name.length() == 0 || name.length() >= sizeof a.sun_path) return nullptr;
    std::memcpy(a.sun_path, name.data(), name.length());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
      close(fd);
      return nullptr;
    }
    return std::make_unique<CFdTransport>(fd, CFdTransport::STREAM_SOCKET);
  }
  struct usb_device* device = FindDevice(path);
  if (!device) return nullptr;
  usb_dev_handle* handle = usb_open(device);
  if (!handle) return nullptr;
  // The configuration comes first, as the interface belongs to it. Until a CUsbTransport owns the
  // handle, it is closed by hand.
  if (usb_set_configuration(handle, 1) < 0 || usb_claim_interface(handle, 0) < 0) {
    usb_close(handle);
    return nullptr;
  }
  return std::make_unique<CUsbTransport>(handle);
}
