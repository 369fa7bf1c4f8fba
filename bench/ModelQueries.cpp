// Loading each series' model (library scan, parse, first queries) and the
// cost of the element queries every editor asks for all the time.
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/base/ProgramPaths.h"
#include "platform/query/HardwareQueryer.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/ISpecModalQueryer.h"
#include "platform/query/InstructionQueryer.h"
#include "platform/query/ModelCatalog.h"
#include "platform/query/tagModCharacter.h"

namespace {

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system time during a run does not distort a figure.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// With a million queries, the milliseconds of a loop equal its nanoseconds per query: 25 ms means
// 25 ns.
constexpr int kQueries = 1000000;
const char* const kKinds[] = {"X", "Y", "M", "LM", "SM", "S", "T", "C", "D", "DD", "Z", "V", "SD"};

}  // namespace

int main() {
  // Has to live until the end of main, since the wxWidgets library is in use throughout.
  wxInitializer toolkit;
  const wxString folder = g_fGetConfigPath();

  auto start = Clock::now();
  std::vector<tagZrdLib> libs;
  if (IQueryerCreater().SupportedQuery(folder, &libs) != 0) {
    std::printf("no model libraries in %s\n", folder.utf8_str().data());
    return 1;
  }
  std::printf("scan of %s (loads %zu libraries): %.2f ms\n", folder.utf8_str().data(), libs.size(),
              MillisecondsSince(start));

  CModelCatalog& catalog = CModelCatalog::Instance();
  for (const tagZrdLib& lib : libs) {
    // Restarted for each library, so a load time does not include the libraries before it.
    start = Clock::now();
    auto hardware = g_fNewHardwareQueryer(catalog.Hardware(folder, lib.strModelFile));
    auto instructionSet = catalog.InstructionSet(folder, lib.strModelFile);
    IInstructionQueryer* instructions = g_fNewInstructionQueryer(instructionSet);
    ISpecModalQueryer* modules = nullptr;
    IQueryerCreater().CreateSpecModalQueryer(lib.strModelFile, modules);
    if (!hardware) {
      std::printf("%s: hardware description not readable\n", lib.strSeriesName.utf8_str().data());
      continue;
    }
    int low = 0, high = 0, radix = 0;
    tagModCharacter record{};
    // These first queries lie inside the timed part, so work that a queryer puts off until it is
    // first asked counts as loading.
    hardware->GetElemRange("D", &low, &high, &radix);
    hardware->GetModCharacter(&record);
    wxArrayString names;
    if (instructions) instructions->GetInstructionNames(&names);
    const double loadMs = MillisecondsSince(start);
    std::printf("%s: load (parse + first queries) %.2f ms%s\n", lib.strSeriesName.utf8_str().data(),
                loadMs, instructions ? "" : " (no instruction set yet)");

    // The kind strings are made once, as a caller holding its element kinds would.
    std::vector<wxString> kinds(std::begin(kKinds), std::end(kKinds));
    // Restarted after the kind strings are built, so their conversion is not measured.
    start = Clock::now();
    // The count is printed below, which keeps the results in use so that the loop cannot be
    // optimised away. The 13 kinds and the 12000 numbers share no factor, so a pair of kind and
    // number comes back only after 156000 queries.
    int valid = 0;
    for (int i = 0; i < kQueries; ++i)
      valid += hardware->IsValidElement(kinds[i % kinds.size()], i % 12000) ? 1 : 0;
    const double validNs = MillisecondsSince(start) * 1e6 / kQueries;

    start = Clock::now();
    // Wider than int because the bounds add up over a million queries: an average upper bound of
    // 3000 already gives 3 billion.
    long long sum = 0;
    for (int i = 0; i < kQueries; ++i) {
      hardware->GetElemRange(kinds[i % kinds.size()], &low, &high, &radix);
      sum += high;
    }
    const double rangeNs = MillisecondsSince(start) * 1e6 / kQueries;
    std::printf("%s: IsValidElement %.1f ns/query (%d valid), GetElemRange %.1f ns/query (%lld)\n",
                lib.strSeriesName.utf8_str().data(), validNs, valid, rangeNs, sum);

    // Released at the end of the round, after the last timed loop. The instruction and module
    // queryers may be null, so they are tested first.
    hardware->Release();
    if (instructions) instructions->Release();
    if (modules) modules->Release();
  }
  return 0;
}
