// The element monitor pane as the output window sees it. The pane lives in
// the table views' library, which the output window does not include; the
// frame installs it. The object (and its rows) lives as long as the bar;
// its window only while the monitor tab is shown.
#pragma once
#include <wx/string.h>

class CMonitElemBuffer;
class wxWindow;

class IElemMonPane {
 public:
  virtual ~IElemMonPane() = default;
  // The pane's window, made a child of the tab control when the tab opens;
  // the tab control destroys it when the tab closes.
  virtual wxWindow* CreatePaneWindow(wxWindow* parent) = 0;
  // The tab control destroyed the window.
  virtual void PaneWindowDestroyed() = 0;
  virtual void SetMonitorMode(bool on) = 0;
  // Registers the visible rows to watch; false when there were none or the
  // buffer refused them.
  virtual bool AddToMonitBuf(CMonitElemBuffer* buffer) = 0;
  virtual bool ReadMonitBuf(const CMonitElemBuffer* buffer) = 0;
  virtual void AddElement(const wxString& name, int dataType) = 0;
  virtual void SetWatchListChanged(bool changed) = 0;
  virtual bool IsWatchListChanged() const = 0;
};
