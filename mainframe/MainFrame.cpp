#include "mainframe/MainFrame.h"

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <iterator>

#include "app/childframe/ChildFrame.h"
#include "app/childframe/PlaceholderUnits.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "app/output/OutputBar.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "app/startup/DocTemplates.h"
#include "app/startup/RecentProjects.h"
#include "app/startup/SplashWnd.h"
#include "app/startup/WendralApp.h"
#include "app/tree/WorkSpaceTreeCtrl.h"
#include "app/tree/WorkspaceBar.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/FrameTitle.h"
#include "mainframe/ToolbarArt.h"
#include "mainframe/settings/SettingsDefaults.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ErrorMessage.h"
#include "platform/datamodel/link/CISBitmap.h"
#include "platform/datamodel/ResourceCenter.h"
#include "resources/ResourceModule.h"

IMainFrameAccess* g_fCreateMainFrame(wxDocManager* manager) { return new CMainFrame(manager); }

namespace {
constexpr int IDS_PANE_PROJECT = 63024;
constexpr int IDS_PANE_INSTRUCTION = 63026;
constexpr int IDS_PANE_OUTPUT = 63028;
constexpr int IDS_CONNECTED = 161;
constexpr int IDS_UNCONNECTED = 162;
constexpr int IDS_CLOSE_CONNECTION = 169;
constexpr int IDS_OVR = 63032;
constexpr int IDS_INS = 63031;
constexpr int IDS_NOT_AVAILABLE = 64201;
constexpr int IDR_TAB_MENU = 247;
constexpr int IDS_MODEM_CONNECTED = 62848;

// The force-state padlocks (forced, forced too, left and right half) go
// into drawing objects 21 to 24; magenta is their background.
constexpr int kForceBitmapIds[] = {222, 306, 307, 308};
constexpr int kForceBitmapFirstSlot = 21;
constexpr COLORREF kForceBitmapKey = RGB(255, 0, 255);

// Room around the text of a status pane besides the text itself.
constexpr int kStatusTextMargin = 16;

const char* const kLayoutKey = "Settings 1.0\\Workspace";
const char* const kLayoutValue = "Perspective";
const int kZoomPercents[] = {50, 75, 100, 125, 150, 175, 200};

wxString PaneName(int id) { return wxString::Format("pane%d", id); }

wxString LayoutKey() { return wxString(kRegistryAppKey) + "\\" + kLayoutKey; }

// Panes hidden at start are made when first shown: the bookmark and zoom
// toolbars and the output window.
bool IsMadeOnFirstShow(int paneId) {
  return paneId == ID_TOOLBAR_BOOKMARK || paneId == ID_TOOLBAR_ZOOM || paneId == ID_VIEW_OUTPUT_PANE;
}

// The parts of a stored layout ("layout2|name=...;...|dock_size(...)=...|"),
// split at the bars the toolkit does not escape.
std::vector<wxString> LayoutParts(const wxString& perspective) {
  std::vector<wxString> parts;
  wxString part;
  for (std::size_t i = 0; i < perspective.length(); ++i) {
    const wxUniChar c = perspective[i];
    if (c == '\\' && i + 1 < perspective.length()) {
      part << c << perspective[++i];
    } else if (c == '|') {
      parts.push_back(part);
      part.clear();
    } else {
      part << c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The command id of a stored pane part ("name=pane32804;..."), 0 for others.
int LayoutPartPaneId(const wxString& part) {
  long id = 0;
  if (!part.StartsWith("name=pane")) return 0;
  return part.Mid(9).BeforeFirst(';').ToLong(&id) ? static_cast<int>(id) : 0;
}

const tagToolbarInfo* FindToolbar(int controlId) {
  for (const tagToolbarInfo& t : g_fToolbarTable())
    if (t.controlId == controlId) return &t;
  return nullptr;
}

// The program's application; null in test programs, which bring their own.
CWendralApp* App() { return dynamic_cast<CWendralApp*>(wxTheApp); }
}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxFrame(nullptr, wxID_ANY, kProductName, wxDefaultPosition, wxSize(1024, 720)),
      m_docManager(manager) {
  g_fSetDocumentHost(this);
  g_fSetChildFrameHost(this);
  if (m_docManager) g_fInstallPlaceholderUnits(m_docManager);
  m_aui.SetManagedWindow(this);
  CreateMenuAndBars();
  g_fRegisterDefaultSettings(*CResourceCenter::m_pSimpleDatas);
  g_fApplyDrawingSettings(*CResourceCenter::m_pSimpleDatas, m_gdiItems);
  LoadForceBitmaps();
  // The link starts with the records' defaults until the link settings load.
  RestoreLayout();
  m_aui.Update();
  // Lines for the output window make it when it is not there yet.
  Bind(EVT_OUTPUT_MESSAGE, &CMainFrame::OnOutputMessage, this);
  CErrorCenter::SetOutputWnd(this);

  // Handlers bound later are asked first: the general rules come last.
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateShellCommand, this);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_MENU, &CMainFrame::OnAbout, this, ID_APP_ABOUT);
  Bind(wxEVT_MENU, &CMainFrame::OnExit, this, ID_APP_EXIT);
  Bind(wxEVT_MENU, &CMainFrame::OnRecent, this, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateRecent, this, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
  for (int id : {ID_VIEW_PROJECT_PANE, ID_VIEW_INSTRUCTION_PANE, ID_VIEW_OUTPUT_PANE}) {
    Bind(wxEVT_MENU, &CMainFrame::OnTogglePane, this, id);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateTogglePane, this, id);
  }
  Bind(wxEVT_MENU, &CMainFrame::OnHideOutput, this, ID_HIDE_OUTPUT_PANE);
  for (const tagToolbarInfo& t : g_fToolbarTable()) {
    Bind(wxEVT_MENU, &CMainFrame::OnToggleToolbar, this, t.controlId);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateToggleToolbar, this, t.controlId);
  }
  Bind(wxEVT_MENU, &CMainFrame::OnResetLayout, this, ID_RESET_LAYOUT);
  Bind(wxEVT_MENU, &CMainFrame::OnZoom, this, ID_ZOOM_FIRST, ID_ZOOM_LAST);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateZoom, this, ID_ZOOM_FIRST, ID_ZOOM_LAST);
  Bind(wxEVT_MENU, &CMainFrame::OnSymbolAddressing, this, ID_SYMBOL_ADDRESSING);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateSymbolAddressing, this, ID_SYMBOL_ADDRESSING);
  Bind(wxEVT_MENU, &CMainFrame::OnToggleOverwrite, this, ID_TOGGLE_OVERWRITE);
  Bind(wxEVT_MENU, &CMainFrame::OnToggleOverwrite, this, ID_INDICATOR_OVR);
  Bind(wxEVT_MENU, &CMainFrame::OnSaveAll, this, ID_SAVE_ALL);
  for (int id : {ID_NEW_PROJECT, ID_OPEN_PROJECT, ID_SAVE_PROJECT, ID_SAVE_PROJECT_AS, ID_CLOSE_PROJECT})
    Bind(wxEVT_MENU, &CMainFrame::OnProjectCommand, this, id);
  Bind(wxEVT_MENU, &CMainFrame::OnSaveDocument, this, ID_FILE_SAVE_DOC);
  Bind(wxEVT_MENU, &CMainFrame::OnCloseDocumentCmd, this, ID_FILE_CLOSE_DOC);
  Bind(wxEVT_MENU, &CMainFrame::OnCloseAll, this, ID_CLOSE_ALL);
  Bind(wxEVT_MENU, &CMainFrame::OnCloseAll, this, ID_CLOSE_ALL_HOLD_CURRENT);
  Bind(wxEVT_MENU, &CMainFrame::OnAppLook, this, ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateAppLook, this, ID_VIEW_APPLOOK_FIRST,
       ID_VIEW_APPLOOK_LAST);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateFileSave, this, ID_FILE_SAVE_DOC);
  Bind(wxEVT_MENU, &CMainFrame::OnPendingFeature, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);

  SetServices(App());
  UpdateTitle();
  CentreOnScreen();
  CSplashWnd::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame() {
  if (m_services && m_services->GetProjectFrame() == this) m_services->SetProjectFrame(nullptr);
  CErrorCenter::SetOutputWnd(nullptr);
  if (&g_fDocumentHost() == this) g_fSetDocumentHost(nullptr);
  if (g_fGetChildFrameHost() == this) g_fSetChildFrameHost(nullptr);
  m_aui.UnInit();
}

