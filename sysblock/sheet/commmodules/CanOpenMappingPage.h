// "Mapping": a slave's PDOs in one direction, the objects mapped into the
// chosen PDO, and the objects its description offers. Every change acts on
// the sheet's working copy at once (CCanOpenMappingLogic).
#pragma once

#include "sysblock/logic/canopen/CanOpenMappingLogic.h"
#include "sysblock/sheet/commmodules/CanOpenPage.h"

class wxChoice;
class wxGrid;
class wxGridEvent;
class wxTreeCtrl;
class wxTreeEvent;

class CCanOpenMappingPage : public CCanOpenPage {
 public:
  CCanOpenMappingPage(wxWindow* parent, CCanOpenSheetLogic& sheet);
  // The page came to the front: slaves listed again, receive PDOs of slave 1.
  void Activate() override;

  CCanOpenMappingLogic& Logic() { return m_logic; }
  wxGrid* SlaveGrid() const { return m_slaves; }
  wxGrid* PdoGrid() const { return m_pdos; }
  wxGrid* MappedGrid() const { return m_mapped; }
  wxTreeCtrl* ObjectTree() const { return m_tree; }
  wxChoice* DirectionList() const { return m_direction; }

 private:
  void ShowSlaves();
  void ShowObjects();
  void ShowPdos();
  void ShowMapped();
  void SelectSlave(int row);
  void OnObjectActivated(wxTreeEvent& event);
  void EditPdo(int row);
  void WarnIfBeyondLimit();

  CCanOpenMappingLogic m_logic;
  wxGrid* m_slaves;
  wxTreeCtrl* m_tree;
  wxGrid* m_pdos;
  wxChoice* m_direction;
  wxGrid* m_mapped;
};
