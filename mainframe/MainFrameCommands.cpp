// The main frame's command routing and its own commands: recent projects,
// panes and toolbars, zoom, addressing, overwrite mode, project and
// document commands, status panes.
#include <wx/docview.h>
#include <wx/statusbr.h>

#include <iterator>

#include "app/childframe/ChildFrame.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/MDIDocBase.h"
#include "app/exportimport/ExportPrgDlg.h"
#include "app/exportimport/ImportPrgDlg.h"
#include "app/output/OutputBar.h"
#include "app/services/AppServices.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"

using namespace mainframe_detail;

namespace {
constexpr int IDS_CLOSE_CONNECTION = 169;
constexpr int IDS_OVR = 63032;
constexpr int IDS_INS = 63031;
}  // namespace

// Offers a menu or update-UI event to the active program view first, then to that view's document,
// and falls back to the frame's own handling when neither takes it. While m_bRouting is set, an
// event that re-enters the frame skips this offer, so the routing cannot recurse.
bool CMainFrame::TryBefore(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  const int id = event.GetId();
  // Copy, cut and paste are kept away from the program view while the zoom box has the focus;
  // otherwise they would act on the program instead of the text in the box.
  const bool clipboardCommand = id == ID_EDIT_COPY || id == ID_EDIT_CUT || id == ID_EDIT_PASTE;
  if (!m_bRouting && (type == wxEVT_MENU || type == wxEVT_UPDATE_UI) && !(clipboardCommand && m_bZoomBoxFocused)) {
    CChildFrame* child = GetActiveChild();
    wxView* view = child ? child->GetProgramView() : nullptr;
    if (view) {
      m_bRouting = true;
      bool handled = view->ProcessEventLocally(event);
      wxDocument* doc = view->GetDocument();
      if (!handled && doc) handled = doc->ProcessEventLocally(event);
      m_bRouting = false;
      if (handled) return true;
    }
  }
  return wxFrame::TryBefore(event);
}

// Builds a fresh snapshot on each call; the shell command rules and the status panes are decided
// from it. Nothing is cached, so a caller that changes the state has to ask again.
tagFrameState CMainFrame::GetFrameState() const {
  tagFrameState s;
  s.projectOpen = !m_strProjectPath.empty() || (m_services && m_services->IsProjectOpen());
  s.monitoring = m_bMonitoring;
  s.onlineEditing = m_bOnlineEditing;
  s.actionPending = m_nPendingAction != POST_COMPILE_NONE;
  CChildFrame* child = GetActiveChild();
  CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
  s.hasActiveChild = child != nullptr;
  s.activeViewKind = child ? child->GetActiveViewKind() : VIEW_KIND_NONE;
  if (doc) {
    tagDocFileInfo info;
    s.hasActiveDocument = true;
    // GetFileInfo is not const, hence the cast. The contents of info count only when it returns
    // true, which is why the encryption flag and the role below are tied to activeRecordExists.
    s.activeRecordExists = const_cast<CMainFrame*>(this)->GetFileInfo(doc->GetFileID(), &info);
    s.activeRecordEncrypted = s.activeRecordExists && info.bEncrypted;
    if (s.activeRecordExists) s.activeRecordRole = info.nRole;
    s.activeEncrypted = doc->IsEncrypted();
    s.activeIsEmbeddedLadder = doc->IsEmbeddedLadder();
  }
  // Charts, kind 2, are left out on purpose: overwrite mode has no meaning there, though
  // RefreshIndicators still lets them use the position pane.
  s.editorViewActive = s.activeViewKind == 0 || s.activeViewKind == 1 || s.activeViewKind == 4;
  s.linkInterface = m_nInterface;
  s.protocol = m_nProtocol;
  if (CDataManageCenter* data = m_services ? m_services->GetDataManageCenter() : nullptr) {
    uint32_t value = 0;
    // A capability counts as present only when the lookup succeeds and the value is not zero, so
    // an unknown key reads as unsupported.
    s.cardSupport = data->GetCapability("SockeSupport", &value) && value != 0;
    value = 0;
    s.menuQVCUPRG = data->GetCapability("MenuQVCUPRG", &value) && value != 0;
  }
  return s;
}

