// The chart view's online commands while the controller is monitored:
// write, force and unforce the selected steps, unforce all, read all forced,
// hand steps to a monitoring table or the element monitor pane, and the
// monitoring context menu (271). Rules in SFCOnlineRules.h.
#pragma once
#include <wx/event.h>

#include "editors/sfc/view/SFCOnlineRules.h"

class CSFCView;
class wxMenu;
class wxWindow;

class CSFCViewOnline {
 public:
  // Binds the commands on the view.
  explicit CSFCViewOnline(CSFCView& view);
  // The context menu of the canvas while monitoring.
  void AttachCanvas(wxWindow* canvas);
  // Menu 271 with the monitoring tables; null outside monitoring.
  wxMenu* BuildContextMenu() const;
  tagSFCOnlineContext GetContext() const;

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdate(wxUpdateUIEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OpenValueDialog(int command, int mode) const;

  CSFCView& m_view;
  wxWindow* m_canvas = nullptr;
};
