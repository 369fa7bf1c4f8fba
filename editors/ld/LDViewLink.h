// What the ladder document needs of the view that shows it: the cursor cell,
// its advance after an input, the visible part of the grid and repainting.
// The ladder view implements it; the document works without one.
#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

class ILDViewLink {
 public:
  virtual ~ILDViewLink() = default;
  virtual void GetCursorCell(int& row, int& column) const = 0;
  virtual void SetCursorCell(int row, int column, bool refresh) = 0;
  // Moves past an element of `width` cells just placed at the cursor, or to
  // the start of the next row when it was an output or box.
  virtual void AdvanceCursor(int width, bool wasOutput) = 0;
  // The visible client area in scrolled grid pixels (margin column included).
  virtual wxRect GetVisibleGridRect() const = 0;
  // Measures the grid again and repaints.
  virtual void Remeasure() = 0;
  virtual void Repaint() = 0;

  // What the main frame asks of a ladder through its document; a view
  // without a window ignores them.
  virtual void SetZoomPercent(int) {}
  virtual void SetMonitoring(int) {}
  // An instruction from the instruction tree: at the cursor, or dropped at
  // a screen point.
  virtual void InsertInstructionText(const wxString&) {}
  virtual void DropInstruction(const wxString&, int, int) {}
  virtual bool CanDropInstruction(const wxString&, int, int) { return false; }
  virtual void Print() {}
  virtual void PrintPreview() {}
};
