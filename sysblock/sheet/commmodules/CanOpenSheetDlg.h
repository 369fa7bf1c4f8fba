// "CANopen Config": the sheet over one CANopen module. Its Network, Mapping
// and Symbol pages edit the sheet's working copy; OK writes it back only
// when every mapped object has a D register of its own.
#pragma once
#include <wx/propdlg.h>

#include <functional>

#include "sysblock/logic/canopen/CanOpenSheetLogic.h"

class CCanOpenNetworkPage;
class CCanOpenMappingPage;
class CCanOpenSymbolPage;

class CCanOpenSheetDlg : public wxPropertySheetDialog {
 public:
  enum { kNetworkPage = 0, kSymbolPage = 2 };
  // `markModified` runs when OK has written the module back; Import writes
  // into `descriptionFolder` (none: Import is not offered).
  CCanOpenSheetDlg(wxWindow* parent, CCommCanOpen& module, canopen::EdsCatalogue& catalogue,
                   std::function<void()> markModified, const tagSysBlockModel& model = {},
                   const wxString& descriptionFolder = {});
  CCommCanOpen& Working() { return m_logic.Working(); }
  CCanOpenNetworkPage* NetworkPage() const { return m_networkPage; }
  CCanOpenSheetLogic& Logic() { return m_logic; }
  CCanOpenMappingPage* MappingPage() const { return m_mappingPage; }
  CCanOpenSymbolPage* SymbolPage() const { return m_symbolPage; }

 private:
  void OnOK(wxCommandEvent& event);

  CCanOpenSheetLogic m_logic;
  CCanOpenNetworkPage* m_networkPage;
  std::function<void()> m_markModified;
  CCanOpenMappingPage* m_mappingPage = nullptr;
  CCanOpenSymbolPage* m_symbolPage = nullptr;
};
