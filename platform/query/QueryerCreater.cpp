/*
 * Creates queryers and lists the available model libraries. Model data comes from the shared
 * CModelCatalog, looked up by folder and model file, while the last two methods work from a text
 * passed in. Mind the two result conventions: the supported-query methods return 0 for success and
 * a string id when nothing is found, but the create methods with an int result return 1 for
 * success and 0 for failure.
 */
#include "platform/base/ProgramPaths.h"
#include "platform/query/DorvikQueryer.h"
#include "platform/query/HardwareQueryer.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/ISpecModalQueryer.h"
#include "platform/query/InstructionQueryer.h"
#include "platform/query/ModelCatalog.h"
#include "platform/query/SpecModalQueryer.h"
#include "platform/query/VersionConfigQueryer.h"

namespace {
// "Hardware config. file not found, check the %s directory please"
constexpr int kNoModelLibraryStringId = 62177;
}  // namespace

int IQueryerCreater::SupportedQuery(const wxString& folder, std::vector<tagZrdLib>* libs) {
  std::vector<tagZrdLib> found = CModelCatalog::Instance().List(folder);
  // Worked out before the move below, after which the content of found can no longer be relied on.
  const int result = found.empty() ? kNoModelLibraryStringId : 0;
  if (libs) *libs = std::move(found);
  return result;
}

int IQueryerCreater::FirstSupportedQuery(const wxString& folder, tagZrdLib* lib) {
  std::optional<tagZrdLib> first = CModelCatalog::Instance().First(folder);
  // Finding nothing leaves *lib as it was, whereas SupportedQuery hands over the empty list.
  if (!first) return kNoModelLibraryStringId;
  if (lib) *lib = std::move(*first);
  return 0;
}

int IQueryerCreater::CreateZRDQueryer(const wxString& modelFile, IHardwareQueryer*& hardware,
                                      IInstructionQueryer*& instructions) {
  hardware = nullptr;
  instructions = nullptr;
  CModelCatalog& catalog = CModelCatalog::Instance();
  const wxString folder = g_fGetConfigPath();
  auto hardwareModel = catalog.Hardware(folder, modelFile);
  // The instruction set is fetched only once the hardware model is there; lacking either one ends
  // the call with both outputs null.
  auto instructionSet = hardwareModel ? catalog.InstructionSet(folder, modelFile) : nullptr;
  if (!instructionSet) return 0;
  hardware = g_fNewHardwareQueryer(std::move(hardwareModel));
  instructions = g_fNewInstructionQueryer(std::move(instructionSet));
  if (hardware && instructions) return 1;
  // Both or neither.
  if (hardware) hardware->Release();
  if (instructions) instructions->Release();
  // The objects may just have been released, so their pointers must not reach the caller.
  hardware = nullptr;
  instructions = nullptr;
  return 0;
}

int IQueryerCreater::CreateSpecModalQueryer(const wxString& modelFile,
                                            ISpecModalQueryer*& queryer) {
  // A null module set yields a null queryer and so the result 0.
  queryer = g_fNewSpecModalQueryer(
      CModelCatalog::Instance().SpecModules(g_fGetConfigPath(), modelFile),
      CModelCatalog::TextLanguage());
  return queryer ? 1 : 0;
}

int IQueryerCreater::CreateDorvikQueryer(const wxString& text, IDorvikQueryer*& queryer,
                                         wxString* error) {
  queryer = g_fNewDorvikQueryer(text, error);
  return queryer ? 1 : 0;
}

IVersionConfigQueryer* IQueryerCreater::CreateVersionConfigQueryer(const wxString& text) {
  return g_fNewVersionConfigQueryer(text);
}
