// The system block sheet: the pages of one node over the project's record.
// OK is enabled only when the sheet is editable (no monitoring or online
// editing); a refusing page keeps the sheet open with its message.
#pragma once
#include <wx/propdlg.h>

#include <vector>

#include "sysblock/logic/SysBlockSheetLogic.h"

class CSysBlockPageWindow;

class CSysBlockSheet : public wxPropertySheetDialog {
 public:
  CSysBlockSheet(wxWindow* parent, int node, const tagSysBlockModel& model, tagSysBlockInfo& record,
                 bool editable, ISysBlockSheetHost& host);

  // The OK command without ending the dialog: true when the record was
  // written; on a refusal the refusing page is selected, its control focused
  // and its message shown.
  bool TryAccept();

  CSysBlockSheetLogic& Logic() { return m_logic; }
  CSysBlockPageWindow* PageWindow(int index) const { return m_windows[index]; }

 private:
  void ShowPage(int index);
  void OnOK(wxCommandEvent& event);

  CSysBlockSheetLogic m_logic;
  ISysBlockSheetHost& m_host;
  std::vector<CSysBlockPageWindow*> m_windows;
};
