// The chart document on a long chart: 1,000 steps and 1,000 transitions,
// each with a five-network ladder. Saving and loading through the document,
// a row inserted at the top and undone, find, the cross-reference build and
// the memory the chart takes. Run under a display:
// xvfb-run -a build/bin/bench_sfc_document.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/crossref/SFCCrossRef.h"
#include "editors/sfc/SFCDoc.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads this process's resident memory from the Linux status file. For "VmRSS:   51234 kB" the
// text after the six-character label goes to stol, which skips the blanks and stops at the unit,
// giving 51234. Without such a line the result is -1, and differences taken from it mean nothing.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

void PutLadder(CLDData& ladder, int kind, int row, int column, const wxString& text, uint16_t width = 1) {
  SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
  e->SetCoor(row, column);
  e->SetWidth(width);
  e->SetText(text);
  ladder.AddElem(e);
}

// Five networks: a contact and a coil each; a transition ends in TRANS.
void FillLadder(CSFCElemBase& element, int n) {
  CLDData& ladder = *element.GetLDData();
  for (int net = 0; net < 5; ++net) {
    // Operand numbers run on from element to element and wrap at 512: n = 102 gives 510, 511, 0,
    // 1, 2. The step and the transition of the same n use the same numbers, so operands repeat
    // across the chart.
    const wxString i = wxString::Format("%d", (n * 5 + net) % 512);
    PutLadder(ladder, CLDElement::ELEM_NO_CONTACT, net, 0, "X" + i);
    // Only the fifth network of a transition gets the box; its other four, and all five of a step,
    // end in a coil.
    if (element.GetType() == SFC_ELEM_TRANSITION && net == 4)
      PutLadder(ladder, CLDElement::ELEM_BOX, net, 1, "TRANS");
    else
      PutLadder(ladder, CLDElement::ELEM_COIL, net, 1, "Y" + i);
  }
}

// Ten columns of step and transition pairs, 200 rows deep.
CSFCElemList BenchChart() {
  CSFCElemList list;
  for (int n = 0; n < 1000; ++n) {
    // Each group of ten pairs takes two rows, steps above their transitions: n = 37 puts the step
    // at row 6, column 7 and its transition at row 7. The last pair ends on row 199.
    const int row = 2 * (n / 10), col = n % 10;
    const tagSFCCoordinate stepCell{row, col}, transCell{row + 1, col};
    const wxString text = wxString::Format("S%d", 20 + n);
    SmartPtr<CSFCElemBase> step = CSFCElemBase::CreateElem(SFC_ELEM_STEP, &stepCell, &text);
    SmartPtr<CSFCElemBase> trans = CSFCElemBase::CreateElem(SFC_ELEM_TRANSITION, &transCell);
    FillLadder(*step, n);
    FillLadder(*trans, n);
    list.push_back(step);
    list.push_back(trans);
  }
  return list;
}

// The aim is only printed beside the time, never compared, so a missed aim does not change the
// exit code.
void Report(const char* what, double ms, double aim) {
  std::printf("%-44s %8.1f ms   (aim < %.0f ms)\n", what, ms, aim);
}
}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  const wxString path = wxFileName::CreateTempFileName("bench_sfc");
  const long before = ResidentKilobytes();
  {
    CSFCDoc doc;
    CSFCElemList chart = BenchChart();
    doc.AddElements(chart);
    // Drops the undo record of adding the chart, so that saving and the memory reading start from
    // a document without pending history.
    doc.GetHistory().ClearAll();
    std::printf("chart: %d elements, 10,000 ladder networks\n", doc.GetSFCMap()->GetCount());

    auto start = Clock::now();
    if (!doc.OnSaveDocument(path)) return 1;
    Report("saving through the document (no project)", Milliseconds(start), 500);
    std::printf("file size: %lld kB\n", static_cast<long long>(wxFileName(path).GetSize().GetValue() / 1024));

    // Read after the save, so memory the save left in use counts here too.
    std::printf("memory of the built chart: %ld kB\n", ResidentKilobytes() - before);
    CSFCDoc loaded;
    // Taken once the empty document exists, so only the growth from loading counts. The first
    // document stays alive meanwhile; had it been freed, loading could reuse its memory and the
    // growth would look too small.
    const long beforeLoad = ResidentKilobytes();
    start = Clock::now();
    if (!loaded.OnOpenDocument(path)) return 1;
    Report("loading through the document", Milliseconds(start), 500);
    std::printf("memory of the loaded chart: %ld kB\n", ResidentKilobytes() - beforeLoad);

    start = Clock::now();
    // Row 0 is the costly place: the whole chart lies at or below it, so every element has to move
    // down.
    loaded.InsertRow(0);
    Report("a row inserted at the top", Milliseconds(start), 50);
    start = Clock::now();
    // Must directly follow the insertion, as it takes back the latest command. The search and the
    // cross-reference build then work on the chart in its loaded position.
    loaded.Undo();
    Report("that row undone", Milliseconds(start), 50);

    CKeySet keys;
    start = Clock::now();
    const int found = loaded.FindAll("S5", keys, false, false);
    std::printf("%-44s %8.1f ms   (%d matches)\n", "find all \"S5\"", Milliseconds(start), found);

    // What a save in a project adds: the unit's entries and the table file.
    CCrossRefData crossRef;
    start = Clock::now();
    g_fAddSFCToCrossRef(loaded.GetSFCData(), "MAIN.SFC", &crossRef, nullptr, nullptr);
    // Stopped before printing, and apart from the file write below, so the build figure holds only
    // the work in memory.
    const double build = Milliseconds(start);
    std::printf("%-44s %8.1f ms   (%zu entries)\n", "cross-reference build", build,
                crossRef.GetCrossRefArray().size());
    const wxString crossRefPath = wxFileName::CreateTempFileName("bench_sfc_crs");
    start = Clock::now();
    crossRef.SaveFile(crossRefPath);
    std::printf("%-44s %8.1f ms\n", "cross-reference file written", Milliseconds(start));
    wxRemoveFile(crossRefPath);
  }
  wxRemoveFile(path);
  // Comes after the block above has closed, so both documents and their elements are destroyed
  // while the toolkit is still running.
  wxEntryCleanup();
  return 0;
}