// Pending features are simply disabled. For the other commands the tick and the enabled state are
// worked out separately from one snapshot, so a command may have either, both or neither.
void CMainFrame::OnUpdateShellCommand(wxUpdateUIEvent& event) {
  const int id = event.GetId();
  if (g_fIsPendingFeatureCommand(id)) {
    event.Enable(false);
    return;
  }
  const tagFrameState state = GetFrameState();
  const int check = g_fShellCommandCheck(id, state);
  // Only a check item may be ticked; a toolbar button never is.
  wxMenuItem* item = GetMenuBar() ? GetMenuBar()->FindItem(id) : nullptr;
  // A negative check means the command has no tick state at all; 0 clears the tick and 1 sets it.
  if (check >= 0 && item && item->IsCheckable()) event.Check(check == 1);
  const int rule = g_fShellCommandRule(id, state);
  // No rule for this id: skipping hands the event on to other handlers instead of forcing a state
  // here.
  if (rule == RULE_NONE) {
    event.Skip();
    return;
  }
  event.Enable(rule == RULE_ENABLE);
}

void CMainFrame::OnPendingFeature(wxCommandEvent& event) {
  if (g_fIsPendingFeatureCommand(event.GetId()))
    g_fMessageBox(CResString(IDS_NOT_AVAILABLE), MB_ICONINFORMATION, this);
  else
    event.Skip();
}

// --------------------------------------------------------- shell commands

void CMainFrame::RefreshRecentMenu() {
  if (!m_recentMenu) return;
  // The whole id range is cleared, not just the current entries, because the list may have become
  // shorter since the last refresh. Without this the same ids would be inserted twice.
  for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id)
    if (m_recentMenu->FindItem(id)) m_recentMenu->Destroy(id);
  // Gives the reference below an empty list to refer to when there is no application object.
  static const std::vector<wxString> none;
  const auto& entries = App() ? App()->GetRecentProjects().Entries() : none;
  // The placeholder borrows the first recent id, so OnUpdateRecent greys it out while the list is
  // empty.
  if (entries.empty()) {
    m_recentMenu->Insert(m_recentPosition, ID_FILE_MRU_FIRST, m_recentPlaceholder);
    return;
  }
  // Position and id grow together: entry 2 goes to m_recentPosition + 2 with id ID_FILE_MRU_FIRST
  // + 2. The list must fit into the id range, or the clearing loop above would leave items behind.
  for (std::size_t i = 0; i < entries.size(); ++i)
    m_recentMenu->Insert(m_recentPosition + i, ID_FILE_MRU_FIRST + static_cast<int>(i),
                         g_fRecentMenuLabel(i, entries[i]));
}

void CMainFrame::OnAbout(wxCommandEvent&) {
  if (App()) App()->OnAppAbout();
}

void CMainFrame::OnExit(wxCommandEvent&) {
  // A running job blocks leaving. Close() merely requests the close, which can still be vetoed.
  if (m_nPendingAction == POST_COMPILE_NONE) Close();
}

void CMainFrame::OnRecent(wxCommandEvent& event) {
  if (App()) App()->OnOpenRecentFile(event.GetId());
}

void CMainFrame::OnUpdateRecent(wxUpdateUIEvent& event) {
  if (App() && !App()->GetRecentProjects().Entries().empty())
    DisableWhenBusy(event);
  else
    event.Enable(false);
}

// Everything that may refuse comes before the teardown, so a vetoed close at those points leaves
// the project open and monitoring running. When the event cannot be vetoed, the delivery, pending
// job and save checks are all bypassed.
void CMainFrame::OnClose(wxCloseEvent& event) {
  // A close during output delivery is spent on ClearDelivering and then vetoed; the window goes
  // only on a later request.
  if (m_outputBar && m_outputBar->IsDelivering() && event.CanVeto()) {
    m_outputBar->ClearDelivering();
    event.Veto();
    return;
  }
  if (m_nPendingAction != POST_COMPILE_NONE && event.CanVeto()) {
    event.Veto();
    return;
  }
  // Must precede the save question, so that a cell still being edited is part of what gets saved.
  CommitGridEdit();
  if (m_services && m_services->IsProjectOpen() && event.CanVeto() && !m_services->SaveModifiedProject()) {
    event.Veto();
    return;
  }
  // The controller stops being watched before the documents go.
  if (m_bMonitoring) StopMonitoring();
  if (m_services && m_services->IsProjectOpen()) m_services->CloseProject(false, true);
  // The argument is the force flag: if the close cannot be vetoed, documents are closed even when
  // they object.
  if (m_docManager && !m_docManager->CloseDocuments(!event.CanVeto())) {
    event.Veto();
    return;
  }
  // Layout and placement are stored while the panes and the window still exist, just before
  // Destroy.
  SaveLayout();
  SavePlacement();
  Destroy();
}

