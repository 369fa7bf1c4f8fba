// Elements that the editors send to a monitoring table of the project.
#include "app/common/CommonRoutines.h"
#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/monitor/ElemMonData.h"

bool CAppServices::AddToMonitorTable(int command, const wxString& element, int dataType) {
  const int fileId = GetMonitorMenuFileId(command);
  wxString path;
  if (fileId == 0 || !GetFilePathById(fileId, &path)) return false;
  // An open table takes the row into its document (modified, unsaved), so
  // its own next save does not write over the file extended here.
  if (CMDIDocBase* open = g_fFindOpenDocument(fileId))
    if (open->AppendMonitorElement(element, dataType)) return true;
  // A closed table's file is extended in place. A file that cannot be read or
  // written is said so: the menu command would otherwise seem to do nothing.
  CElemMonData table;
  if (!table.OpenFile(path)) {
    g_fMessageBox(table.GetErrorText(), MB_ICONWARNING);
    return false;
  }
  table.GetElemMonArray()->AddElem(element, dataType);
  if (!table.SaveFile(path)) {
    g_fMessageBox(table.GetErrorText(), MB_ICONWARNING);
    return false;
  }
  return true;
}
