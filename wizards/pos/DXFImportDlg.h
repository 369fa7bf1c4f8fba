// The import dialog: the segments a drawing gave, in a grid where the user
// deletes, moves, reverses and reorders them before they fill the path
// table; and the small dialog that asks for a displacement.
#pragma once
#include <wx/dialog.h>

#include "wizards/pos/DXFImport.h"

class wxGrid;
class wxGridEvent;
class wxTextCtrl;

class CMoveFigureDlg : public wxDialog {
 public:
  explicit CMoveFigureDlg(wxWindow* parent);
  wxTextCtrl* FieldX() const { return m_x; }
  wxTextCtrl* FieldY() const { return m_y; }
  // OK: false (with a message) when a field holds no whole number.
  bool TryOk();
  int m_nMoveX = 0, m_nMoveY = 0;

 private:
  wxTextCtrl* m_x;
  wxTextCtrl* m_y;
};

class CLoadDXFDlg : public wxDialog, public IStepInputUser {
 public:
  enum { ID_DELETE = 32780, ID_MOVE_CURRENT = 32791, ID_MOVE_ALL = 32792, ID_REVERSE_CURRENT = 32787,
         ID_REVERSE_ALL = 32788, ID_UP = 32783, ID_DOWN = 32784, ID_SHOW_CURRENT = 32785,
         ID_SHOW_ALL = 32786 };
  // Works on `config` (the drawing's segments); on OK they are replaced by
  // the wizard's segments (keys 1..N).
  CLoadDXFDlg(tagPOSConfigData* config, wxWindow* parent);
  CDXFImport& Logic() { return m_logic; }
  wxGrid* GetGrid() const { return m_grid; }
  void RefreshGrid();
  // The context menu's commands on the current row.
  void Command(int id);
  bool TryOk();

  // IStepInputUser
  void Warn(const wxString& text, int field) override;
  int ChooseCorrection(const wxString& text) override;
  int AskYesNoCancel(const wxString& text) override;
  bool AskOkCancel(const wxString& text) override;
  void FieldsChanged() override { RefreshGrid(); }
  void DrawPath(const std::vector<int>*, int, int) override {}

 private:
  void OnRightClick(wxGridEvent& event);
  void Move(bool all);
  void ShowPath(bool upToCurrent);
  void SelectFailedCell();

  tagPOSConfigData* m_pConfig;
  CDXFImport m_logic;
  wxGrid* m_grid;
};
