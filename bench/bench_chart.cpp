// Compiles a chart of 1,000 steps whose actions have five networks each
// through the compiler library (unit file to image files), converts it to an
// instruction list and that list back to a chart through the converter, the
// jobs View > Instruction List and View > SFC start, and prints the times
// beside the aims. Run from the program folder (build/bin).
#include <stdlib.h>
#include <wx/event.h>
#include <wx/filefn.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "platform/datamodel/tables/ProjectTables.h"
#include "bench/BenchModel.h"

namespace {
constexpr int kSteps = 1000;
constexpr int kActionNetworks = 5;

// The kind picks the element class, while the name and text carry the instruction and its operand,
// such as "LD" and "X17".
void PutElement(CLDData& ladder, int kind, int row, int column, const wxString& name, const wxString& text) {
  SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
  e->SetCoor(row, column);
  e->SetName(name);
  e->SetText(text);
  ladder.AddElem(e);
}

// Every element goes into column 0, so its row alone sets its place in the sequence. It is stored
// in the map under the key it computes from its own cell. An empty text is handed on as a null
// pointer, as for the transitions.
SmartPtr<CSFCElemBase> ChartElement(CSFCData& chart, int type, int row, const wxString& text) {
  const tagSFCCoordinate cell{row, 0};
  SmartPtr<CSFCElemBase> e = CSFCElemBase::CreateElem(type, &cell, text.empty() ? nullptr : &text);
  chart.GetSFCMap()->SetAt(e->GetItemKey(CSFCElemBase::m_lMaxCols), e);
  return e;
}

// S0, then S20 upwards, one sequence; the last transition jumps back to S0.
void BuildChart(CSFCData& chart) {
  for (int i = 0; i < kSteps; ++i) {
    // Numbers 1 to 19 are skipped: i = 1 gives S20 and i = 999 gives S1018. Step i stands on row
    // 2i and its transition on row 2i + 1, so steps and transitions alternate down the column.
    const int number = i == 0 ? 0 : 19 + i;
    SmartPtr<CSFCElemBase> step = ChartElement(chart, i == 0 ? SFC_ELEM_INITIAL_STEP : SFC_ELEM_STEP, 2 * i,
                                               wxString::Format("S%d", number));
    for (int n = 0; n < kActionNetworks; ++n) {
      PutElement(*step->GetLDData(), CLDElement::ELEM_NO_CONTACT, n, 0, "LD", wxString::Format("X%o", (i + n) % 64));
      // Each network drives a coil of its own: step 1, network 2 gives M7, and the last one, step
      // 999, network 4, gives M4999. The contacts repeat, from X0 to X77 in octal.
      PutElement(*step->GetLDData(), CLDElement::ELEM_COIL, n, 1, "OUT", wxString::Format("M%d", (i * 5 + n) % 8000));
    }
    SmartPtr<CSFCElemBase> trans = ChartElement(chart, SFC_ELEM_TRANSITION, 2 * i + 1, {});
    trans->InitAsTrans();
    PutElement(*trans->GetLDData(), CLDElement::ELEM_NO_CONTACT, 0, 0, "LD", wxString::Format("X%o", i % 64));
  }
  // Row 2000 comes directly after the last transition, on row 1999.
  ChartElement(chart, SFC_ELEM_JUMP, 2 * kSteps, "S0");
}

struct Outcome {
  double seconds = 0;
  // Stays -1 when no finish message arrives. Since only 0 counts as success, a job that never
  // reports is shown as failed.
  long result = -1;
};

// Times one job from its creation to the delivery of its finish message. There is no event loop
// here, so messages queued for the frame are delivered by hand after Execute; the result must have
// been sent by then to be seen. The handler writes into the local outcome, and the frame that
// holds it ends with this call.
template <class Start>
Outcome Run(int message, Start start) {
  Outcome outcome;
  wxEvtHandler frame;
  frame.Bind(EVT_WINDOW_MESSAGE, [&](CWindowMessageEvent& e) {
    // A finished compile carries its result in the LParam, a finished conversion in the WParam.
    outcome.result = message == WM_COMPILE_FINISHED ? e.GetLParam() : e.GetWParam();
  }, message);
  const auto begin = std::chrono::steady_clock::now();
  ICompileExecuter* job = start(&frame);
  if (job) job->Execute();
  frame.ProcessPendingEvents();
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return outcome;
}

// Describes the main program as a project file. Chart and list share the id 1 and the name MAIN,
// and differ in the type (2 for the chart, 0 for the list) and the file in POUS.
tagProjFileEntry Unit(const std::filesystem::path& folder, int type, const char* file) {
  tagProjFileEntry unit;
  unit.nId = 1;
  unit.nFileType = type;
  unit.nProgType = 0;
  unit.nNumber = 0;
  unit.strName = "MAIN";
  unit.strPath = wxString::FromUTF8((folder / "POUS" / file).string());
  return unit;
}
}  // namespace

