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
    if (!lock) return false;
    m_known[format] = wxTheClipboard->IsSupported(id);
    if (!m_known[format]) return false;
    wxCustomDataObject object(id);
    if (!wxTheClipboard->GetData(object)) return false;
    const auto* data = static_cast<const uint8_t*>(object.GetData());
    if (data) bytes.assign(data, data + object.GetSize());
    return true;
  }
  // Asked by every menu and toolbar update, so after every key press.
  // Asking the system waits in a loop that holds back the input and drawing
  // of all windows (most of a key press's time) and, while a modal dialog
  // runs (the desktop's file chooser), a message the chooser opens from
  // that loop then waits forever and the program hangs. So an answer serves
  // until the clipboard can have changed: our own copy, or another program's
  // while the program was not the active one (asked again once it is).
  bool HasData(const wxString& format) override {
    WatchActivation();
    const auto known = m_known.find(format);
    if (known != m_known.end() && (InModalLoop() || !m_stale)) return known->second;
    if (InModalLoop()) return false;
    if (m_stale) m_known.clear();
    m_stale = false;
    wxClipboardLocker lock;
    const bool has = !!lock && wxTheClipboard->IsSupported(wxDataFormat(format));
    m_known[format] = has;
    return has;
  }

 private:
  void WatchActivation() {
    if (m_watching || !wxTheApp) return;
    m_watching = true;
    wxTheApp->Bind(wxEVT_ACTIVATE_APP, [this](wxActivateEvent& event) {
      if (event.GetActive()) m_stale = true;
      event.Skip();
    });
  }

  std::map<wxString, bool> m_known;  // the last answer per format
  bool m_stale = false;
  bool m_watching = false;
};

IClipboard* g_installed = nullptr;
}  // namespace

IClipboard& g_fClipboard() {
  static CSystemClipboard system;
  return g_installed ? *g_installed : system;
}

void g_fSetClipboard(IClipboard* clipboard) { g_installed = clipboard; }