// ---------------------------------------------------------------- creation

void CMainFrame::CreateMenuAndBars() {
  ReloadMenuBar();
  CreateToolbars();
  CreateStatusPanes();
  CreatePanes();
}

void CMainFrame::ReloadMenuBar() {
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), IDR_MAINFRAME);
  if (!tree) return;
  wxMenuBar* old = GetMenuBar();
  SetMenuBar(g_fBuildMenuBar(*tree));
  delete old;
  // The placeholder entry of the recent list marks where the entries go.
  m_recentMenu = nullptr;
  wxMenuItem* placeholder = GetMenuBar()->FindItem(ID_FILE_MRU_FIRST, &m_recentMenu);
  if (placeholder && m_recentMenu) {
    const auto& items = m_recentMenu->GetMenuItems();
    m_recentPosition = 0;
    for (auto node = items.GetFirst(); node && node->GetData() != placeholder; node = node->GetNext())
      ++m_recentPosition;
    m_recentPlaceholder = placeholder->GetItemLabel();
  }
  RefreshRecentMenu();
}

void CMainFrame::CreateToolbars() {
  const std::map<int, wxString> labels = g_fCommandLabels(*g_fGetCurrentResourceModule());
  for (const tagToolbarInfo& info : g_fToolbarTable())
    if (!IsMadeOnFirstShow(info.controlId)) CreateToolbar(info.controlId, labels);
}

