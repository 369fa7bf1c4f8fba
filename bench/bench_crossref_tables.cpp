// The cross-reference and element usage tables and the trajectory monitor
// in the program's frame over a project of about 64,000 steps (IL, ladder
// and chart units), each step driven as the user drives it and ending with
// the frame painted: Renew, filling the cross-reference table, a header
// sort and a find at 10,000 entries, filling the usage table, and one
// trajectory update. Run under a display:
// xvfb-run -a build/bin/bench_crossref_tables [--keep]
// (--keep leaves the project folder and prints its place.)
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstring>

#include "app/common/CommandIds.h"
#include "app/find/FindRequestRules.h"
#include "app/project/ProjCenter.h"
#include "bench/BenchFrameProject.h"
#include "bench/BenchTiming.h"
#include "bench/LDBenchProgram.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "platform/datamodel/sfc/SFCElem.h"
#include "tables/crossref/CrossRefWorkspaceView.h"
#include "tables/trajectory/TrajectoryDoc.h"
#include "tables/trajectory/TrajectoryRegisters.h"
#include "tables/usage/UsageWorkspaceView.h"

namespace {
// Builds a project of generated programs on disk, opens its tables in the frame and times each
// step from the command to the painted result. Each writer saves one unit to a path that UnitPath
// has registered with the project, and main ends with 1 as soon as a save fails. The steps depend
// on their order: Renew fills the cross-reference data that the next fill shows, and that same
// data is then cut down for the sort and the find. The timings go to the output only and do not
// change the exit code.
constexpr int kILUnits = 32;
constexpr int kILLines = 1000;     // one step a line
// The IL units give 32 * 1000 = 32,000 steps and the ladder units 8 * 500 * 6 = 24,000.
constexpr int kLDUnits = 8;
constexpr int kLDNetworks = 500;   // six steps a network
constexpr int kCharts = 2;
constexpr int kChartSteps = 100;   // a step and a transition, five networks each

// Registers a new subprogram file and returns the place its record gives. An id of zero or less,
// or a failed record lookup, gives an empty string, which the caller hands on to the writer.
wxString UnitPath(CAppServices& services, int fileType) {
  const int id = services.GetProjCenter()->NewFileProp(fileType, PROG_TYPE_SUB);
  tagFileProp record;
  return id > 0 && services.GetFileProp(id, record) ? record.strPath : wxString();
}

bool WriteIL(const wxString& path, int unit) {
  wxString text;
  for (int line = 0; line < kILLines; ++line) {
    const int n = unit * kILLines + line;
    switch (line % 4) {
      // X and Y numbers are written in octal: n = 100 gives X144, and n % 256 keeps them at or
      // below 377.
      case 0: text += wxString::Format("LD X%o\n", n % 256); break;
      case 1: text += wxString::Format("AND M%d\n", n % 2000); break;
      // The target is spread by a factor of seven: n = 1002 moves D1002 to D14, since 7014 % 7000
      // is 14.
      case 2: text += wxString::Format("MOV D%d D%d\n", n % 7000, (n * 7) % 7000); break;
      default: text += wxString::Format("OUT Y%o\n", n % 256); break;
    }
  }
  CILData data;
  data.SetText(text);
  return data.SaveFile(path);
}

// Takes no unit number, so every ladder unit is built with the same arguments.
bool WriteLD(const wxString& path) {
  CLDData data;
  BuildBenchLadder(data, kLDNetworks);
  return data.SaveFile(path);
}

// Fills five networks, each with a contact in column 0 and an output in column 1. The operand
// number is (n * 5 + net) % 200, so it repeats after 40 steps: n = 41 with net = 2 gives 207 % 200
// = 7.
void FillChartLadder(CSFCElemBase& element, int n) {
  CLDData& ladder = *element.GetLDData();
  for (int net = 0; net < 5; ++net) {
    const wxString i = wxString::Format("%d", (n * 5 + net) % 200);
    PutBenchElement(ladder, CLDElement::ELEM_NO_CONTACT, net, 0, "LD", "X" + i);
    // The last network of a transition ends in the TRANS box instead of a coil; its other four are
    // like those of the step.
    if (element.GetType() == SFC_ELEM_TRANSITION && net == 4)
      PutBenchElement(ladder, CLDElement::ELEM_BOX, net, 1, "", "TRANS");
    else
      PutBenchElement(ladder, CLDElement::ELEM_COIL, net, 1, "OUT", "M" + i);
  }
}

bool WriteChart(const wxString& path) {
  CSFCData data;
  for (int n = 0; n < kChartSteps; ++n) {
    // Ten steps share a row, and each has its transition in the row below, so steps take the even
    // rows: n = 37 puts the step at row 6, column 7 and its transition at row 7, column 7.
    const int row = 2 * (n / 10), col = n % 10;
    const tagSFCCoordinate stepCell{row, col}, transCell{row + 1, col};
    const wxString text = wxString::Format("S%d", 20 + n);
    SmartPtr<CSFCElemBase> step = CSFCElemBase::CreateElem(SFC_ELEM_STEP, &stepCell, &text);
    SmartPtr<CSFCElemBase> trans = CSFCElemBase::CreateElem(SFC_ELEM_TRANSITION, &transCell);
    FillChartLadder(*step, n);
    FillChartLadder(*trans, n);
    // The map key is the cell flattened to one number and has to agree with the coordinate the
    // element was created with. Keys stay distinct while col is below m_lMaxCols; here it is at
    // most 9.
    data.GetSFCMap()->SetAt(static_cast<uint32_t>(row * CSFCElemBase::m_lMaxCols + col), step);
    data.GetSFCMap()->SetAt(static_cast<uint32_t>((row + 1) * CSFCElemBase::m_lMaxCols + col), trans);
  }
  return data.SaveFile(path);
}

// Opens only the first file of the type. Null means that no such file exists or that its document
// did not open; the dynamic_cast in main passes null on and the run ends with 1.
wxView* OpenOfType(CAppServices& services, int type) {
  for (const tagFileProp& f : *services.GetFileList())
    if (f.nFileType == type) {
      wxDocument* doc = services.OpenProjectFile(f.nId);
      return doc ? doc->GetFirstView() : nullptr;
    }
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  // The switch counts only as the first argument.
  const bool keep = argc > 1 && std::strcmp(argv[1], "--keep") == 0;
  // A toolkit assertion is reported, not shown in a box nobody closes; the
  // menus' old command numbers pass.
  wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
    std::fprintf(stderr, "assertion %s:%d %s %s\n", static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(cond.utf8_str()), static_cast<const char*>(msg.utf8_str()));
  });
  g_fInstallCommandIdAssertFilter();
  // wxEntryStart works on the application object set here, as no application macro in this program
  // supplies one.
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  // Line buffering brings each result out as soon as it is printed, even into a pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CBenchFrameProject project;
  if (!project.Open("bench_crossref", "HX5E", 1)) {
    std::fprintf(stderr, "the project was not made\n");
    return 1;
  }
  CAppServices& services = project.services;
  for (int u = 0; u < kILUnits; ++u)
    if (!WriteIL(UnitPath(services, FILE_TYPE_IL), u)) return 1;
  for (int u = 0; u < kLDUnits; ++u)
    if (!WriteLD(UnitPath(services, FILE_TYPE_LD))) return 1;
  for (int u = 0; u < kCharts; ++u)
    if (!WriteChart(UnitPath(services, FILE_TYPE_SFC))) return 1;
  services.GetProjCenter()->SaveProjectFile();
  project.frame->SetSize(1200, 900);
  project.frame->Show();
  // Paints once before the first clock starts, so that showing the frame is not charged to the
  // first step.
  g_fBenchPaint(project.frame);
  std::printf("project: %d IL units of %d lines, %d ladder units of %d networks, %d charts of %d steps\n",
              kILUnits, kILLines, kLDUnits, kLDNetworks, kCharts, kChartSteps);

  auto start = BenchClock::now();
  auto* crossRef = dynamic_cast<CCrossRefWorkspaceView*>(OpenOfType(services, FILE_TYPE_CROSSREF));
  g_fBenchPaint(project.frame);
  const double openEmpty = g_fBenchMilliseconds(start);
  if (!crossRef) return 1;
  start = BenchClock::now();
  g_fBenchCommand(*crossRef, 33113);  // Renew
  g_fBenchPaint(project.frame);
  const double renew = g_fBenchMilliseconds(start);
  // A reference to the centre's own data, not a copy: cutting it down later changes what the table
  // shows.
  CCrossRefData& data = *services.GetDataManageCenter()->GetCrossRefData();
  std::printf("cross reference: %d entries (opening the empty table %.1f ms)\n", data.GetSize(), openEmpty);
  g_fBenchReport("Renew (rebuild, refill, paint)", renew, 1000);
  start = BenchClock::now();
  // Fills again without rebuilding the data, which separates the cost of the table from that of
  // Renew above.
  crossRef->ShowAddressingWay(0);
  g_fBenchPaint(project.frame);
  g_fBenchReport("fill the cross-reference table", g_fBenchMilliseconds(start), 500);

  auto* usage = dynamic_cast<CUsageWorkspaceView*>(OpenOfType(services, FILE_TYPE_USAGE));
  if (!usage) return 1;
  start = BenchClock::now();
  g_fBenchCommand(*usage, 33113);  // Renew, then the full fill
  g_fBenchPaint(project.frame);
  const double usageRenew = g_fBenchMilliseconds(start);
  start = BenchClock::now();
  usage->GetUsageTable()->FillGrid();
  g_fBenchPaint(project.frame);
  g_fBenchReport("fill the usage table", g_fBenchMilliseconds(start), 500);
  std::printf("%-48s %9.2f ms\n", "usage table Renew (rebuild and fill)", usageRenew);

  // 10,000 entries: the first ones of the project.
  std::vector<CCrossRefInfo> first;
  // Copies the entries by value, because the pointers from GetAt lead into the data that the next
  // statement frees.
  for (int i = 0; i < 10000 && i < data.GetSize(); ++i) first.push_back(*data.GetAt(i));
  data.FreeCrossRefInfo();
  // Each entry goes back as a new heap object whose ownership passes to the data.
  for (const CCrossRefInfo& e : first) data.Add(std::make_unique<CCrossRefInfo>(e));
  // Refills outside the clock, so that the sort and the find meet the shortened list and not the
  // old rows.
  crossRef->ShowAddressingWay(0);
  g_fBenchPaint(project.frame);
  CTableGridWindow& grid = *crossRef->GetGridWindow();
  start = BenchClock::now();
  {
    // Row -1 marks a column label in wxGrid, and the column is CRT_COL_ELEM less one because the
    // grid counts from zero.
    wxGridEvent click(grid.GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, &grid, -1, CRT_COL_ELEM - 1);
    // The event is handled before this call returns, so the sort falls inside the measured time; a
    // queued event would not.
    grid.ProcessWindowEvent(click);
  }
  g_fBenchPaint(project.frame);
  g_fBenchReport("header sort at 10,000 entries", g_fBenchMilliseconds(start), 50);
  tagTableFindOptions find;
  // Starts like a real file name, so a comparison with that name fails only after its last
  // character. There must be at least one entry.
  find.find = first.back().GetFileName() + "_absent";
  crossRef->GetTable()->SelectCell(1, 1);
  start = BenchClock::now();
  crossRef->GetTable()->HandleFindRequest(FIND_REQUEST_FIND_NEXT, find);
  g_fBenchPaint(project.frame);
  g_fBenchReport("find at 10,000 entries (no match: every cell)", g_fBenchMilliseconds(start), 50);

  auto* monitorDoc = dynamic_cast<CElemGraphicMonDoc*>(services.OpenProjectFile(-1, FILE_TYPE_TRAJECTORY));
  if (!monitorDoc) return 1;
  CMonitElemBuffer buffer;
  monitorDoc->FillWatchBuffer(&buffer);
  for (const wxString& name : g_fTrajectoryRegisterNames())
    buffer.StoreWords(wxString(wxUniChar(2)) + name, {static_cast<uint16_t>(name.Mid(1).Len() * 7)});
  constexpr int kUpdates = 200;
  double total = 0;
  for (int i = 0; i < kUpdates; ++i) {
    // Cycles through 1 to 8 (i = 7 stores 8, i = 8 stores 1), so every update brings a value
    // different from the last. It is stored before the clock starts.
    buffer.StoreWords(wxString(wxUniChar(2)) + "D5330", {static_cast<uint16_t>(i % 8 + 1)});
    start = BenchClock::now();
    monitorDoc->ReadWatchBuffer(&buffer);
    g_fBenchPaint(project.frame);
    total += g_fBenchMilliseconds(start);
  }
  g_fBenchReport("one trajectory update (mean of 200, painted)", total / kUpdates, 1);

  if (keep) {
    std::printf("project kept in %s\n", static_cast<const char*>(project.work.utf8_str()));
    // With the path emptied, Close has no folder to remove; the path must therefore be printed
    // first.
    project.work.clear();
  }
  // The frame has to go while the toolkit is still running.
  project.Close();
  wxEntryCleanup();
  return 0;
}
