/*
 * Turns the project's units into library files. g_fListExportRows picks the units that can be
 * exported; once rows are checked and edited, g_fExportPrograms validates each checked name,
 * settles overwriting and has WriteLibraryFile convert the file. A failing row does not stop the
 * loop, and it stays checked while a written one is cleared, so a second run takes up just what is
 * left.
 */
#include "app/exportimport/ProgramExporter.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/exportimport/ProgramLibrary.h"
#include "platform/base/FileRoutines.h"
#include "platform/datamodel/BaseData.h"

namespace {
bool WriteLibraryFile(const tagExportRow& row, const wxString& target) {
  const std::unique_ptr<CBaseData> data = g_fCreateProgramObject(row.record.nFileType);
  // Loaded in project form (false); the switch to library form below must govern the save but not
  // the load.
  if (!data || !g_fLoadProgram(*data, row.record.nFileType, row.record.strPath, false)) return false;
  // A protected unit keeps its verifier, so the exported file stays protected.
  data->SetLibOprMod(true);
  // Role, type and the row's edited description go into the file; the import listing reads them
  // back through GetLibPrgInfo.
  data->SetLibPrgProp(static_cast<uint16_t>(row.record.nProgType),
                      static_cast<uint16_t>(row.record.nFileType), row.strDescription);
  return data->SaveFile(target);
}
}  // namespace

std::vector<tagExportRow> g_fListExportRows(const std::list<tagFileProp>& files) {
  std::vector<tagExportRow> rows;
  for (const tagFileProp& f : files) {
    if (f.strPath.empty() || (f.nProgType != PROG_TYPE_SUB && f.nProgType != PROG_TYPE_INT))
      continue;
    rows.push_back({f, false, f.strName, f.strDescription});
  }
  return rows;
}

tagExportResult g_fExportPrograms(const wxString& folder, std::vector<tagExportRow>& rows,
                                  wxWindow* owner) {
  tagExportResult result;
  bool anyChecked = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    tagExportRow& row = rows[i];
    if (!row.bChecked) continue;
    anyChecked = true;
    const wxString name = g_fTrimProgramName(row.strExportName);
    if (!g_fIsValidSBRName(name)) {
      g_fMessageBox(g_fResStringWith(62930, row.record.strName), MB_ICONWARNING, owner);
      ++result.nFailed;
      result.nFocusRow = static_cast<int>(i);
      result.nFocusColumn = 3;
      continue;
    }
    // Folder "/data/lib/" and typed name " Pump " give "/data/lib/Pump.EXP".
    const wxString target = folder + name + kExportFileExt;
    // The question comes up just for an existing file; a No skips the write and counts as a
    // failure, with message 62931.
    bool ok = !g_fFileExists(target) ||
              g_fMessageBoxYesNo(g_fResStringWith(62933, target), MB_ICONQUESTION, owner) == IDYES;
    ok = ok && WriteLibraryFile(row, target);
    if (ok) {
      row.bChecked = false;
      ++result.nSucceeded;
    } else {
      g_fMessageBox(g_fResStringWith(62931, row.record.strName), MB_ICONWARNING, owner);
      ++result.nFailed;
      result.nFocusRow = static_cast<int>(i);
      result.nFocusColumn = 0;
    }
  }
  if (anyChecked)
    g_fMessageBox(wxString::Format(CResString(62823), result.nSucceeded, result.nFailed),
                  MB_ICONWARNING, owner);
  else
    g_fMessageBox(CResString(62932), MB_ICONWARNING, owner);
  return result;
}
