// A clipboard that keeps its content in memory: one format's bytes at a
// time, as the system clipboard holds one content. Installs itself for its
// lifetime; tests read and plant the content directly.
#pragma once
#include "app/common/Clipboard.h"

class MemoryClipboard : public IClipboard {
 public:
  MemoryClipboard() { g_fSetClipboard(this); }
  ~MemoryClipboard() override { g_fSetClipboard(nullptr); }
  MemoryClipboard(const MemoryClipboard&) = delete;
  MemoryClipboard& operator=(const MemoryClipboard&) = delete;

  bool SetData(const wxString& format, const std::vector<uint8_t>& bytes) override {
    if (refuse) return false;
    this->format = format;
    this->bytes = bytes;
    return true;
  }
  bool GetData(const wxString& format, std::vector<uint8_t>& bytes) override {
    bytes.clear();
    if (refuse || !HasData(format)) return false;
    bytes = this->bytes;
    return true;
  }
  bool HasData(const wxString& format) override { return !refuse && format == this->format; }

  wxString format;  // empty: the clipboard is empty
  std::vector<uint8_t> bytes;
  bool refuse = false;  // behaves like a clipboard that cannot be opened
};