wxAuiToolBar* CMainFrame::CreateToolbar(int controlId, const std::map<int, wxString>& labels) {
  const tagToolbarInfo* info = FindToolbar(controlId);
  if (!info) return nullptr;
  // Window ids stay below the toolkit's 32767; the pane name carries the command id.
  auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORIZONTAL);
  for (int command : info->buttons) {
    if (command == ID_ZOOM_BOX) {
      auto* zoom = new wxChoice(bar, wxID_ANY);
      zoom->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        wxCommandEvent command(wxEVT_MENU, ID_ZOOM_BOX);
        command.SetInt(e.GetSelection());
        OnZoom(command);
      });
      m_zoomBox = zoom;
      for (int percent : kZoomPercents) zoom->Append(wxString::Format("%d%%", percent));
      zoom->SetSelection(2);
      bar->AddControl(zoom);
      continue;
    }
    const wxString label = g_fToolTipText(command, labels);
    bar->AddTool(command, label, g_fToolbarBitmap(command), label);
  }
  bar->Realize();
  m_toolbars[controlId] = bar;
  wxAuiPaneInfo pane;
  pane.Name(PaneName(controlId))
      .ToolbarPane()
      .Top()
      .Row(info->row)
      .Position(info->position)
      .Show(info->initiallyShown);
  // A bar made after the stored layout was read takes its stored place.
  const auto stored = m_storedPaneLayout.find(controlId);
  if (stored != m_storedPaneLayout.end()) {
    m_aui.LoadPaneInfo(stored->second, pane);
    m_storedPaneLayout.erase(stored);
  }
  pane.Caption(CResString(info->captionId));
  m_aui.AddPane(bar, pane);
  return bar;
}

void CMainFrame::CreateStatusPanes() {
  const auto& panes = g_fStatusPaneTable();
  wxStatusBar* status = CreateStatusBar(static_cast<int>(panes.size()),
                                        wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END |
                                            wxFULL_REPAINT_ON_RESIZE);
  std::vector<int> widths;
  for (const tagStatusPaneInfo& p : panes) widths.push_back(p.width);
  // The connect pane fits the longest of its texts in the current language.
  int connectWidth = 0;
  for (int id : {IDS_CONNECTED, IDS_UNCONNECTED, IDS_MODEM_CONNECTED})
    connectWidth = std::max(connectWidth, status->GetTextExtent(CResString(id)).x);
  widths[g_fStatusPaneIndex(ID_INDICATOR_CONNECT)] = connectWidth + kStatusTextMargin;
  status->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
  SetStatusPaneText(ID_INDICATOR_CONNECT, CResString(IDS_UNCONNECTED));
  status->Bind(wxEVT_LEFT_DCLICK, &CMainFrame::OnStatusDoubleClick, this);
}

void CMainFrame::CreatePanes() {
  m_notebook = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                     wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_WINDOWLIST_BUTTON);
  m_aui.AddPane(m_notebook, wxAuiPaneInfo().Name("documents").CenterPane().PaneBorder(false));
  m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CMainFrame::OnNotebookPageChanged, this);
  m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &CMainFrame::OnNotebookPageClose, this);
  m_notebook->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &CMainFrame::OnNotebookTabMenu, this);

  m_workspaceBar = new CWorkspaceBar(this, wxID_ANY);
  m_aui.AddPane(m_workspaceBar, wxAuiPaneInfo()
                                    .Name(PaneName(ID_VIEW_PROJECT_PANE))
                                    .Caption(CResString(IDS_PANE_PROJECT))
                                    .Left()
                                    .Layer(1)
                                    .Position(0)
                                    .BestSize(200, 300)
                                    .MinSize(160, 200)
                                    .CloseButton(true));
  // The instruction tree joins with the ladder editor; the pane is there
  // from the start so its place and command work.
  m_instructionBar = new wxPanel(this, wxID_ANY);
  m_aui.AddPane(m_instructionBar, wxAuiPaneInfo()
                                      .Name(PaneName(ID_VIEW_INSTRUCTION_PANE))
                                      .Caption(CResString(IDS_PANE_INSTRUCTION))
                                      .Left()
                                      .Layer(1)
                                      .Position(1)
                                      .BestSize(200, 200)
                                      .MinSize(160, 200)
                                      .CloseButton(true));
  m_workspaceBar->GetTree()->SetStateReader([this] {
    tagTreeState state;
    state.actionPending = m_bActionPending;
    state.monitoring = m_bMonitoring;
    state.onlineEditing = m_bOnlineEditing;
    return state;
  });
}

void CMainFrame::CreateOutputPane() {
  m_outputBar = new COutputBar(this, wxID_ANY);
  wxAuiPaneInfo pane;
  pane.Name(PaneName(ID_VIEW_OUTPUT_PANE))
      .Bottom()
      .BestSize(150, 150)
      .MinSize(150, 100)
      .CloseButton(true)
      .Hide();
  const auto stored = m_storedPaneLayout.find(ID_VIEW_OUTPUT_PANE);
  if (stored != m_storedPaneLayout.end()) {
    m_aui.LoadPaneInfo(stored->second, pane);
    m_storedPaneLayout.erase(stored);
    pane.Hide();  // whoever made it shows it
  }
  pane.Caption(CResString(IDS_PANE_OUTPUT));
  m_aui.AddPane(m_outputBar, pane);
  COutputBar::Hooks hooks;
  hooks.showBar = [this](bool show) { ShowOutputBar(show); };
  hooks.isBarShown = [this] { return IsPaneShown(ID_VIEW_OUTPUT_PANE); };
  hooks.focusActiveChild = [this] { FocusActiveChild(); };
  hooks.locate = [this](const tagLocateTarget& t) {
    if (!m_services) return;
    if (t.kind == tagLocateTarget::SYSTEM_BLOCK_SAVING_RANGE) {
      m_services->OpenSystemBlock(63825);
    } else if (t.nLine >= 0) {
      m_services->GotoPosition(t.strPath, t.nLine, -1, -1, -1);
    } else {
      m_services->GotoPosition(t.strPath, t.nLDRow, t.nLDCol, t.nSFCRow, t.nSFCCol);
    }
  };
  m_outputBar->SetHooks(std::move(hooks));
}

