// The positioning wizard's page for the whole path as one table, with a
// context menu for rows and the path display, and the path loaded from a
// drawing.
#pragma once
#include "wizards/pos/POSWizardFrame.h"
#include "wizards/pos/TableInput.h"

class wxGrid;
class wxGridEvent;

class CTableInputDlg : public CPageBase, public IStepInputUser {
 public:
  enum { ID_LOAD_DXF = 1078, ID_INSERT = 32778, ID_ADD = 32779, ID_DELETE = 32780,
         ID_SHOW_CURRENT = 32785, ID_SHOW_ALL = 32786 };
  CTableInputDlg(wxWindow* parent, tagPOSConfigData* config, bool modify);
  CTableInput& Logic() { return m_logic; }
  wxGrid* GetGrid() const { return m_grid; }

  // The frame's Next (false keeps the page) and Previous (quiet).
  bool Save(bool quiet);
  void Enter();
  // The rows into the grid, with each cell's editability.
  void RefreshGrid();
  void LoadDrawing(const wxString& path);
  void ShowPath(bool upToCurrent);

  // IStepInputUser
  void Warn(const wxString& text, int field) override;
  int ChooseCorrection(const wxString& text) override;
  int AskYesNoCancel(const wxString& text) override;
  bool AskOkCancel(const wxString& text) override;
  void FieldsChanged() override { RefreshGrid(); }
  void DrawPath(const std::vector<int>*, int, int) override {}

 private:
  void OnCellChanged(wxGridEvent& event);
  void OnRightClick(wxGridEvent& event);
  void OnLoadDXF();
  void SelectFailedCell();

  CTableInput m_logic;
  wxGrid* m_grid;
};