void CMainFrame::OnTogglePane(wxCommandEvent& event) {
  // MakePane runs first because a pane may not exist until it is first asked for; the lookup after
  // it then finds the new one.
  if (!MakePane(event.GetId())) return;
  wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(event.GetId()));
  if (!pane.IsOk()) return;
  // Show changes only the pane's record; the screen follows with Update.
  pane.Show(!pane.IsShown());
  m_aui.Update();
}

void CMainFrame::OnUpdateTogglePane(wxUpdateUIEvent& event) {
  event.Check(IsPaneShown(event.GetId()));
}

void CMainFrame::OnHideOutput(wxCommandEvent&) { ShowOutputBar(false); }

// Toolbars are managed as panes too, so the same toggle serves them.
void CMainFrame::OnToggleToolbar(wxCommandEvent& event) { OnTogglePane(event); }

void CMainFrame::OnUpdateToggleToolbar(wxUpdateUIEvent& event) {
  event.Check(IsPaneShown(event.GetId()));
}

// Drops both the stored layout and the copy in memory before moving the panes, then applies all
// changes with a single Update.
void CMainFrame::OnResetLayout(wxCommandEvent&) {
  ResetStoredLayout();
  m_storedPaneLayout.clear();
  for (const tagToolbarInfo& info : g_fToolbarTable()) {
    // A toolbar that has not been created yet gives a pane that is not Ok and is passed over.
    wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(info.controlId));
    if (pane.IsOk()) pane.Dock().Top().Row(info.row).Position(info.position).Show(info.initiallyShown);
  }
  // Both panes share the left dock: position 0 puts the project pane above the instruction pane at
  // 1. Layer 1 lies outside the toolbars' default layer.
  m_aui.GetPane(PaneName(ID_VIEW_PROJECT_PANE)).Dock().Left().Layer(1).Position(0).Show();
  m_aui.GetPane(PaneName(ID_VIEW_INSTRUCTION_PANE)).Dock().Left().Layer(1).Position(1).Show();
  wxAuiPaneInfo& output = m_aui.GetPane(PaneName(ID_VIEW_OUTPUT_PANE));
  // The output pane is moved to the bottom, but whether it is shown stays as it was.
  if (output.IsOk()) output.Dock().Bottom();
  m_aui.Update();
}

// Serves two sources: the zoom box gives a list index, the menu items give an id whose offset is
// the index. ID_ZOOM_FIRST + 2 and box selection 2 both yield kZoomPercents[2]. An empty selection
// (-1) falls back to 100.
void CMainFrame::OnZoom(wxCommandEvent& event) {
  int percent = 100;
  if (event.GetId() == ID_ZOOM_BOX) {
    const int index = event.GetSelection();
    if (index >= 0 && index < 7) percent = kZoomPercents[index];
  } else if (event.GetId() >= ID_ZOOM_FIRST && event.GetId() <= ID_ZOOM_LAST) {
    percent = kZoomPercents[event.GetId() - ID_ZOOM_FIRST];
  }
  // This stored value is what OnUpdateZoom and RefreshIndicators read back, so the menu ticks and
  // the box follow from it.
  CResourceCenter::m_pSimpleDatas->Write("nZoomScale", static_cast<long>(percent));
  if (CMDIDocBase* doc = GetActiveDocument()) doc->SetZoomScale(percent);
  if (m_zoomBox)
    for (int i = 0; i < 7; ++i)
      if (kZoomPercents[i] == percent) m_zoomBox->SetSelection(i);
}

void CMainFrame::OnUpdateZoom(wxUpdateUIEvent& event) {
  if (!GetActiveChild()) return;
  long scale = 100;
  CResourceCenter::m_pSimpleDatas->Read("nZoomScale", &scale);
  event.Check(kZoomPercents[event.GetId() - ID_ZOOM_FIRST] == scale);
}

