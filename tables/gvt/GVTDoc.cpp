/*
 * Connects the document framework to the global variable table held by the data centre. Opening
 * loads nothing, and saving is handed to CDataManageCenter::SaveGVTTable. Monitor and online edit
 * changes go to the first CGVTWorkspaceView found among the document's views, and are dropped when
 * there is none.
 */
#include "tables/gvt/GVTDoc.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/DataManageCenter.h"
#include "tables/gvt/GVTWorkspaceView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CGVTDoc, CMDIDocBase);

namespace {
constexpr int IDS_CANNOT_WRITE = 63109;  // "The file cannot be written in, save failed: \n%s"

CDataManageCenter* DataCenter() {
  CAppServices* services = g_fDocumentHost().GetServices();
  return services ? services->GetDataManageCenter() : nullptr;
}
}  // namespace

bool CGVTDoc::OnOpenDocument(const wxString&) {
  Modify(false);
  return true;
}

CGVTWorkspaceView* CGVTDoc::GetGVTView() const {
  for (wxView* view : GetViewsVector())
    if (auto* gvt = dynamic_cast<CGVTWorkspaceView*>(view)) return gvt;
  return nullptr;
}

bool CGVTDoc::SetMonitorMode(int mode) {
  if (CGVTWorkspaceView* view = GetGVTView()) view->SetMonitorState(mode == 1);
  return true;
}

bool CGVTDoc::SetOnlineEditMode(int mode) {
  if (CGVTWorkspaceView* view = GetGVTView()) view->SetOnlineEditState(mode);
  return true;
}

bool CGVTDoc::IsEditLocked() {
  return g_fDocumentHost().IsMonitoring() || g_fDocumentHost().IsOnlineEditing();
}

bool CGVTDoc::DoSaveDocument(const wxString& path) {
  CDataManageCenter* center = DataCenter();
  if (center && center->SaveGVTTable()) return true;
  // The data centre's own error text comes first; without a centre or a text, the resource message
  // is used. The path replaces %s in either one.
  wxString text = center && !center->GetErrorText().empty() ? center->GetErrorText()
                                                            : wxString(CResString(IDS_CANNOT_WRITE));
  text.Replace("%s", path);
  g_fMessageBox(text, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
  return false;
}
