/*
 * Builds the lines printed above a program from the application services' project name and file
 * record. Both public functions fetch the names through Names and prefix them with resource
 * strings; the IL variant also appends the document's local variable table between two rules.
 */
#include "editors/text/TextPrintHeader.h"

#include <wx/arrstr.h>

#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/project/FileProp.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/tables/LVTList.h"

namespace {
constexpr int IDS_DB_PROJECT = 63104;  // "Project name: "
constexpr int IDS_DB_PROGRAM = 63105;  // "Program name: "
constexpr int IDS_IL_PROJECT = 62812;  // "Project name: "
constexpr int IDS_IL_PROGRAM = 62813;  // "Program name: "
constexpr int IDS_IL_AUTHOR = 62814;   // "Author: "
constexpr int IDS_VARIABLE_TABLE = 62743;
constexpr int IDS_IL_PROGRAM_TEXT = 62815;  // "Program: "

struct tagNames {
  wxString project, program, author;
};

// Falls back to empty strings instead of failing: without services all names stay empty, and
// without a file record only the project name is filled. The headers then print their labels
// alone.
tagNames Names(CMDIDocBase& doc) {
  tagNames names;
  CAppServices* services = g_fDocumentHost().GetServices();
  if (!services) return names;
  names.project = services->GetProjectFileName();
  tagFileProp record;
  if (services->GetFileProp(doc.GetFileID(), record)) {
    names.program = record.strName;
    names.author = record.strAuthor;
  }
  return names;
}
}  // namespace

std::vector<wxString> g_fDBPrintHeader(CMDIDocBase& doc) {
  const tagNames names = Names(doc);
  return {CResString(IDS_DB_PROJECT) + names.project, CResString(IDS_DB_PROGRAM) + names.program, "", ""};
}

std::vector<wxString> g_fILPrintLines(CMDIDocBase& doc) {
  const tagNames names = Names(doc);
  std::vector<wxString> lines{CResString(IDS_IL_PROJECT) + names.project,
                              CResString(IDS_IL_PROGRAM) + names.program,
                              CResString(IDS_IL_AUTHOR) + names.author,
                              "",
                              CResString(IDS_VARIABLE_TABLE),
                              ""};
  // A document without a local variable table leaves this empty. Both rules then have length 0 and
  // print as blank lines, so the layout around them stays the same.
  wxArrayString table;
  if (CLVTList* locals = doc.GetLVTList()) locals->GetPrintStrArray(table);
  // The rule is as long as the table's first line (its column header).
  const wxString rule(table.empty() ? 0 : table[0].length(), '-');
  lines.push_back(rule);
  for (const wxString& line : table) lines.push_back(line);
  lines.push_back(rule);
  lines.push_back("");
  lines.push_back(CResString(IDS_IL_PROGRAM_TEXT));
  lines.push_back("");
  return lines;
}
