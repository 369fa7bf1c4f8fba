// The ladder document on a long program: building 10,000 networks,
// formatting, saving with the cross-reference rebuild, loading, and the cost
// of one edit at the start of a long program against a short one. Run under
// a display: xvfb-run -a build/bin/bench_ld_document.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "LDBenchProgram.h"
#include "app/crossref/LDCrossRef.h"
#include "editors/ld/LDDoc.h"
#include "platform/compiler/CheckResult.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {
using Clock = std::chrono::steady_clock;

// Times the ladder document from building a program to editing it. One 10,000-network program is
// built, formatted, saved and loaded, each stage working on the result of the one before; then the
// same single insert is timed in a long and a short program, and a ratio near 1 means that its
// cost does not grow with length. All the programs pass through one temporary file, overwritten
// each time and removed at the end.
double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Finds the line that starts with "VmRSS:" and lets stol skip the blanks and stop before the unit,
// so "VmRSS:  5120 kB" gives 5120. Returns -1 when there is no such line.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// One contact placed at the start of the document's program (insert mode).
double TimeOneInsert(CLDDoc& doc) {
  tagCheckResult contact;
  contact.strInsName = "LD";
  contact.nInsClass = 3;  // may stand anywhere
  contact.nElemKind = CLDElement::ELEM_NO_CONTACT;
  // There is one operand, so the address, symbol, kind and type lists get one entry each and stay
  // in step.
  contact.strAddrList.Add("X7");
  contact.strSymbolList.Add("");
  contact.nOperandKinds = {0};
  contact.nDataTypes = {1};
  // Set before each insert, so that the place does not depend on where an earlier insert or undo
  // left the cursor.
  doc.SetCursorCell(0, 0);
  const auto start = Clock::now();
  doc.InsertElement(&contact, nullptr, false, false);
  return Milliseconds(start);
}

double InsertIntoProgramOf(int networks, const wxString& path) {
  CLDData data;
  BuildBenchLadder(data, networks);
  data.SaveFile(path);
  CLDDoc doc;
  doc.OnOpenDocument(path);
  // Undoing the first insert lets the measured one start from the program as loaded, without an
  // extra contact in it.
  TimeOneInsert(doc);  // warm
  doc.Undo();
  return TimeOneInsert(doc);
}
}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  const wxString path = wxFileName::CreateTempFileName("bench_ld");
  const long before = ResidentKilobytes();
  {
    CLDData data;
    auto start = Clock::now();
    BuildBenchLadder(data, 10000);
    std::printf("building 10,000 networks (%d elements): %.1f ms\n", data.GetElemCount(), Milliseconds(start));
    start = Clock::now();
    data.RemoveEmptyLines();
    data.Format(12);
    std::printf("formatting: %.1f ms\n", Milliseconds(start));
    start = Clock::now();
    data.SaveFile(path);
    CCrossRefData crossRef;
    g_fAddLDToCrossRef(&data, "MAIN.LD", &crossRef, std::nullopt, nullptr, nullptr);
    std::printf("saving with the cross reference (%zu entries): %.1f ms (limit 250)\n",
                crossRef.GetCrossRefArray().size(), Milliseconds(start));
    CLDDoc doc;
    start = Clock::now();
    doc.OnOpenDocument(path);
    std::printf("loading into the document: %.1f ms (limit 250)\n", Milliseconds(start));
    start = Clock::now();
    const std::size_t networks = doc.GetNetworks()->size();
    std::printf("networks derived (%zu): %.1f ms\n", networks, Milliseconds(start));
    // Taken while the source data, the cross reference and the document are all alive, so the
    // difference covers the three together.
    std::printf("memory used: %ld kB\n", ResidentKilobytes() - before);
  }
  const double longInsert = InsertIntoProgramOf(10000, path);
  const double shortInsert = InsertIntoProgramOf(10, path);
  std::printf("one insert at the start: %.3f ms in 10,000 networks, %.3f ms in 10; ratio %.2f\n", longInsert,
              shortInsert, shortInsert > 0 ? longInsert / shortInsert : 0.0);
  wxRemoveFile(path);
  wxEntryCleanup();
  return 0;
}
