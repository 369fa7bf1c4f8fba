// Elements that the editors send to a monitoring table of the project.
#include "app/services/AppServices.h"
#include "platform/datamodel/monitor/ElemMonData.h"

bool CAppServices::AddToMonitorTable(int command, const wxString& element, int dataType) {
  const int fileId = GetMonitorMenuFileId(command);
  wxString path;
  if (fileId == 0 || !GetFilePathById(fileId, &path)) return false;
  // The table's own document takes the row once the table editor exists;
  // until then the file is extended in place.
  CElemMonData table;
  if (!table.OpenFile(path)) return false;
  table.GetElemMonArray()->AddElem(element, dataType);
  return table.SaveFile(path);
}
