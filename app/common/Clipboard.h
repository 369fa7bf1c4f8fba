// The clipboard as the editors use it: byte blocks under registered format
// names ("LD Clip Format" and the chart and table formats). The program
// uses the system clipboard; tests install MemoryClipboard, so copy and
// paste run headless.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // Replaces the whole clipboard content with `bytes` under `format`.
  // False when the clipboard could not be opened or refused the data.
  virtual bool SetData(const wxString& format, const std::vector<uint8_t>& bytes) = 0;
  // The bytes held under `format`; false (and `bytes` emptied) when the
  // clipboard holds nothing in that format or could not be opened.
  virtual bool GetData(const wxString& format, std::vector<uint8_t>& bytes) = 0;
  virtual bool HasData(const wxString& format) = 0;
};

// The service in use: the system clipboard unless another was installed.
IClipboard& g_fClipboard();
// Installs a service (not owned); null restores the system clipboard.
void g_fSetClipboard(IClipboard* clipboard);
