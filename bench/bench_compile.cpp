// Compiles a 10,000-network HX5E project (64,000 steps, the series'
// capacity) and a 1,000-network one through the compiler library, from the
// unit file to the written image files, with the main program as an
// instruction list and as a ladder, and prints the times beside the aim.
// Run from the program folder (build/bin).
#include <stdlib.h>
#include <wx/event.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/tables/ProjectTables.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "bench/BenchModel.h"

namespace {
// Networks of 6 steps, and of 7 for four in ten: 10,000 of them (two
// 7-step ones less) fill the 64,000 steps with FEND and END. Returns the steps.
int AddNetwork(CILData& il, int i) {
  const int n = i % 170;  // X and Y stay inside 0-255 (octal)
  // The two exceptions make the sum exact: 10,000 networks of 6 steps are 60,000, the 3,998 longer
  // ones add one each, and FEND and END bring 63,998 to 64,000. With 1,000 networks it is 6,000 +
  // 400 + 2 = 6,402.
  if (i % 10 < 4 && i != 9990 && i != 9991) {
    il.AddNewLine(wxString::Format("LD X%o", n));
    il.AddNewLine("INV");
    il.AddNewLine(wxString::Format("OUT Y%o", n));
    il.AddNewLine(wxString::Format("OUT M%d", i % 8000));
    return 7;
  }
  // Only last digits 4 to 9 reach this point, besides 9990 and 9991: odd ones become a contact
  // network, even ones an addition.
  if (i % 2) {
    il.AddNewLine(wxString::Format("LD X%o", n));
    il.AddNewLine(wxString::Format("AND M%d", i % 8000));
    il.AddNewLine(wxString::Format("OUT Y%o", n));
    return 6;
  }
  il.AddNewLine(wxString::Format("LD M%d", i % 8000));
  // The constant is the network's own number while the register wraps: network 8004 gives "ADD D4
  // K8004 D4".
  il.AddNewLine(wxString::Format("ADD D%d K%d D%d", i % 8000, i, i % 8000));
  return 6;
}

void Put(CLDData& ladder, int kind, int row, int column, const wxString& name,
         const wxString& text = wxString()) {
  SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
  e->SetCoor(row, column);
  e->SetName(name);
  e->SetText(text);
  ladder.AddElem(e);
}

// The same networks as rungs, one row each: the ladder reading comes first.
int AddRung(CLDData& ladder, int i) {
  const int n = i % 170;
  // Must stay the same test as in AddNetwork, or the two forms of the program no longer have equal
  // step counts.
  const bool seven = i % 10 < 4 && i != 9990 && i != 9991;
  if (!seven && i % 2 == 0) {
    Put(ladder, CLDElement::ELEM_NO_CONTACT, i, 0, "LD", wxString::Format("M%d", i % 8000));
    // Built without Put because a box also needs a width. Its whole instruction is in the text,
    // with no name set.
    auto box = CLDData::CreateCorrespondElem(CLDElement::ELEM_BOX);
    box->SetCoor(i, 1);
    box->SetWidth(4);
    box->SetText(wxString::Format("ADD D%d K%d D%d", i % 8000, i, i % 8000));
    ladder.AddElem(box);
    return 6;
  }
  Put(ladder, CLDElement::ELEM_NO_CONTACT, i, 0, "LD", wxString::Format("X%o", n));
  Put(ladder, CLDElement::ELEM_NO_CONTACT, i, 1, "AND", wxString::Format("M%d", i % 8000));
  // The inverter takes column 2 and moves the coil to column 3. The rung keeps the AND contact
  // where the list has a second OUT, so both count 7 steps.
  if (seven) Put(ladder, CLDElement::ELEM_INVERT, i, 2, "INV");
  Put(ladder, CLDElement::ELEM_COIL, i, seven ? 3 : 2, "OUT", wxString::Format("Y%o", n));
  return seven ? 7 : 6;
}

struct Outcome {
  int steps = 2;  // FEND and END
  double seconds = 0;
  // Stays -1, which counts as a failure, unless the finish message brings another value.
  long result = -1;
};

// Writes a main program of the given size into its own folder, points the centre at that folder
// and compiles it. The steps are added up as the networks are made, not read back from the
// compiler. Calls share one centre, so each sets the project path anew and clears the compile
// messages of the one before.
Outcome Compile(CDataManageCenter& center, const std::filesystem::path& folder, int networks,
                bool ladder) {
  std::filesystem::create_directories(folder / "POUS");
  Outcome outcome;
  tagProjFileEntry main;
  main.nId = 1;
  // The type has to agree with the file written below: 1 for a ladder, 0 for an instruction list.
  main.nFileType = ladder ? 1 : 0;
  main.nProgType = 0;
  main.nNumber = 0;
  main.strName = "MAIN";
  main.strPath = wxString::FromUTF8((folder / (ladder ? "POUS/MAIN.ld" : "POUS/MAIN.il")).string());
  if (ladder) {
    CLDData unit;
    for (int i = 0; i < networks; ++i) outcome.steps += AddRung(unit, i);
    unit.IncreaseMaxElemRow(networks);
    unit.SaveFile(main.strPath);
  } else {
    CILData unit;
    for (int i = 0; i < networks; ++i) outcome.steps += AddNetwork(unit, i);
    unit.SaveFile(main.strPath);
  }
  center.SetProjectPath(wxString::FromUTF8(folder.string()));
  CErrorCenter::ClearMessage(PAGE_COMPILE);

  wxEvtHandler frame;
  frame.Bind(EVT_WINDOW_MESSAGE, [&](CWindowMessageEvent& e) { outcome.result = e.GetLParam(); },
             WM_COMPILE_FINISHED);
  // The clock starts after the unit is saved, so building and saving the program are not timed,
  // while reading it is part of the job.
  const auto start = std::chrono::steady_clock::now();
  ICompileExecuter* job = ICompilerCreater().CreateCompiler({main}, &frame, CMP_OPTION_PROJECT, &center);
  job->Execute();
  // No event loop runs here, so a queued finish message reaches the handler only through this
  // call. It must come before the outcome is returned.
  frame.ProcessPendingEvents();
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}
}  // namespace

