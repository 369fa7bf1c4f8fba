/*
 * Runs one find text over a list of program files and adds up the matches. A path's extension
 * gives its language, and a file that passes the scope and tick test is loaded into a fresh model
 * of that language, which does the matching. The helper that loads and searches returns the match
 * count, or -1 for a file not searched, and the caller tells the two apart by the sign.
 */
#include "editors/text/logic/ProjectSearch.h"

#include <wx/filename.h>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {

enum class EnumLanguage { None, LD, IL, SFC };

// Looks for the last dot, so "A.B.il" gives "IL". A path without a dot has an empty extension and
// belongs to no language.
EnumLanguage LanguageOf(const wxString& path) {
  const int dot = path.Find('.', true);
  const wxString ext = dot == wxNOT_FOUND ? wxString() : path.substr(dot + 1).Upper();
  if (ext == "LD") return EnumLanguage::LD;
  if (ext == "IL") return EnumLanguage::IL;
  if (ext == "SFC") return EnumLanguage::SFC;
  return EnumLanguage::None;
}

bool Ticked(EnumLanguage language, const tagFindInProjectOptions& o) {
  if (o.nScope == FIND_SCOPE_ACTIVE) return true;
  return (language == EnumLanguage::LD && o.bLD) || (language == EnumLanguage::IL && o.bIL) ||
         (language == EnumLanguage::SFC && o.bSFC);
}

void ReportUnreadable(const wxString& path, const wxString& reason) {
  tagErrorMessage line;
  line.nPage = PAGE_FIND;
  line.strFilePath = path;
  line.nLocateKind = -1;
  line.strText = wxFileName(path).GetFullName() + ": " +
                 g_fLocalText("could not be read, not searched", "无法读取，未查找") +
                 (reason.empty() ? wxString() : " (" + reason + ")");
  CErrorCenter::AddMessage(line);
}

// Loads the file into `model` and searches it; -1 when it was not searched.
template <typename Model>
int Search(Model& model, const wxString& path, const tagFindInProjectOptions& o) {
  if (!model.OpenFile(path)) {
    ReportUnreadable(path, model.GetErrorText());
    return -1;
  }
  // The flag is read after the file is loaded. A protected program is left out silently, unlike an
  // unreadable one.
  if (model.GetEncryptFlag()) return -1;
  return model.FindInProg(path, o.strFind, o.bMatchCase, o.bWholeWord);
}

}  // namespace

tagFindInProjectResult g_fSearchProgramFiles(const std::vector<wxString>& paths,
                                             const tagFindInProjectOptions& options) {
  tagFindInProjectResult result;
  for (const wxString& path : paths) {
    const EnumLanguage language = LanguageOf(path);
    if (language == EnumLanguage::None || !Ticked(language, options)) continue;
    int found = -1;
    if (language == EnumLanguage::LD) {
      CLDData model;
      found = Search(model, path, options);
    } else if (language == EnumLanguage::IL) {
      CILData model;
      found = Search(model, path, options);
    } else {
      CSFCData model;
      found = Search(model, path, options);
    }
    // Zero is a valid result: a file searched without a match still counts in nFiles.
    if (found < 0) continue;
    result.nTotal += found;
    ++result.nFiles;
  }
  return result;
}