bool CMainFrame::MakePane(int paneId) {
  if (m_aui.GetPane(PaneName(paneId)).IsOk()) return true;
  if (!IsMadeOnFirstShow(paneId)) return false;
  if (paneId == ID_VIEW_OUTPUT_PANE)
    CreateOutputPane();
  else
    CreateToolbar(paneId, g_fCommandLabels(*g_fGetCurrentResourceModule()));
  return m_aui.GetPane(PaneName(paneId)).IsOk();
}

void CMainFrame::OnOutputMessage(COutputMessageEvent& event) {
  if (!m_outputBar) {
    // Nothing is shown yet, so there is nothing to clear.
    const int request = event.GetRequest();
    if (request >= OUTPUT_CLEAR_PAGE1 && request < OUTPUT_CLEAR_PAGE1 + COutputPages::kPageCount)
      return;
    CreateOutputPane();
  }
  m_outputBar->GetEventHandler()->ProcessEventLocally(event);
}

void CMainFrame::LoadForceBitmaps() {
  for (std::size_t i = 0; i < std::size(kForceBitmapIds); ++i) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (!g_fGetBitmapResource(kForceBitmapIds[i], &data, &size)) continue;
    m_gdiItems.SetObject(kForceBitmapFirstSlot + static_cast<int>(i),
                         std::make_unique<CCISBitmap>(kForceBitmapIds[i], data, size, kForceBitmapKey));
  }
}

// ------------------------------------------------------------------ layout

void CMainFrame::RestoreLayout() {
  wxString perspective;
  if (CRegistry::ReadString(LayoutKey(), kLayoutValue, &perspective) && !perspective.empty()) {
    m_aui.LoadPerspective(perspective, false);
    // Panes not made yet keep their stored part; a bar the layout shows is
    // made now. The output window is hidden at every start.
    for (const wxString& part : LayoutParts(perspective)) {
      const int id = LayoutPartPaneId(part);
      if (IsMadeOnFirstShow(id) && !m_aui.GetPane(PaneName(id)).IsOk()) m_storedPaneLayout[id] = part;
    }
    for (int id : {ID_TOOLBAR_BOOKMARK, ID_TOOLBAR_ZOOM}) {
      const auto stored = m_storedPaneLayout.find(id);
      if (stored == m_storedPaneLayout.end()) continue;
      wxAuiPaneInfo pane;
      m_aui.LoadPaneInfo(stored->second, pane);
      if (pane.IsShown()) CreateToolbar(id, g_fCommandLabels(*g_fGetCurrentResourceModule()));
    }
  }
  // The stored layout carries the captions of the language it was saved in.
  ApplyPaneCaptions();
}

void CMainFrame::ApplyPaneCaptions() {
  const std::pair<int, int> panes[] = {{ID_VIEW_PROJECT_PANE, IDS_PANE_PROJECT},
                                       {ID_VIEW_INSTRUCTION_PANE, IDS_PANE_INSTRUCTION},
                                       {ID_VIEW_OUTPUT_PANE, IDS_PANE_OUTPUT}};
  for (const auto& [paneId, captionId] : panes) {
    wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(paneId));
    if (pane.IsOk()) pane.Caption(CResString(captionId));
  }
  for (const tagToolbarInfo& info : g_fToolbarTable()) {
    wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(info.controlId));
    if (pane.IsOk()) pane.Caption(CResString(info.captionId));
  }
}

void CMainFrame::SaveLayout() {
  wxString perspective = m_aui.SavePerspective();
  // Panes never made this run keep the place they had.
  const std::size_t afterHeader = perspective.find('|');
  if (afterHeader != wxString::npos)
    for (const auto& [id, part] : m_storedPaneLayout) perspective.insert(afterHeader + 1, part + "|");
  CRegistry::WriteString(LayoutKey(), kLayoutValue, perspective);
}

void CMainFrame::ResetStoredLayout() { CRegistry::DeleteKey(LayoutKey()); }

bool CMainFrame::IsPaneShown(int paneId) {
  wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(paneId));
  return pane.IsOk() && pane.IsShown();
}

void CMainFrame::ShowOutputBar(bool show) {
  if (!m_outputBar && (!show || !MakePane(ID_VIEW_OUTPUT_PANE))) return;
  wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(ID_VIEW_OUTPUT_PANE));
  if (pane.IsShown() == show) return;
  pane.Show(show);
  m_aui.Update();
}

