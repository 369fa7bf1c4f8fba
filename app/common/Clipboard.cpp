#include "app/common/Clipboard.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/evtloop.h>

#include <map>

namespace {

// True while a modal dialog runs an event loop of its own.
bool InModalLoop() {
  const wxEventLoopBase* active = wxEventLoopBase::GetActive();
  return active && (!wxTheApp || active != wxTheApp->GetMainLoop());
}

// One custom data object per format name; the toolkit registers the name.
class CSystemClipboard : public IClipboard {
 public:
  bool SetData(const wxString& format, const std::vector<uint8_t>& bytes) override {
    wxClipboardLocker lock;
    if (!lock) return false;
    auto* object = new wxCustomDataObject(wxDataFormat(format));
    object->SetData(bytes.size(), bytes.data());
    if (!wxTheClipboard->SetData(object)) return false;  // the clipboard owns it, even on failure
    m_known.clear();
    m_known[format] = true;
    return true;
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
  // Asked by every menu and toolbar update. Asking the system waits in a
  // loop that holds back the input and drawing of all windows; while a
  // modal dialog runs (the desktop's file chooser), a message the chooser
  // opens from that loop then waits forever and the program hangs. So the
  // last answer serves until the dialog is gone.
  bool HasData(const wxString& format) override {
    if (InModalLoop()) {
      const auto known = m_known.find(format);
      return known != m_known.end() && known->second;
    }
    wxClipboardLocker lock;
    const bool has = !!lock && wxTheClipboard->IsSupported(wxDataFormat(format));
    m_known[format] = has;
    return has;
  }

 private:
  std::map<wxString, bool> m_known;  // the last answer per format
};

IClipboard* g_installed = nullptr;
}  // namespace

IClipboard& g_fClipboard() {
  static CSystemClipboard system;
  return g_installed ? *g_installed : system;
}

void g_fSetClipboard(IClipboard* clipboard) { g_installed = clipboard; }
