// Elements that the editors send to a monitoring table of the project.
#include "app/common/CommonRoutines.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/monitor/ElemMonData.h"

bool CAppServices::AddToMonitorTable(int command, const wxString& element, int dataType) {
  const int fileId = GetMonitorMenuFileId(command);
  wxString path;
  if (fileId == 0 || !GetFilePathById(fileId, &path)) return false;
  // The table's own document takes the row once the table editor exists;
  // until then the file is extended in place. A file that cannot be read or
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
