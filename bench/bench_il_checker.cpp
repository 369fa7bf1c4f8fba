// Checks a 100,000-line IL program line by line with the IL line checker and
// prints the time beside its aim. Run from the program folder (build/bin).
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "bench/BenchModel.h"

// Measures how many IL lines per second the line checker gets through. The hardware and
// instruction queryers are lent to a data center holding 500 variables, 100,000 lines are made up
// beforehand from twelve patterns, and one verifier then checks them in turn, so the clock covers
// only the checking. The inner block ends the verifier and the center before the queryers are
// released.
int main() {
  wxInitializer toolkit;
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  if (!g_fLoadBenchModel(hardware, instructions)) return 1;
  {
    CDataManageCenter center;
    center.SetQueryer(hardware, instructions, nullptr);
    CGVTList* globals = center.GetGVTList();
    // Defines Var0 to Var499; the ADD pattern below asks for Var2 to Var171, which all exist.
    for (int i = 0; i < 500; ++i)
      globals->InsertAt(i, std::make_unique<CGVTItem>(wxString::Format("Var%d", i),
                                                      wxString::Format("D%d", 1000 + i)),
                        false);

    const char* const forms[] = {
        "LD X%o",          "AND M%d",           "OUT Y%o   // output",  "MOV K%d D%d",
        "LD>= D%d K%d",    "DMOV D%d D%d",      "ADD D%d Var%d D%d",   "MOV K4M%d D%dZ1",
        "RADD D%d 1.5 D%d", "// comment %d",    "SET S%d",             "TON T%d K%d",
    };
    constexpr int kLines = 100000;
    std::vector<wxString> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
      // Twelve lines in a row share one n: i = 30 gives n = 2 and pattern 6, "ADD D2 Var4 D6".
      // Patterns with fewer placeholders ignore the numbers left over.
      const int n = (i / 12) % 170;  // X and Y stay inside X0-X255 (octal)
      lines.push_back(wxString::Format(forms[i % 12], n, n + 2, n + 4));
    }

    // The verifier is given back through Release, not delete, and being declared after the center
    // it is gone first.
    std::unique_ptr<ICompileExecuter, void (*)(ICompileExecuter*)> verifier(
        ICompilerCreater().CreateILVerifier(nullptr, &center),
        [](ICompileExecuter* v) { v->Release(); });
    tagCheckResult result;
    verifier->Verify("NOP", &result, 0);  // the instruction index is built once
    const auto start = std::chrono::steady_clock::now();
    int accepted = 0;
    for (const wxString& line : lines) accepted += verifier->Verify(line, &result, 0) ? 1 : 0;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    constexpr double kAimSeconds = 0.1;
    std::printf("IL line checker: %d lines (%d accepted) in %.3f s (aim: under %.3f s%s), "
                "%.0f lines per second\n",
                kLines, accepted, seconds, kAimSeconds, seconds < kAimSeconds ? "" : ", MISSED",
                kLines / seconds);
    // Detached before the center is destroyed, because this function releases the queryers itself
    // below.
    center.SetQueryer(nullptr, nullptr, nullptr);
  }
  hardware->Release();
  instructions->Release();
  return 0;
}