wxAuiToolBar* CMainFrame::GetToolbar(int controlId) const {
  const auto it = m_toolbars.find(controlId);
  return it == m_toolbars.end() ? nullptr : it->second;
}

// ------------------------------------------------------------------ title

void CMainFrame::SetProjectPath(const wxString& path) {
  m_strProjectPath = path;
  UpdateTitle();
}

void CMainFrame::UpdateTitle() {
  wxString path = m_strProjectPath;
  if (m_services && m_services->IsProjectOpen()) path = m_services->GetProjectFilePath();
  SetTitle(g_fFrameTitle(CResString(IDR_MAINFRAME), path));
}

void CMainFrame::SetServices(CAppServices* services) {
  m_services = services;
  if (!m_services) return;
  m_services->SetProjectFrame(this);
  m_workspaceBar->SetServices(m_services);
}

// ------------------------------------------------------------------ routing

bool CMainFrame::TryBefore(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (!m_bRouting && (type == wxEVT_MENU || type == wxEVT_UPDATE_UI)) {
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

tagFrameState CMainFrame::GetFrameState() const {
  tagFrameState s;
  s.projectOpen = !m_strProjectPath.empty() || (m_services && m_services->IsProjectOpen());
  s.monitoring = m_bMonitoring;
  s.onlineEditing = m_bOnlineEditing;
  s.actionPending = m_bActionPending;
  CChildFrame* child = GetActiveChild();
  CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
  s.hasActiveChild = child != nullptr;
  s.activeViewKind = child ? child->GetActiveViewKind() : VIEW_KIND_NONE;
  if (doc) {
    tagDocFileInfo info;
    s.activeRecordExists = const_cast<CMainFrame*>(this)->GetFileInfo(doc->GetFileID(), &info);
    s.activeEncrypted = doc->IsEncrypted();
  }
  s.editorViewActive = s.activeViewKind == 0 || s.activeViewKind == 1 || s.activeViewKind == 4;
  return s;
}

void CMainFrame::OnUpdateShellCommand(wxUpdateUIEvent& event) {
  const int id = event.GetId();
  if (g_fIsPendingFeatureCommand(id)) {
    event.Enable(false);
    return;
  }
  const int rule = g_fShellCommandRule(id, GetFrameState());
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
  for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id)
    if (m_recentMenu->FindItem(id)) m_recentMenu->Destroy(id);
  static const std::vector<wxString> none;
  const auto& entries = App() ? App()->GetRecentProjects().Entries() : none;
  if (entries.empty()) {
    m_recentMenu->Insert(m_recentPosition, ID_FILE_MRU_FIRST, m_recentPlaceholder);
    return;
  }
  for (std::size_t i = 0; i < entries.size(); ++i)
    m_recentMenu->Insert(m_recentPosition + i, ID_FILE_MRU_FIRST + static_cast<int>(i),
                         wxString::Format("&%zu %s", i + 1, entries[i]));
}

void CMainFrame::OnAbout(wxCommandEvent&) {
  if (App()) App()->OnAppAbout();
}

void CMainFrame::OnExit(wxCommandEvent&) {
  if (!m_bActionPending) Close();
}

void CMainFrame::OnRecent(wxCommandEvent& event) {
  if (App()) App()->OnOpenRecentFile(event.GetId());
}

void CMainFrame::OnUpdateRecent(wxUpdateUIEvent& event) {
  const bool hasEntries = App() && !App()->GetRecentProjects().Entries().empty();
  event.Enable(hasEntries && !IsBusy());
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  if (m_outputBar && m_outputBar->IsDelivering() && event.CanVeto()) {
    m_outputBar->ClearDelivering();
    event.Veto();
    return;
  }
  if (m_bActionPending && event.CanVeto()) {
    event.Veto();
    return;
  }
  if (m_services && m_services->IsProjectOpen()) {
    if (event.CanVeto() && !m_services->SaveModifiedProject()) {
      event.Veto();
      return;
    }
    m_services->CloseProject(false, true);
  }
  if (m_docManager && !m_docManager->CloseDocuments(!event.CanVeto())) {
    event.Veto();
    return;
  }
  SaveLayout();
  Destroy();
}

void CMainFrame::OnTogglePane(wxCommandEvent& event) {
  if (!MakePane(event.GetId())) return;
  wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(event.GetId()));
  if (!pane.IsOk()) return;
  pane.Show(!pane.IsShown());
  m_aui.Update();
}

void CMainFrame::OnUpdateTogglePane(wxUpdateUIEvent& event) {
  event.Check(IsPaneShown(event.GetId()));
}

void CMainFrame::OnHideOutput(wxCommandEvent&) { ShowOutputBar(false); }

void CMainFrame::OnToggleToolbar(wxCommandEvent& event) { OnTogglePane(event); }

void CMainFrame::OnUpdateToggleToolbar(wxUpdateUIEvent& event) {
  event.Check(IsPaneShown(event.GetId()));
}

