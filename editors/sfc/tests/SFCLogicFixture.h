// A chart document with the view's logic and editing commands but no
// window: everything fits the screen, nothing scrolls.
#pragma once
#include "app/common/MemoryClipboard.h"
#include "editors/sfc/tests/SFCDocFixture.h"
#include "editors/sfc/view/SFCEditCommands.h"
#include "editors/sfc/view/SFCViewLogic.h"

class StillSFCSurface : public ISFCViewSurface {
 public:
  tagSFCViewport GetViewport() const override { return {{800, 600}, {0, 0}, 100}; }
  void ScrollTo(const wxPoint&) override {}
  void Repaint() override {}
  void RunInsertCommand(int) override {}
};

struct SFCLogicFixture : SFCDocFixture {
  StillSFCSurface surface;
  CSFCViewLogic logic{*doc->GetSFCMap(), surface};
  CSFCEditCommands commands{*doc, logic};
  MemoryClipboard clipboard;

  std::pair<int, int> Cursor() const { return {logic.GetCursorRow(), logic.GetCursorCol()}; }
};
