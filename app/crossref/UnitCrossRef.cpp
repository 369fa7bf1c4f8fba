/*
 * Lets the caller's builder change the project's cross reference in memory and then writes it to
 * disk. A missing table or an empty file path counts as success, because there is nothing to
 * write.
 */
#include "app/crossref/UnitCrossRef.h"

#include <wx/filename.h>

#include "app/services/AppServices.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"

bool g_fRenewUnitCrossRef(CAppServices* services, const wxString& unitPath,
                          const UnitCrossRefBuilder& build, wxString* error) {
  CDataManageCenter* center = services ? services->GetDataManageCenter() : nullptr;
  CCrossRefData* data = center ? center->GetCrossRefData() : nullptr;
  if (!data) return true;
  build(data, wxFileName(unitPath).GetFullName(), services->GetILVerifier(), center->GetGVTList());
  const wxString crossRefPath = services->GetFilePathOfType(FILE_TYPE_CROSSREF);
  // The builder has already run, so its changes stay in memory even when this write fails.
  if (crossRefPath.empty() || data->SaveFile(crossRefPath)) return true;
  if (error) *error = data->GetErrorText();
  return false;
}