void CMainFrame::OnResetLayout(wxCommandEvent&) {
  ResetStoredLayout();
  m_storedPaneLayout.clear();
  for (const tagToolbarInfo& info : g_fToolbarTable()) {
    wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(info.controlId));
    if (pane.IsOk()) pane.Dock().Top().Row(info.row).Position(info.position).Show(info.initiallyShown);
  }
  m_aui.GetPane(PaneName(ID_VIEW_PROJECT_PANE)).Dock().Left().Layer(1).Position(0).Show();
  m_aui.GetPane(PaneName(ID_VIEW_INSTRUCTION_PANE)).Dock().Left().Layer(1).Position(1).Show();
  wxAuiPaneInfo& output = m_aui.GetPane(PaneName(ID_VIEW_OUTPUT_PANE));
  if (output.IsOk()) output.Dock().Bottom();
  m_aui.Update();
}

void CMainFrame::OnZoom(wxCommandEvent& event) {
  int percent = 100;
  if (event.GetId() == ID_ZOOM_BOX) {
    const int index = event.GetSelection();
    if (index >= 0 && index < 7) percent = kZoomPercents[index];
  } else if (event.GetId() >= ID_ZOOM_FIRST && event.GetId() <= ID_ZOOM_LAST) {
    percent = kZoomPercents[event.GetId() - ID_ZOOM_FIRST];
  }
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
  event.Enable(g_fShellCommandRule(ID_SYMBOL_ADDRESSING, GetFrameState()) == RULE_ENABLE);
}

int CMainFrame::ToggleOverwriteMode() {
  m_nOverwriteMode = m_nOverwriteMode ? 0 : 1;
  RefreshIndicators();
  return m_nOverwriteMode;
}

