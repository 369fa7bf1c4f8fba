/*
 * Loads and saves a monitor table and links its rows to the monitoring cycle. The document owns
 * the data, while the sheet that displays it belongs to the view and is looked up at each use.
 * Either may be missing, so methods that change the data work without a view and refresh the sheet
 * only if there is one. In the cycle, FillWatchBuffer hands over the rows to watch and
 * ReadWatchBuffer brings the values back.
 */
#include "tables/mon/ElemMonDoc.h"

#include "app/common/CommonRoutines.h"
#include "app/services/AppServices.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "tables/ElemMonSheet.h"
#include "tables/mon/ElemMonTableView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CElemMonDoc, CMDIDocBase);

// Finds the view by its type among all attached views; null if none is a monitor table.
CElemMonTableView* CElemMonDoc::GetElemMonView() const {
  for (wxView* view : GetViewsVector())
    if (auto* table = dynamic_cast<CElemMonTableView*>(view)) return table;
  return nullptr;
}

CElemMonSheet* CElemMonDoc::GetSheet() const {
  CElemMonTableView* view = GetElemMonView();
  return view ? view->GetSheet() : nullptr;
}

bool CElemMonDoc::OnNewDocument() {
  m_data.GetElemMonArray()->ReleaseAll();
  Modify(false);
  return true;
}

bool CElemMonDoc::OnOpenDocument(const wxString& path) {
  // A table is no program: it is read as it stands, without the protection step.
  if (!m_data.OpenFile(path)) {
    g_fMessageBox(m_data.GetErrorText(), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  // The view was made before the file was read.
  if (CElemMonSheet* sheet = GetSheet()) sheet->FillGrid();
  // Comes after the fill, so a freshly opened table starts out unchanged.
  Modify(false);
  return true;
}

std::vector<uint8_t> CElemMonDoc::SaveContent() { return m_data.SaveToBytes(); }

bool CElemMonDoc::FillWatchBuffer(CMonitElemBuffer* buffer) {
  CElemMonSheet* sheet = GetSheet();
  if (!buffer || !sheet) return false;
  // Either flag is enough: the document's own or the one the sheet sets when its rows change.
  if (!IsWatchListDirty() && !sheet->IsWatchListChanged()) return false;
  // Only a watch list the buffer took is sent; otherwise the flag stays
  // and the next tick tries again.
  if (!sheet->WatchVisibleRows(buffer)) return false;
  SetWatchListDirty(false);
  return true;
}

bool CElemMonDoc::ReadWatchBuffer(CMonitElemBuffer* buffer) {
  CElemMonSheet* sheet = GetSheet();
  // Only a missing buffer is a failure; without a sheet the values are simply not shown.
  if (!buffer) return false;
  if (sheet) sheet->ReadMonitBuf(buffer);
  return true;
}

void CElemMonDoc::SetAddressingWay(int showSymbol) {
  CAppServices* services = g_fDocumentHost().GetServices();
  CDataManageCenter* center = services ? services->GetDataManageCenter() : nullptr;
  // The data switches first, since the sheet is filled from it afterwards. Without a data centre
  // the variable list passed is null.
  m_data.SetAddressingWay(center ? center->GetGVTList() : nullptr, showSymbol);
  if (CElemMonSheet* sheet = GetSheet()) {
    sheet->SetShowSymbol(showSymbol);
    sheet->FillGrid();
  }
}

bool CElemMonDoc::SetMonitorMode(int mode) {
  // Only mode 1 turns monitoring on; any other value turns it off.
  if (CElemMonTableView* view = GetElemMonView()) view->SetMonitorMode(mode == 1);
  UpdateAllViews();
  return true;
}

bool CElemMonDoc::SetOnlineEditMode(int) {
  UpdateAllViews();
  return true;
}

bool CElemMonDoc::AppendMonitorElement(const wxString& name, int dataType) {
  CElemMonTableView* view = GetElemMonView();
  // With a view the element goes through its table; without one it goes straight into the data.
  // Both ways mark the document as changed.
  if (CElemMonTable* table = view ? view->GetMonTable() : nullptr) table->AddElement(name, dataType);
  else m_data.GetElemMonArray()->AddElem(name, dataType);
  Modify(true);
  UpdateModifiedTitle();
  return true;
}
