// A ladder document in a new project with the view's logic on a stand-in
// window surface: a grid of 100 × 60 units, a 40-unit margin, ten visible
// rows, and a record of the entries opened.
#pragma once
#include <string>
#include <vector>

#include "editors/ld/tests/LDDocFixture.h"
#include "editors/ld/view/LDViewLogic.h"

class FakeSurface : public ILDViewSurface, public ILDViewLink {
 public:
  explicit FakeSurface(CLDDoc& doc) : logic(doc, *this) {}
  wxRect GetVisibleDocRect() const override { return visible; }
  int GetZoomPercent() const override { return 100; }
  void SelectionChanged(bool) override { ++repaints; }
  void OpenEntry(EnumLDEntryMode mode, const wxString& text, int kind) override {
    entries.push_back({mode, text.ToStdString(), kind});
  }
  bool IsEntryOpen() const override { return entryOpen; }
  void CursorMoved() override {}

  void GetCursorCell(int& r, int& c) const override { r = logic.GetCursorRow(), c = logic.GetCursorCol(); }
  void SetCursorCell(int r, int c, bool refresh) override { logic.SetCursorCell(r, c, refresh); }
  void AdvanceCursor(int, bool) override { logic.AdvanceCursor(false); }
  wxRect GetVisibleGridRect() const override { return visible; }
  void Remeasure() override {}
  void Repaint() override {}

  struct Entry {
    int mode;
    std::string text;
    int kind;
    bool operator==(const Entry&) const = default;
  };
  CLDViewLogic logic;
  wxRect visible{0, 0, 1000, 600};
  std::vector<Entry> entries;
  bool entryOpen = false;
  int repaints = 0;
};

struct LDViewLogicTest : LDDocFixture {
  FakeSurface surface{doc};
  LDViewLogicTest() {
    tagLDGridMetrics metrics;
    metrics.nWidth = 100;
    metrics.nHeight = 60;
    metrics.nText = 15;
    metrics.nGraph = 15;
    metrics.nBlank = 15;
    g_fStoreLDGridMetrics(metrics);
    doc.SetLeftMargin(40);
    doc.SetLDView(&surface);
  }
  ~LDViewLogicTest() override { doc.SetLDView(nullptr); }
  CLDViewLogic& logic() { return surface.logic; }
  // The document point in the middle of a cell.
  static wxPoint CellPoint(int row, int column) { return {40 + column * 100 + 50, row * 60 + 30}; }
  static wxPoint MarginPoint(int row) { return {10, row * 60 + 30}; }
  std::pair<int, int> Cursor() { return {logic().GetCursorRow(), logic().GetCursorCol()}; }
};
