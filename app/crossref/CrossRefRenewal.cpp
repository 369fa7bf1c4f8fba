/*
 * Maps a program file type to the function that loads such a file and lists its cross-reference
 * entries. Each built-in builder opens the file into a local model and passes it to the matching
 * routine for its language, so nothing done to the model there reaches a document open elsewhere.
 */
#include "app/crossref/CrossRefRenewal.h"

#include <map>

#include "app/crossref/ILCrossRef.h"
#include "app/crossref/LDCrossRef.h"
#include "app/crossref/SFCCrossRef.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {
// The table is filled on first use and shared by lookup and replacement, so a change lasts for the
// rest of the run.
std::map<int, CrossRefFileBuilder>& Builders() {
  static std::map<int, CrossRefFileBuilder> builders = {{FILE_TYPE_IL, &g_fAddILFileToCrossRef},
                                                         {FILE_TYPE_LD, &g_fAddLDFileToCrossRef},
                                                         {FILE_TYPE_SFC, &g_fAddSFCFileToCrossRef}};
  return builders;
}
}  // namespace

CrossRefFileBuilder g_fGetCrossRefFileBuilder(int fileType) {
  // A find, not an index, so asking for an unknown type adds no null entry.
  const auto it = Builders().find(fileType);
  return it == Builders().end() ? nullptr : it->second;
}

void g_fSetCrossRefFileBuilder(int fileType, CrossRefFileBuilder builder) {
  if (builder) Builders()[fileType] = builder;
  else Builders().erase(fileType);
}

bool g_fAddILFileToCrossRef(const wxString& path, const wxString& fileName, CCrossRefData& data,
                            ICompileExecuter* verifier, const CGVTList* globals) {
  CILData program;
  // Leaves before `data` is touched, so an unreadable file keeps its old entries.
  if (!program.OpenFile(path)) return false;
  g_fAddILToCrossRef(&program, fileName, &data, verifier, globals);
  return true;
}

bool g_fAddLDFileToCrossRef(const wxString& path, const wxString& fileName, CCrossRefData& data,
                            ICompileExecuter* verifier, const CGVTList* globals) {
  CLDData ladder;
  if (!ladder.OpenFile(path)) return false;
  // No chart element marks a plain program, which makes the routine replace the file's old
  // entries.
  g_fAddLDToCrossRef(&ladder, fileName, &data, std::nullopt, verifier, globals);
  return true;
}

bool g_fAddSFCFileToCrossRef(const wxString& path, const wxString& fileName, CCrossRefData& data,
                             ICompileExecuter* verifier, const CGVTList* globals) {
  CSFCData chart;
  if (!chart.OpenFile(path)) return false;
  g_fAddSFCToCrossRef(&chart, fileName, &data, verifier, globals);
  return true;
}
