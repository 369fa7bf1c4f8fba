// The global variable table on 10,000 variables, each step driven as the
// user drives it (the view's commands, the grid's edit) and ending with the
// grid painted: opening and filling, a header sort by address, a find, a
// replace all over 10,000 cells, pasting 1,000 rows and undoing it, and one
// cell edit with its uniqueness check. Run under a display:
// xvfb-run -a build/bin/bench_gvt_table
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/common/MemoryClipboard.h"
#include "app/common/ScriptedUserInteraction.h"
#include "app/find/FindRequestRules.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "app/tests/workspace/WorkspaceFakes.h"
#include "bench/BenchTiming.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/ProjectTables.h"
#include "tables/base/TableGridWindow.h"
#include "tables/gvt/GVTWorkspaceView.h"

namespace {
// Builds a project in memory, fills its global variable list and plays one user action after
// another on a single view, timing each. The actions share that view and list and run in a fixed
// order, so each starts from what the one before left: the find and the replace see the sorted
// table, and the copy takes rows whose comments were already replaced. Timed stretches end with a
// paint, while selections and the copy stay outside the clock.
constexpr int kRows = 10000;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
}  // namespace

int main(int argc, char** argv) {
  // wxEntryStart uses the application object it finds and would make a plain console one if none
  // were set, so the GUI object has to come first.
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  CAppServices app;
  auto center = std::make_unique<CDataManageCenter>();
  center->SetProjectTables(std::make_unique<CProjectTables>());
  app.AttachProject(std::make_unique<CProjCenter>(), std::move(center));
  if (!app.CreateModelQueryers("HX5E.so") || !app.GetKeyWord()) {
    std::fprintf(stderr, "the HX5E model library was not found\n");
    return 1;
  }
  FakeDocumentHost host;
  host.services = &app;
  ScriptedUserInteraction answers;  // the replace count's box
  MemoryClipboard clipboard;

  CGVTList* list = app.GetDataManageCenter()->GetGVTList();
  list->AddElemToEnd(kRows);
  for (int i = 0; i < kRows; ++i) {
    CGVTItem* item = list->GetAt(i);
    item->SetName(wxString::Format("Var_%d", i));
    // 7919 shares no factor with 11000 and i stays below 11000, so the addresses are scattered but
    // all different: i = 1 gives D7919, i = 2 gives 15838 - 11000, which is D4838.
    item->SetAddress(wxString::Format("D%d", (i * 7919) % 11000));
    item->SetComment(wxString::Format("motor %d speed", i));
    // The items entered the list before they had these names and addresses, so both maps are
    // brought up to date by hand.
    list->UpdateNameMap(wxString(), item);
    list->UpdateAddrMap(wxString(), item);
  }
  list->CheckNameUnique();
  list->CheckAddressUnique();

  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 750));
  auto owned = std::make_unique<CGVTWorkspaceView>();
  CGVTWorkspaceView& view = *owned;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("Global variable table, %d variables (HX5E)\n", kRows);

  auto start = BenchClock::now();
  view.CreateGridWindow(frame);
  frame->Show();
  g_fBenchPaint(frame);
  g_fBenchReport("open and fill", g_fBenchMilliseconds(start), 500);

  CGVTView& table = *view.GetGVTTable();
  CTableGridWindow& grid = *view.GetGridWindow();
  start = BenchClock::now();
  table.SortOnColumn(GVT_COL_ADDRESS);
  g_fBenchPaint(frame);
  g_fBenchReport("sort by address (header click)", g_fBenchMilliseconds(start), 50);

  tagTableFindOptions find;
  find.find = "motor 9998 speed";
  table.SelectCell(1, 1);
  start = BenchClock::now();
  table.HandleFindRequest(FIND_REQUEST_FIND_NEXT, find);
  g_fBenchPaint(frame);
  g_fBenchReport("find (match in the last rows)", g_fBenchMilliseconds(start), 50);

  tagTableFindOptions replace;
  replace.find = "motor";
  replace.replace = "pump";
  start = BenchClock::now();
  // Every comment holds "motor" once and no name or address does, so there is exactly one matching
  // cell per variable.
  table.HandleFindRequest(FIND_REQUEST_REPLACE_ALL, replace);
  g_fBenchPaint(frame);
  g_fBenchReport("replace all over 10,000 cells", g_fBenchMilliseconds(start), 500);

  table.SelectCell(1, GVT_COL_NAME);
  grid.SelectRange(1, GVT_COL_NAME, 1000, GVT_COL_COMMENT);
  g_fBenchCommand(view, ID_EDIT_COPY);
  table.SelectCell(kRows, GVT_COL_NAME);
  start = BenchClock::now();
  g_fBenchCommand(view, ID_EDIT_PASTE);
  g_fBenchPaint(frame);
  const double paste = g_fBenchMilliseconds(start);
  start = BenchClock::now();
  g_fBenchCommand(view, ID_EDIT_UNDO);
  g_fBenchPaint(frame);
  const double undo = g_fBenchMilliseconds(start);
  g_fBenchReport("paste 1,000 rows", paste, 500);
  g_fBenchReport("undo of that paste", undo, 500);
  g_fBenchReport("paste 1,000 rows and undo", paste + undo, 500);

  table.SelectCell(5000, GVT_COL_NAME);
  start = BenchClock::now();
  table.BeginCellEdit();
  // The table counts rows from 1 and the grid from 0, so 5000 and 4999 are the same row. The text
  // goes straight into the grid, which is why AfterEdit is called by hand.
  grid.SetCellValue(4999, 0, "Var_7");  // a duplicate name
  table.AfterEdit(5000, GVT_COL_NAME);
  g_fBenchPaint(frame);
  g_fBenchReport("one cell edit with its uniqueness check", g_fBenchMilliseconds(start), 20);
  // The grid is expected to have one row beyond the variables; a larger count would mean that the
  // undo left pasted rows behind. The check result is a set of flags, so the duplicate bit is
  // tested on its own.
  if (grid.GetRowCount() != kRows + 1 || !(list->GetAt(4999)->GetCheckResult() & GVT_NAME_DUPLICATE))
    std::printf("unexpected table state\n");

  owned.reset();
  frame->Destroy();
  wxEntryCleanup();
  return 0;
}