int main() {
  wxInitializer toolkit;
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  if (!g_fLoadBenchModel(hardware, instructions)) return 1;
  std::string pattern = (std::filesystem::temp_directory_path() / "vvbench-XXXXXX").string();
  // mkdtemp fills in the X's in place and creates the folder; every project of the run gets a
  // subfolder of it.
  const std::filesystem::path folder = mkdtemp(pattern.data());
  int status = 0;
  {
    CDataManageCenter center;
    center.SetQueryer(hardware, instructions, nullptr);
    center.SetProjectTables(g_fCreateProjectTables());
    // Ten networks are enough, as only the side effect counts; the outcome is not looked at.
    Compile(center, folder / "warm", 10, false);  // the instruction index is built once per checker

    constexpr double kAimSeconds = 0.5;
    for (const bool ladder : {false, true}) {
      const char* kind = ladder ? "LD" : "IL";
      // The size and kind make up the folder name, such as smallIL or largeLD, so no compile finds
      // the files of another.
      const Outcome small = Compile(center, folder / (std::string("small") + kind), 1000, ladder);
      const Outcome large = Compile(center, folder / (std::string("large") + kind), 10000, ladder);
      for (const auto& [networks, o] : {std::pair{1000, small}, std::pair{10000, large}}) {
        std::printf("%s compile of %5d networks (%5d steps): %.3f s, %.0f steps per second%s\n",
                    kind, networks, o.steps, o.seconds, o.steps / o.seconds,
                    o.result == 0 ? "" : " (FAILED)");
        // Only a failed compile changes the exit status; a missed aim is just printed.
        if (o.result != 0) status = 1;
      }
      // The growth is the large time over the small one: 0.40 s against 0.04 s is 10.0x, in step
      // with the size. A clearly higher figure means the time grows faster than the program.
      std::printf("%s aim: 10,000 networks under %.3f s: %s; growth %.1fx for 10x the program\n",
                  kind, kAimSeconds, large.seconds < kAimSeconds ? "met" : "MISSED",
                  large.seconds / small.seconds);
    }
    // Detached before the centre ends and before the queryers are released.
    center.SetQueryer(nullptr, nullptr, nullptr);
  }
  hardware->Release();
  instructions->Release();
  std::error_code ec;
  // The error code keeps a failed clean-up from throwing; it is not reported.
  std::filesystem::remove_all(folder, ec);
  return status;
}
