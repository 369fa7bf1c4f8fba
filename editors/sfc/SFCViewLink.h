// What the chart document needs of the view that shows it: inserting or
// dropping an element of a kind, drag feedback, the zoom setting and a
// redraw after a change. The chart view implements it; the document works
// without one.
#pragma once
#include <vector>

#include "platform/datamodel/sfc/SFCElem.h"

class CSFCElemMap;

class ISFCViewLink {
 public:
  virtual ~ISFCViewLink() = default;
  // Kinds 0 initial step, 1 step, 2 ladder block, 3 transition, 4 jump,
  // 5 reset; -1 for an instruction the chart does not know.
  virtual void InsertElementOfKind(int kind) = 0;
  virtual void DropElementAt(int screenX, int screenY, int kind) = 0;
  virtual bool CanDropAt(int screenX, int screenY) = 0;
  // Takes the zoom from the setting "nZoomScale".
  virtual void ApplyZoomSetting() = 0;
  // The chart changed: re-read the selection, resize and repaint.
  virtual void Refresh() = 0;
  // "Position SFC Element": the view's window comes forward with the cursor
  // on the cell.
  virtual void ShowCell(int, int) {}
  virtual void Print() {}
  virtual void PrintPreview() {}
  // Monitoring: the elements the last paint showed (null when none), and
  // the view's look, 0 editing or 1 monitoring.
  virtual CSFCElemMap* GetVisibleElemMap() { return nullptr; }
  virtual int GetMonitorMode() const { return 0; }
  virtual void SetMonitorMode(int) {}
  // Draws again what is shown, nothing else changed.
  virtual void Repaint() {}
  // Draws again only the elements at these cells.
  virtual void RepaintCells(const std::vector<tagSFCCoordinate>&) { Repaint(); }
};