// The setting is shared by the whole application: it is flipped in storage first, then pushed to
// the open documents. Documents not derived from CMDIDocBase fail the cast and are left alone.
void CMainFrame::OnSymbolAddressing(wxCommandEvent&) {
  int showSymbol = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  showSymbol = !showSymbol;
  CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", showSymbol);
  if (!m_docManager) return;
  for (wxDocument* doc : m_docManager->GetDocumentsVector())
    if (auto* base = dynamic_cast<CMDIDocBase*>(doc)) base->SetAddressingWay(showSymbol);
}

void CMainFrame::OnUpdateSymbolAddressing(wxUpdateUIEvent& event) {
  int showSymbol = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  event.Check(showSymbol != 0);
  // Any result other than RULE_ENABLE disables the command, RULE_NONE included, unlike in
  // OnUpdateShellCommand.
  event.Enable(g_fShellCommandRule(ID_SYMBOL_ADDRESSING, GetFrameState()) == RULE_ENABLE);
}

// Returns the new mode, 1 for overwrite and 0 for insert, and refreshes the pane at once rather
// than waiting for the next idle event.
int CMainFrame::ToggleOverwriteMode() {
  m_nOverwriteMode = m_nOverwriteMode ? 0 : 1;
  RefreshIndicators();
  return m_nOverwriteMode;
}

// Runs on every idle event the frame handles, so each pane or control is compared first and
// written only on a difference; this avoids constant repainting.
void CMainFrame::RefreshIndicators() {
  // Pane 7 speaks only for the editors that know the mode.
  const tagFrameState state = GetFrameState();
  const wxString mode = state.editorViewActive
                            ? wxString(CResString(m_nOverwriteMode ? IDS_OVR : IDS_INS))
                            : wxString();
  if (GetStatusPaneText(ID_INDICATOR_OVR) != mode) SetStatusPaneText(ID_INDICATOR_OVR, mode);
  // The position pane is the editors' (charts' too); without one it is blank
  // rather than the last cursor of a closed window.
  if (!state.editorViewActive && state.activeViewKind != 2 &&
      !GetStatusPaneText(ID_INDICATOR_POS).empty())
    SetStatusPaneText(ID_INDICATOR_POS, wxString());
  if (!m_zoomBox) return;
  // The box asks the update-UI handlers for its state as a menu item would. If no handler called
  // Enable, GetSetEnabled is false and the box stays enabled.
  wxUpdateUIEvent rule(ID_ZOOM_BOX);
  rule.SetEventObject(this);
  ProcessWindowEvent(rule);
  const bool enable = !rule.GetSetEnabled() || rule.GetEnabled();
  if (m_zoomBox->IsEnabled() != enable) m_zoomBox->Enable(enable);
  if (!GetActiveDocument()) return;
  long scale = 100;
  CResourceCenter::m_pSimpleDatas->Read("nZoomScale", &scale);
  // A stored percentage that is not in the table matches nothing and leaves the selection
  // unchanged.
  for (int i = 0; i < static_cast<int>(std::size(kZoomPercents)); ++i)
    if (kZoomPercents[i] == scale && m_zoomBox->GetSelection() != i) m_zoomBox->SetSelection(i);
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  RefreshIndicators();
}

void CMainFrame::OnUpdateFileSave(wxUpdateUIEvent& event) {
  CMDIDocBase* doc = GetActiveDocument();
  event.Enable(doc && doc->CanSave());
}

void CMainFrame::OnToggleOverwrite(wxCommandEvent&) {
  if (GetFrameState().editorViewActive) ToggleOverwriteMode();
}

void CMainFrame::OnSaveAll(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  CommitGridEdit();
  SaveAllModified();
}

