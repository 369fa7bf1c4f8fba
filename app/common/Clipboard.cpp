#include "app/common/Clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

// One custom data object per format name; the toolkit registers the name.
class CSystemClipboard : public IClipboard {
 public:
  bool SetData(const wxString& format, const std::vector<uint8_t>& bytes) override {
    wxClipboardLocker lock;
    if (!lock) return false;
    auto* object = new wxCustomDataObject(wxDataFormat(format));
    object->SetData(bytes.size(), bytes.data());
    return wxTheClipboard->SetData(object);  // the clipboard owns it, even on failure
  }
  bool GetData(const wxString& format, std::vector<uint8_t>& bytes) override {
    bytes.clear();
    wxClipboardLocker lock;
    const wxDataFormat id(format);
    if (!lock || !wxTheClipboard->IsSupported(id)) return false;
    wxCustomDataObject object(id);
    if (!wxTheClipboard->GetData(object)) return false;
    const auto* data = static_cast<const uint8_t*>(object.GetData());
    if (data) bytes.assign(data, data + object.GetSize());
    return true;
  }
  bool HasData(const wxString& format) override {
    wxClipboardLocker lock;
    return !!lock && wxTheClipboard->IsSupported(wxDataFormat(format));
  }
};

IClipboard* g_installed = nullptr;
}  // namespace

IClipboard& g_fClipboard() {
  static CSystemClipboard system;
  return g_installed ? *g_installed : system;
}

void g_fSetClipboard(IClipboard* clipboard) { g_installed = clipboard; }
