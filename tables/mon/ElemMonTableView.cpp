#include "tables/mon/ElemMonTableView.h"

#include <wx/filedlg.h>
#include <wx/grid.h>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/DocumentHost.h"
#include "platform/base/FileTypes.h"
#include "tables/LinkElemSender.h"
#include "tables/mon/ElemMonDoc.h"
#include "tables/mon/ElemMonExchange.h"

namespace {
constexpr int ID_EXPORT_TABLE = 33095;
constexpr int ID_IMPORT_TABLE = 33096;
constexpr int IDS_XLS_FILTER = 63683;  // "Spreadsheet files (*.xls)|*.xls"

CElemMonWindow::Hooks& InstalledHooks() {
  static CElemMonWindow::Hooks hooks;
  return hooks;
}
}  // namespace

void g_fSetElemMonTableHooks(const CElemMonWindow::Hooks& hooks) { InstalledHooks() = hooks; }
const CElemMonWindow::Hooks& g_fGetElemMonTableHooks() { return InstalledHooks(); }

CElemMonTableView::CElemMonTableView() {
  for (int id : CElemMonWindow::GetCommandIds()) {
    Bind(wxEVT_MENU, &CElemMonTableView::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CElemMonTableView::OnUpdateCommand, this, id);
  }
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ExportFile(); }, ID_EXPORT_TABLE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ImportFile(); }, ID_IMPORT_TABLE);
}

CElemMonTableView::~CElemMonTableView() = default;

int CElemMonTableView::GetViewKind() const { return FILE_TYPE_MONITOR; }

wxWindow* CElemMonTableView::CreateTableWindow(wxWindow* parent) {
  auto* doc = wxStaticCast(GetDocument(), CElemMonDoc);
  m_sender = std::make_unique<CLinkElemSender>(g_fDocumentHost().GetMainWindow());
  CElemMonWindow::Hooks hooks = InstalledHooks();
  hooks.debugOnlyWhileMonitoring = true;
  hooks.changed = [doc] {
    doc->Modify(true);
    doc->UpdateModifiedTitle();
  };
  m_window = new CElemMonWindow(parent, *doc->GetData().GetElemMonArray(), *m_sender, hooks);
  SetMonitorMode(g_fDocumentHost().IsMonitoring());
  return m_window;
}

void CElemMonTableView::SetMonitorMode(bool on) {
  if (!m_window) return;
  if (on) m_window->GetGrid()->SaveEditControlValue();
  m_window->GetSheet().SetMonitorMode(on);
  if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->SetWatchListDirty(true);
}

void CElemMonTableView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  // Rows added from the editors while the table was in the background.
  if (activate && m_window) {
    CElemMonSheet& sheet = m_window->GetSheet();
    if (sheet.GetLastRow() != wxStaticCast(GetDocument(), CElemMonDoc)->GetData().GetElemMonArray()->GetSize()) {
      m_window->GetGrid()->SaveEditControlValue();
      sheet.FillGrid();
    }
    if (sheet.IsMonitorMode() == g_fDocumentHost().IsMonitoring())
      if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->SetWatchListDirty(true);
  }
  CWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}

bool CElemMonTableView::OnClose(bool deleteWindow) {
  if (m_window) m_window->GetGrid()->SaveEditControlValue();
  return CWorkspaceView::OnClose(deleteWindow);
}

void CElemMonTableView::OnCommand(wxCommandEvent& event) {
  if (!m_window) return;
  m_window->RunCommand(event.GetId());
}

void CElemMonTableView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (m_window) event.Enable(m_window->IsCommandEnabled(event.GetId()));
}

void CElemMonTableView::ExportFile() {
  if (!m_window) return;
  wxFileDialog dialog(g_fDocumentHost().GetMainWindow(), wxString(), wxString(), wxString(),
                      CResString(IDS_XLS_FILTER), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  wxString path = dialog.GetPath();
  if (!path.Lower().EndsWith(".xls")) path += ".xls";
  m_window->GetGrid()->SaveEditControlValue();
  g_fElemMonExportFile(*m_window, path);
}

void CElemMonTableView::ImportFile() {
  if (!m_window) return;
  wxFileDialog dialog(g_fDocumentHost().GetMainWindow(), wxString(), wxString(), wxString(),
                      CResString(IDS_XLS_FILTER), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  m_window->GetGrid()->SaveEditControlValue();
  auto* doc = wxStaticCast(GetDocument(), CElemMonDoc);
  if (!g_fElemMonImportFile(m_window->GetSheet(), *m_window, *doc->GetData().GetElemMonArray(),
                            dialog.GetPath()))
    return;
  doc->Modify(true);
  doc->UpdateModifiedTitle();
  doc->SetWatchListDirty(true);
}
