// The drive page: a grid of drives (station, model, serial port) with a
// context menu to insert, delete and add rows.
#pragma once
#include "sysblock/logic/drives/DrivePageLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxGrid;

class CDrivePage : public CSysBlockPageWindow {
 public:
  enum { ID_INSERT_ROW = 33109, ID_DELETE_ROW = 33110, ID_ADD_ROW = 33111 };
  CDrivePage(wxWindow* parent, CDrivePageLogic& logic);

  void ShowValues() override;
  void TakeValues() override;
  void ShowRefusal(const tagPageRefusal& refusal) override;

  // The context menu's commands.
  void RunCommand(int command);
  wxGrid* Grid() const { return m_grid; }

 private:
  void ShowMessage(const PageCheck& refusal);
  void OnKeyDown(wxKeyEvent& event);

  CDrivePageLogic& m_logic;
  wxGrid* m_grid = nullptr;
};
