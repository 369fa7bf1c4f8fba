/*
 * Identifies the connected controller by matching the type id in its information record against
 * the supported model libraries, and compares the resulting name with the project's.
 */
#include "online/ConnectedModel.h"

#include <vector>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "online/OnlineResultLine.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/ProgramPaths.h"
#include "platform/link/Communicater.h"
#include "platform/query/IQueryerCreater.h"

bool g_fModelOfTypeId(int typeId, wxString* model) {
  IQueryerCreater creater;
  std::vector<tagZrdLib> libs;
  creater.SupportedQuery(g_fGetConfigPath(), &libs);
  for (const auto& lib : libs) {
    // The first library with the id wins; without a match *model keeps its old value.
    if (lib.nSeries == typeId) {
      *model = lib.strSeriesName;
      return true;
    }
  }
  return false;
}

bool g_fReadConnectedModel(wxString* model, tagZRDInfo* info) {
  tagZRDInfo record;
  const long r = CCommunicater::GetZRDInfo(&record, 1, 0);
  if (r != 1) {
    g_fAddOnlineResultLine(r, CResString(63040));
    return false;
  }
  // Copied before the model lookup, so the caller has the record even when false is returned for
  // an unknown type id.
  if (info) *info = record;
  if (!g_fModelOfTypeId(record.nType, model)) {
    g_fMessageBox(CResString(63059), MB_ICONWARNING);
    return false;
  }
  return true;
}

bool g_fCheckConnectedModel(const wxString& projectModel, const wxString& controllerModel) {
  // The comparison is exact, including case.
  if (projectModel == controllerModel) return true;
  g_fMessageBox(wxString::Format(CResString(62831), projectModel, controllerModel), MB_ICONWARNING);
  return false;
}