int main() {
  wxInitializer toolkit;
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  if (!g_fLoadBenchModel(hardware, instructions)) return 1;
  std::string pattern = (std::filesystem::temp_directory_path() / "vvbench-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, so it needs the string's own writable
  // buffer.
  const std::filesystem::path folder = mkdtemp(pattern.data());
  std::filesystem::create_directories(folder / "POUS");
  int status = 0;
  {
    // The block ends the centre's life before the queryers it was given are released below.
    CDataManageCenter center;
    center.SetQueryer(hardware, instructions, nullptr);
    center.SetProjectTables(g_fCreateProjectTables());
    center.SetProjectPath(wxString::FromUTF8(folder.string()));
    const tagProjFileEntry chart = Unit(folder, 2, "MAIN.sfc");
    {
      // The chart lives only until it is saved; the jobs are given the unit's path, not this
      // object.
      CSFCData data;
      BuildChart(data);
      data.SaveFile(chart.strPath);
    }
    const wxString converted = g_fConvertedUnitPath(wxString::FromUTF8(folder.string()), chart.nId);
    const tagProjFileEntry list = Unit(folder, 0, "MAIN.il");

    // The instruction index is built once per checker: warm it first.
    Run(WM_COMPILE_FINISHED, [&](wxEvtHandler* frame) {
      // The outcome of this run is dropped; the timed compile follows with the whole-project
      // option.
      return ICompilerCreater().CreateCompiler({chart}, frame, CMP_OPTION_PROGRAM, &center);
    });
    const Outcome compile = Run(WM_COMPILE_FINISHED, [&](wxEvtHandler* frame) {
      return ICompilerCreater().CreateCompiler({chart}, frame, CMP_OPTION_PROJECT, &center);
    });
    const Outcome toList = Run(WM_CONVERT_FINISHED, [&](wxEvtHandler* frame) {
      return ICompilerCreater().CreateConverter({chart}, frame, CONVERT_TO_IL, &center);
    });
    // The list written by the first conversion becomes the main program that the second one reads,
    // so the rename must stand between them. It falls outside both times, and true lets it replace
    // an existing file.
    wxRenameFile(converted, list.strPath, true);
    const Outcome toChart = Run(WM_CONVERT_FINISHED, [&](wxEvtHandler* frame) {
      return ICompilerCreater().CreateConverter({list}, frame, CONVERT_TO_SFC, &center);
    });

    constexpr double kAimSeconds = 0.5;
    const struct {
      const char* what;
      Outcome outcome;
    } rows[] = {{"compile of the chart (whole project)", compile},
                {"conversion of the chart to IL", toList},
                {"conversion of the IL back to a chart", toChart}};
    std::printf("chart of %d steps, %d action networks each\n", kSteps, kActionNetworks);
    for (const auto& row : rows) {
      // The result decides the exit status; a missed aim only changes the printed word.
      const bool ok = row.outcome.result == 0;
      std::printf("%-38s %.3f s  aim under %.1f s: %s%s\n", row.what, row.outcome.seconds, kAimSeconds,
                  row.outcome.seconds < kAimSeconds ? "met" : "MISSED", ok ? "" : " (FAILED)");
      if (!ok) status = 1;
    }
    // The centre lets go of the queryers while they are still alive.
    center.SetQueryer(nullptr, nullptr, nullptr);
  }
  hardware->Release();
  instructions->Release();
  std::error_code ec;
  // With an error code remove_all does not throw, so a folder that cannot be removed leaves the
  // status as it is.
  std::filesystem::remove_all(folder, ec);
  return status;
}
