// "CANopen Config": the sheet over one CANopen module. Its Network, Mapping
// and Symbol pages edit the sheet's working copy; OK writes it back only
// when every mapped object has a D register of its own.
#pragma once
#include <wx/propdlg.h>

#include <functional>

#include "sysblock/logic/canopen/CanOpenSheetLogic.h"

class CCanOpenMappingPage;
class CCanOpenSymbolPage;

class CCanOpenSheetDlg : public wxPropertySheetDialog {
 public:
  enum { kSymbolPage = 2 };
  // `markModified` runs when OK has written the module back.
  CCanOpenSheetDlg(wxWindow* parent, CCommCanOpen& module, const canopen::EdsCatalogue& catalogue,
                   std::function<void()> markModified);
  CCommCanOpen& Working() { return m_logic.Working(); }
  CCanOpenSheetLogic& Logic() { return m_logic; }
  CCanOpenMappingPage* MappingPage() const { return m_mappingPage; }
  CCanOpenSymbolPage* SymbolPage() const { return m_symbolPage; }

 private:
  void OnOK(wxCommandEvent& event);

  CCanOpenSheetLogic m_logic;
  std::function<void()> m_markModified;
  CCanOpenMappingPage* m_mappingPage = nullptr;
  CCanOpenSymbolPage* m_symbolPage = nullptr;
};