void CMainFrame::RefreshIndicators() {
  // Pane 7 speaks only for the editors that know the mode.
  const wxString mode = GetFrameState().editorViewActive
                            ? wxString(CResString(m_nOverwriteMode ? IDS_OVR : IDS_INS))
                            : wxString();
  if (GetStatusPaneText(ID_INDICATOR_OVR) != mode) SetStatusPaneText(ID_INDICATOR_OVR, mode);
  if (!m_zoomBox) return;
  wxUpdateUIEvent rule(ID_ZOOM_BOX);
  rule.SetEventObject(this);
  ProcessWindowEvent(rule);
  const bool enable = !rule.GetSetEnabled() || rule.GetEnabled();
  if (m_zoomBox->IsEnabled() != enable) m_zoomBox->Enable(enable);
  if (!GetActiveDocument()) return;
  long scale = 100;
  CResourceCenter::m_pSimpleDatas->Read("nZoomScale", &scale);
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

void CMainFrame::OnSaveAll(wxCommandEvent&) { SaveAllModified(); }

void CMainFrame::OnProjectCommand(wxCommandEvent& event) {
  if (!m_services) return;
  // The menu and toolbar states are refreshed lazily: check the rule again.
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  switch (event.GetId()) {
    case ID_NEW_PROJECT:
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
      if (m_services->SaveModifiedProject()) m_services->CloseProject(false, true);
      break;
    default:
      break;
  }
  UpdateTitle();
}

void CMainFrame::OnSaveDocument(wxCommandEvent&) {
  if (CChildFrame* child = GetActiveChild()) child->SaveActiveDocument();
}

void CMainFrame::OnCloseDocumentCmd(wxCommandEvent&) {
  CMDIDocBase* doc = GetActiveDocument();
  if (doc && m_docManager) m_docManager->CloseDocument(doc);
}

void CMainFrame::OnCloseAll(wxCommandEvent& event) {
  CloseAllDocuments(event.GetId() == ID_CLOSE_ALL_HOLD_CURRENT);
}

void CMainFrame::OnAppLook(wxCommandEvent& event) {
  if (App()) App()->OnAppLook(event.GetId());
  m_aui.Update();
}

void CMainFrame::OnUpdateAppLook(wxUpdateUIEvent& event) {
  event.Check(App() && App()->GetAppLook() == event.GetId());
}

void CMainFrame::OnStatusDoubleClick(wxMouseEvent& event) {
  wxStatusBar* status = GetStatusBar();
  for (int i = 0; i < status->GetFieldsCount(); ++i) {
    wxRect rect;
    if (!status->GetFieldRect(i, rect) || !rect.Contains(event.GetPosition())) continue;
    const int paneId = g_fStatusPaneTable()[i].id;
    if (paneId == ID_INDICATOR_CONNECT) {
      if (status->GetStatusText(i) != CResString(IDS_CONNECTED)) return;
      if (g_fMessageBoxYesNo(CResString(IDS_CLOSE_CONNECTION), MB_ICONQUESTION, this) != IDNO) {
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
  const int index = g_fStatusPaneIndex(paneId);
  if (index >= 0 && GetStatusBar()) GetStatusBar()->SetStatusText(text, index);
}

wxString CMainFrame::GetStatusPaneText(int paneId) const {
  const int index = g_fStatusPaneIndex(paneId);
  return index >= 0 && GetStatusBar() ? GetStatusBar()->GetStatusText(index) : wxString();
}

// --------------------------------------------------------- child windows

CChildFrame* CMainFrame::CreateChildFrame(CWorkspaceView* view, bool programLayout) {
  return new CChildFrame(m_notebook, view, programLayout);
}

void CMainFrame::ActivateChildFrame(CChildFrame* frame) {
  if (!frame) return;
  int index = m_notebook->GetPageIndex(frame);
  if (index == wxNOT_FOUND) {
    wxView* view = frame->GetProgramView();
    const wxString title = view && view->GetDocument() ? view->GetDocument()->GetTitle() : wxString();
    m_notebook->AddPage(frame, title, true);
    index = m_notebook->GetPageIndex(frame);
  }
  if (m_notebook->GetSelection() != index) m_notebook->SetSelection(index);
  if (frame->GetProgramView()) frame->GetProgramView()->Activate(true);
}

void CMainFrame::RefreshChildTitle(CChildFrame* frame) {
  const int index = m_notebook->GetPageIndex(frame);
  wxView* view = frame->GetProgramView();
  if (index != wxNOT_FOUND && view && view->GetDocument())
    m_notebook->SetPageText(index, view->GetDocument()->GetTitle());
}

void CMainFrame::DestroyChildFrame(CChildFrame* frame) {
  const int index = m_notebook->GetPageIndex(frame);
  if (index != wxNOT_FOUND)
    m_notebook->DeletePage(index);
  else
    frame->Destroy();
}

CChildFrame* CMainFrame::GetActiveChild() const {
  if (!m_notebook) return nullptr;
  const int index = m_notebook->GetSelection();
  return index == wxNOT_FOUND ? nullptr : dynamic_cast<CChildFrame*>(m_notebook->GetPage(index));
}

CMDIDocBase* CMainFrame::GetActiveDocument() const {
  CChildFrame* child = GetActiveChild();
  return child ? child->GetActiveDocument() : nullptr;
}

int CMainFrame::GetActiveViewKind() const {
  CChildFrame* child = GetActiveChild();
  return child ? child->GetActiveViewKind() : VIEW_KIND_NONE;
}

bool CMainFrame::FocusActiveChild() {
  CChildFrame* child = GetActiveChild();
  if (!child) return false;
  child->SetFocus();
  return true;
}

CChildFrame* CMainFrame::FindChildByFileId(int fileId) const {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (child && child->GetActiveDocument() && child->GetActiveFileID() == fileId) return child;
  }
  return nullptr;
}

CMDIDocBase* CMainFrame::FindDocByFileId(int fileId) const {
  CChildFrame* child = FindChildByFileId(fileId);
  return child ? child->GetActiveDocument() : nullptr;
}

void CMainFrame::CloseDocument(int fileId) {
  CMDIDocBase* doc = FindDocByFileId(fileId);
  if (!doc) return;
  // The window goes without a question, as when the file itself goes.
  doc->Modify(false);
  if (m_docManager) m_docManager->CloseDocument(doc, true);
}

void CMainFrame::GetOpenProgramNames(wxArrayString& names, bool activeOnly) {
  names.clear();
  const int count = static_cast<int>(m_notebook->GetPageCount());
  const int active = m_notebook->GetSelection();
  if (active == wxNOT_FOUND) return;
  for (int step = 0; step < count; ++step) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage((active + step) % count));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    tagDocFileInfo info;
    if (doc && GetFileInfo(doc->GetFileID(), &info) && info.nType <= 2) names.Add(info.strName);
    if (activeOnly) break;
  }
}

bool CMainFrame::SaveDocIfModified(int fileId) {
  CChildFrame* child = FindChildByFileId(fileId);
  return child ? child->SaveActiveDocument() : true;
}

void CMainFrame::RefreshDocumentName(int fileId, const wxString& newPath) {
  CMDIDocBase* doc = FindDocByFileId(fileId);
  if (!doc) return;
  doc->SetTitle(doc->GetBaseTitle());
  if (!newPath.empty()) doc->SetPathName(newPath);
  doc->UpdateModifiedTitle();
  if (CChildFrame* child = FindChildByFileId(fileId)) RefreshChildTitle(child);
}

bool CMainFrame::SaveAllModified() {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    if (doc && doc->IsModified() && !doc->Save()) return false;
  }
  return true;
}

void CMainFrame::CloseAllDocuments(bool holdCurrent) {
  CMDIDocBase* current = holdCurrent ? GetActiveDocument() : nullptr;
  std::vector<CMDIDocBase*> docs;
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    if (doc && doc != current && !doc->IsEmbeddedLadder()) docs.push_back(doc);
  }
  for (CMDIDocBase* doc : docs)
    if (m_docManager) m_docManager->CloseDocument(doc);
}

void CMainFrame::BroadcastMonitorMode(int mode) {
  if (!m_docManager) return;
  for (wxDocument* doc : m_docManager->GetDocumentsVector())
    if (auto* base = dynamic_cast<CMDIDocBase*>(doc)) base->SetMonitorMode(mode);
}

void CMainFrame::InvalidateLDLayouts(int how) {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (child && child->GetActiveViewKind() == 1) child->GetActiveDocument()->InvalidateElements(how);
  }
}

