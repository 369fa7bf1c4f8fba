// "Symbol": where each mapped object lies in the D registers, the area's
// first register, Reset, one object's own register, and "Gen Global Var"
// (CCanOpenSymbolLogic over the sheet's working copy).
#pragma once

#include "sysblock/logic/canopen/CanOpenSymbolLogic.h"
#include "sysblock/sheet/commmodules/CanOpenPage.h"

class ICanOpenGlobalTable;
class wxFocusEvent;
class wxGrid;
class wxGridEvent;
class wxGridTableBase;
class wxTextCtrl;

class CCanOpenSymbolPage : public CCanOpenPage {
 public:
  CCanOpenSymbolPage(wxWindow* parent, CCanOpenSheetLogic& sheet);
  ~CCanOpenSymbolPage() override;
  // The page came to the front: the grid is built again.
  void Activate() override { FillGrid(); }
  // The first D as typed; false, with a message, when it is no register number.
  bool TakeFirstD();
  // Points the user at a grid row (from 1), as the sheet's OK check does.
  void SelectRow(int row);
  // Another table than the project's (tests).
  void UseGlobalTable(ICanOpenGlobalTable* table) { m_globals = table; }

  wxGrid* Grid() const { return m_grid; }
  wxTextCtrl* FirstDField() const { return m_firstD; }

 private:
  void FillGrid();
  void OnFirstDLeft(wxFocusEvent& event);
  void OnReset();
  void OnGenerate();
  void OnAddressEdited(wxGridEvent& event);

  CCanOpenSheetLogic& m_sheet;
  CCanOpenSymbolLogic m_logic;
  ICanOpenGlobalTable* m_globals = nullptr;
  wxTextCtrl* m_firstD;
  wxGrid* m_grid;
  wxGridTableBase* m_rows;  // the grid owns it
  bool m_takingFirstD = false;
};
