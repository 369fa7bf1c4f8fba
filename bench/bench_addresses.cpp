// Parses and normalises 1,000,000 element addresses and round-trips a
// 100,000-line IL program file; prints the time per item beside its aim.
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/SymbolNameParser.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "bench/BenchModel.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}
}  // namespace

// Returns 1 when the model cannot be loaded or the IL round trip fails. A missed time aim is only
// printed and leaves the result at 0.
int main() {
  // Declared first so that wx is shut down last, after the strings and programs below are gone.
  wxInitializer toolkit;
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  if (!g_fLoadBenchModel(hardware, instructions)) return 1;

  // Lower and upper case, octal (%o) and decimal numbers, and suffixed forms are mixed, so both
  // loops meet every form equally often.
  const char* const forms[] = {"x%o", "D%d", "K4M%d", "D%dZ3", "K2Y%oZ1", "m%d", "SD%d", "D%d.7"};
  constexpr int kAddresses = 1000000;
  std::vector<wxString> texts;
  texts.reserve(kAddresses);
  // The form changes with each text and the number with every eighth: i = 9 gives form 1 and
  // number 1, "D1". Numbers run from 0 to 169, so the octal forms end at 251. The texts are made
  // before the clock starts, so formatting them is not timed.
  for (int i = 0; i < kAddresses; ++i)
    texts.push_back(wxString::Format(forms[i % 8], (i / 8) % 170));

  auto start = Clock::now();
  // The count is printed later, which also keeps the compiler from dropping the loop as unused
  // work.
  int elements = 0;
  for (const wxString& text : texts) elements += CSymbolNameParser(text).IsElement() ? 1 : 0;
  const double parse = Seconds(start);

  start = Clock::now();
  int valid = 0;
  wxString normal;
  for (const wxString& text : texts) valid += g_fNormalizeElemAddress(text, hardware, &normal) ? 1 : 0;
  const double normalise = Seconds(start);

  // Normalising parses too, then checks the model and writes the normal form:
  // it should cost at most twice the parse.
  const double parseNs = parse * 1e9 / kAddresses;
  // Seconds over all addresses become nanoseconds for one: 0.3 s for 1,000,000 is 300 ns. A parse
  // of that cost would set the aim at 600 ns.
  const double normaliseNs = normalise * 1e9 / kAddresses;
  std::printf("parse:     %d addresses, %.1f ns each (%d elements; no aim of its own)\n",
              kAddresses, parseNs, elements);
  std::printf("normalise: %d addresses, %.1f ns each (%d valid; aim: within twice the parse, "
              "%.1f ns%s)\n",
              kAddresses, normaliseNs, valid, 2 * parseNs,
              normaliseNs <= 2 * parseNs ? "" : ", MISSED");

  constexpr int kLines = 100000;
  CILData program;
  for (int i = 0; i < kLines; ++i)
    program.AddNewLine(wxString::Format("MOV %d D%d // step %d", i, i % 8000, i));
  const std::string path =
      (std::filesystem::temp_directory_path() / "bench_addresses.il").string();

  start = Clock::now();
  const bool saved = program.SaveFile(wxString::FromUTF8(path));
  const double save = Seconds(start);
  start = Clock::now();
  CILData back;
  const bool opened = back.OpenFile(wxString::FromUTF8(path));
  const double open = Seconds(start);
  // Removed before the results are checked, so a failed round trip leaves no file behind either.
  std::filesystem::remove(path);
  // Only the number of lines is compared, not their text.
  if (!saved || !opened || back.GetLineCount() != kLines) {
    std::fprintf(stderr, "IL round trip failed\n");
    return 1;
  }
  std::printf("IL save:   %d lines, %.1f ns per line (no aim set)\n", kLines, save * 1e9 / kLines);
  std::printf("IL open:   %d lines, %.1f ns per line (no aim set)\n", kLines, open * 1e9 / kLines);

  hardware->Release();
  instructions->Release();
  return 0;
}