void CMainFrame::RelayoutLDViews() {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (child && child->GetActiveViewKind() == 1) child->GetActiveDocument()->OnCommentLinesChanged();
  }
}

void CMainFrame::DropInstruction(const wxString& text, int x, int y) {
  if (CMDIDocBase* doc = GetActiveDocument()) doc->DropInstruction(text, x, y);
}

bool CMainFrame::CanDropInstruction(const wxString& text, int x, int y) {
  CMDIDocBase* doc = GetActiveDocument();
  return doc && doc->CanDropInstruction(text, x, y);
}

void CMainFrame::InsertInstruction(const wxString& text) {
  if (CMDIDocBase* doc = GetActiveDocument()) doc->InsertInstruction(text);
}

void CMainFrame::ClearProjectPanes() {
  SetStatusPaneText(ID_INDICATOR_MODEL, wxString());
  m_workspaceBar->ClearProjectTree();
}

void CMainFrame::RefreshProjectView() {
  if (m_services && m_services->IsProjectOpen()) {
    wxString model;
    if (m_services->GetPLCModel(&model)) SetStatusPaneText(ID_INDICATOR_MODEL, model);
    m_workspaceBar->RefreshProjectTree();
  }
  UpdateTitle();
}

wxDocument* CMainFrame::ActivateChildByFileId(int fileId) {
  CChildFrame* child = FindChildByFileId(fileId);
  if (!child) return nullptr;
  ActivateChildFrame(child);
  return child->GetActiveDocument();
}

wxDocument* CMainFrame::OpenDocument(int fileId, int fileType, const wxString& path,
                                     const wxString& title) {
  CVVDocTemplate* t = m_docManager ? g_fGetDocTemplate(m_docManager, fileType) : nullptr;
  if (!t) return nullptr;
  wxDocument* doc = t->CreateDocument(wxString(), wxDOC_NEW);
  auto* base = dynamic_cast<CMDIDocBase*>(doc);
  if (!base) return doc;
  base->SetFileID(fileId);
  if (!path.empty()) {
    if (!base->OnOpenDocument(path)) {
      m_docManager->CloseDocument(base, true);
      return nullptr;
    }
    base->SetPathName(path);
  }
  base->SetTitle(title);
  if (CChildFrame* child = FindChildByFileId(fileId)) RefreshChildTitle(child);
  return base;
}

void CMainFrame::GoToPositionInActiveView(int, int, int, int) {
  // The editors move their cursors; until they are there the window is
  // only brought forward.
  FocusActiveChild();
}

bool CMainFrame::UpdateDocumentPaths() {
  if (!m_services || !m_services->IsProjectOpen()) return true;
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    wxString path;
    if (doc && !doc->GetFilename().empty() && m_services->GetFilePathById(doc->GetFileID(), &path))
      doc->SetPathName(path);
  }
  return true;
}

bool CMainFrame::HasModifiedDocuments() const {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    if (doc && doc->IsModified()) return true;
  }
  return false;
}

void CMainFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event) {
  event.Skip();
  CChildFrame* child = GetActiveChild();
  if (child) child->ActivateProgramView();
}

void CMainFrame::OnNotebookPageClose(wxAuiNotebookEvent& event) {
  // The document decides; its views take the page with them.
  event.Veto();
  auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(event.GetSelection()));
  CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
  if (doc && m_docManager) m_docManager->CloseDocument(doc);
  else if (child) DestroyChildFrame(child);
}

void CMainFrame::OnNotebookTabMenu(wxAuiNotebookEvent& event) {
  if (event.GetSelection() != wxNOT_FOUND) m_notebook->SetSelection(event.GetSelection());
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), IDR_TAB_MENU);
  if (!tree || tree->items.empty()) return;
  std::unique_ptr<wxMenu> menu(g_fBuildMenu(tree->items.front()));
  PopupMenu(menu.get());
}

// ----------------------------------------------------- document host

bool CMainFrame::GetFileInfo(int fileId, tagDocFileInfo* info) {
  if (fileId < 0) return false;
  if (m_fileLookup) return m_fileLookup(fileId, info);
  tagFileProp record;
  if (!m_services || !m_services->GetFileProp(fileId, record)) return false;
  info->nType = record.nFileType;
  info->nRole = record.nProgType;
  info->nNumber = record.nNumber;
  info->strName = record.strName;
  info->strPath = record.strPath;
  info->bEncrypted = record.bEncrypted;
  info->strReadOnly = m_services->GetProjCenter()->GetReadOnlyMessage();
  return true;
}

wxString CMainFrame::GetFileDisplayName(int fileId) {
  if (!m_fileLookup && m_services) return m_services->GetFileDisplayName(fileId);
  tagDocFileInfo info;
  return GetFileInfo(fileId, &info) ? info.strName : wxString();
}

void CMainFrame::RenumberWizardProgram(int fileId) {
  if (!m_services || !m_services->IsProjectOpen()) return;
  tagFileProp record;
  if (!m_services->GetFileProp(fileId, record)) return;
  record.nNumber = m_services->GetProjCenter()->AllocProgNumber(false);
  m_services->GetProjCenter()->UpdateFileProp(fileId, record, true);
  m_services->SaveProjectFile();
}