void CMainFrame::OnProjectCommand(wxCommandEvent& event) {
  if (!m_services) return;
  // The menu and toolbar states are refreshed lazily: check the rule again.
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  CommitGridEdit();
  switch (event.GetId()) {
    case ID_NEW_PROJECT:
      // The link is reset only after a project was really created; a failed or cancelled attempt
      // keeps the current one.
      if (m_services->NewProject(0, wxString(), 0)) ResetLink();
      break;
    case ID_OPEN_PROJECT:
      m_services->PromptOpenProject();
      break;
    case ID_SAVE_PROJECT:
      m_services->SaveAll();
      break;
    case ID_SAVE_PROJECT_AS:
      m_services->SaveProject(true);
      break;
    case ID_CLOSE_PROJECT:
      // If SaveModifiedProject returns false the project stays open.
      if (m_services->SaveModifiedProject()) m_services->CloseProject(false, true);
      break;
    default:
      break;
  }
  UpdateTitle();
}

void CMainFrame::OnProgramLibrary(wxCommandEvent& event) {
  if (!m_services) return;
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  // The units are read from their files: everything is saved first.
  CommitGridEdit();
  // A failed save ends the command before either dialog opens, so no outdated unit is exported.
  if (!m_services->SaveAll()) return;
  if (event.GetId() == ID_FILE_EXPORT) {
    CExportPrgdlg dialog(*m_services, this);
    g_fUserInteraction().RunModal(dialog);
  } else {
    CImportPrgDlg dialog(*m_services, this);
    g_fUserInteraction().RunModal(dialog);
  }
  UpdateTitle();
}

void CMainFrame::OnSaveDocument(wxCommandEvent&) {
  CommitGridEdit();
  if (CChildFrame* child = GetActiveChild()) child->SaveActiveDocument();
}

void CMainFrame::OnCloseDocumentCmd(wxCommandEvent&) {
  CommitGridEdit();
  if (CMDIDocBase* doc = GetActiveDocument()) CloseAskingOnce(doc);
}

void CMainFrame::OnCloseAll(wxCommandEvent& event) {
  CommitGridEdit();
  CloseAllDocuments(event.GetId() == ID_CLOSE_ALL_HOLD_CURRENT);
}

void CMainFrame::OnAppLook(wxCommandEvent& event) {
  if (App()) App()->OnAppLook(event.GetId());
  m_aui.Update();
}

void CMainFrame::OnUpdateAppLook(wxUpdateUIEvent& event) {
  event.Check(App() && App()->GetAppLook() == event.GetId());
}

// Field i of the status bar is taken to be row i of the pane table, so both must keep the same
// order. Only the field under the pointer is acted on.
void CMainFrame::OnStatusDoubleClick(wxMouseEvent& event) {
  wxStatusBar* status = GetStatusBar();
  for (int i = 0; i < status->GetFieldsCount(); ++i) {
    wxRect rect;
    if (!status->GetFieldRect(i, rect) || !rect.Contains(event.GetPosition())) continue;
    const int paneId = g_fStatusPaneTable()[i].id;
    if (paneId == ID_INDICATOR_CONNECT) {
      // The connection state is read from the displayed text; with any other text there is nothing
      // to close.
      if (status->GetStatusText(i) != CResString(IDS_CONNECTED)) return;
      if (g_fMessageBoxYesNo(CResString(IDS_CLOSE_CONNECTION), MB_ICONQUESTION, this) != IDNO) {
        // Sent as a menu command, so closing the port takes the same route as the menu item.
        wxCommandEvent close(wxEVT_MENU, ID_CLOSE_COMM_PORT);
        ProcessWindowEvent(close);
      }
    } else if (paneId == ID_INDICATOR_OVR) {
      if (GetFrameState().editorViewActive) ToggleOverwriteMode();
    } else if (paneId != 0 && paneId != ID_INDICATOR_ADDRESS && paneId != ID_INDICATOR_POS) {
      wxCommandEvent command(wxEVT_MENU, paneId);
      ProcessWindowEvent(command);
    }
    return;
  }
}

void CMainFrame::SetStatusPaneText(int paneId, const wxString& text) {
  // A pane id missing from the table gives a negative index, and the text is dropped silently.
  const int index = g_fStatusPaneIndex(paneId);
  if (index >= 0 && GetStatusBar()) GetStatusBar()->SetStatusText(text, index);
}

// An unknown pane or a missing status bar reads as empty text, so callers can compare without
// checking first.
wxString CMainFrame::GetStatusPaneText(int paneId) const {
  const int index = g_fStatusPaneIndex(paneId);
  return index >= 0 && GetStatusBar() ? GetStatusBar()->GetStatusText(index) : wxString();
}

