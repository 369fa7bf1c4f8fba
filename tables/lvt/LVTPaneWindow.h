// The local variable pane's window: a table grid above the program view
// whose variable type and data type cells choose from lists. The row
// labels show the addresses.
#pragma once
#include "app/childframe/LVTPaneHook.h"
#include "tables/base/TableGridWindow.h"
#include "tables/lvt/LVTView.h"

class CLVTPaneWindow : public CTableGridWindow, public ILVTPane {
 public:
  CLVTPaneWindow(wxWindow* parent, CMDIDocBase* document);

  CLVTView& GetTable() { return m_table; }

  // ILVTPane
  wxWindow* GetWindow() override { return this; }
  void SetLVTList(CLVTList* list) override;
  void SetProgramRole(int role) override;
  void SetReadOnly(bool readOnly) override { m_table.SetReadOnly(readOnly); }
  void SetMonitorState(bool on) override;
  void SetOnlineEditState(int mode) override;
  void SaveGridToData() override;

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void ShowContextMenu(const wxPoint& at);
  void RefreshContext();

  CMDIDocBase* m_document;
  CLVTView m_table;
};

// Installs the factory through which every program's child frame gets its pane.
void g_fInstallLVTPane();
