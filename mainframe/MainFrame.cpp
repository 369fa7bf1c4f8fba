/*
 * Builds the main window and keeps its menu, toolbars, status panes, docked panes, title and
 * stored layout in step. The constructor makes the parts, applies the stored layout, binds the
 * commands and then attaches the services, in that order. Panes hidden at the start are made
 * later, by MakePane or by the first output message; until then their stored layout text waits in
 * m_storedPaneLayout, from which their creation takes it and SaveLayout writes it back. The menu
 * follows the document template of the active child through GetActiveMenuId and ReloadMenuBar.
 */
#include "mainframe/MainFrame.h"

#include "app/find/FindReplaceDlg.h"
#include "editors/text/TextEditorInstall.h"
#include "tables/TablesInstall.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <iterator>

#include "app/childframe/PlaceholderUnits.h"
#include "editors/ld/LDEditorInstall.h"
#include "editors/sfc/SFCEditorInstall.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/childframe/ChildFrame.h"
#include "app/language/MenuBarBuilder.h"
#include "app/startup/DocTemplates.h"
#include "app/language/ResMenuList.h"
#include "app/output/OutputBar.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "app/startup/SplashWnd.h"
#include "app/tree/WorkSpaceTreeCtrl.h"
#include "app/tree/WorkspaceBar.h"
#include "mainframe/ChildNotebook.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameStatusBar.h"
#include "mainframe/LinkWaitWindow.h"
#include "mainframe/FrameBars.h"
#include "mainframe/FrameMonitorSite.h"
#include "mainframe/FramePlacement.h"
#include "mainframe/FrameTitle.h"
#include "mainframe/MainFrameShared.h"
#include "mainframe/MonitorCycle.h"
#include "mainframe/OptionsCommand.h"
#include "mainframe/StatusStateCtrl.h"
#include "mainframe/ToolLaunchers.h"
#include "mainframe/update/UpdateCheck.h"
#include "mainframe/ToolbarArt.h"
#include "mainframe/instructions/InstructionBar.h"
#include "mainframe/settings/SettingsDefaults.h"
#include "mainframe/LinkSettingsCommands.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "online/firmware/dialog/FirmwareDialogInstall.h"
#include "platform/datamodel/link/CISBitmap.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "resources/ResourceModule.h"

using namespace mainframe_detail;

// SetUpLink runs once the constructor is through, so it works on a complete frame. The frame is
// made on the heap, as the toolkit deletes a destroyed top-level window itself.
IMainFrameAccess* g_fCreateMainFrame(wxDocManager* manager) {
  auto* frame = new CMainFrame(manager);
  frame->SetUpLink();
  g_fInstallFirmwareUpdateDialog();
  return frame;
}

namespace {
constexpr int IDS_PANE_PROJECT = 63024;
constexpr int IDS_PANE_INSTRUCTION = 63026;
constexpr int IDS_PANE_OUTPUT = 63028;
constexpr int IDS_UNCONNECTED = 162;

// The force-state padlocks (forced, forced too, left and right half) go
// into drawing objects 21 to 24; magenta is their background.
constexpr int kForceBitmapIds[] = {222, 306, 307, 308};
// The slot is this number plus the position in the list: bitmap 307, at position 2, goes into slot
// 23.
constexpr int kForceBitmapFirstSlot = 21;
constexpr COLORREF kForceBitmapKey = RGB(255, 0, 255);

// Room around the text of a status pane besides the text itself.
constexpr int kStatusTextMargin = 16;

const char* const kLayoutKey = "Settings 1.0\\Workspace";
const char* const kLayoutValue = "Perspective";

wxString LayoutKey() { return wxString(kRegistryAppKey) + "\\" + kLayoutKey; }

const char* const kPlacementKey = "Settings 1.0\\MainFrame";
const char* const kPlacementValue = "WindowPlacement";

wxString PlacementKey() { return wxString(kRegistryAppKey) + "\\" + kPlacementKey; }

// Panes hidden at start are made when first shown: the bookmark and zoom
// toolbars and the output window.
bool IsMadeOnFirstShow(int paneId) {
  // CreateToolbars and RestoreLayout pass over the ids listed here. MakePane makes a listed id as
  // a toolbar unless it is the output window, so a new id of another kind needs its own branch
  // there.
  return paneId == ID_TOOLBAR_BOOKMARK || paneId == ID_TOOLBAR_ZOOM || paneId == ID_VIEW_OUTPUT_PANE;
}

// The parts of a stored layout ("layout2|name=...;...|dock_size(...)=...|"),
// split at the bars the toolkit does not escape.
std::vector<wxString> LayoutParts(const wxString& perspective) {
  std::vector<wxString> parts;
  wxString part;
  for (std::size_t i = 0; i < perspective.length(); ++i) {
    const wxUniChar c = perspective[i];
    // A backslash takes the next character with it, and both stay in the part so that LoadPaneInfo
    // still reads the escaped form. The text a\|b|c gives the parts a\|b and c.
    if (c == '\\' && i + 1 < perspective.length()) {
      part << c << perspective[++i];
    } else if (c == '|') {
      parts.push_back(part);
      part.clear();
    } else {
      part << c;
    }
  }
  // A layout normally ends in a bar and leaves nothing over here; a text without the last bar
  // still gives its final part.
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The command id of a stored pane part ("name=pane32804;..."), 0 for others.
int LayoutPartPaneId(const wxString& part) {
  long id = 0;
  if (!part.StartsWith("name=pane")) return 0;
  // Skips the nine characters of "name=pane" and reads up to the first semicolon.
  // "name=pane32804;state=1" gives 32804, while a name that goes on with something other than a
  // number gives 0.
  return part.Mid(9).BeforeFirst(';').ToLong(&id) ? static_cast<int>(id) : 0;
}

// Goes down into submenus, so a command at any depth counts. ReloadMenuBar uses it to find the
// menu that holds the recent list.
bool HoldsCommand(const CMenuNode& popup, int commandId) {
  for (const CMenuNode& item : popup.items)
    if (item.commandId == commandId || (item.IsPopup() && HoldsCommand(item, commandId))) return true;
  return false;
}

const tagToolbarInfo* FindToolbar(int controlId) {
  for (const tagToolbarInfo& t : g_fToolbarTable())
    if (t.controlId == controlId) return &t;
  return nullptr;
}
}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxFrame(nullptr, wxID_ANY, kProductName, wxDefaultPosition, wxSize(1024, 720)),
      m_docManager(manager) {
  g_fSetDocumentHost(this);
  g_fSetChildFrameHost(this);
  // The docking manager paints the frame under every repaint of a chart.
  g_fHoldDefaultLooks(this);
  // The editors are registered with the document manager; without one they are left out, and so
  // are the table hooks of the element monitor.
  if (m_docManager) {
    g_fInstallPlaceholderUnits(m_docManager);
    g_fInstallLDEditor(m_docManager);
    g_fInstallSFCEditor(m_docManager);
    g_fInstallTextEditors(m_docManager);
    g_fInstallTableViews(m_docManager);
    InstallElemMonTableHooks();
  }
  m_findDlg = std::make_unique<CFindReplaceDlg>(this);
  m_findDlg->Initialize();
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnFindRequest, this, WM_FIND_REQUEST);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnElemWriteResult, this, WM_ELEM_WRITE_RESULT);
  // Views that search handle these themselves; for the others the sheet opens.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowFindReplace(FIND_PAGE_FIND); }, ID_FIND);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowFindReplace(FIND_PAGE_REPLACE); }, ID_REPLACE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowFindReplace(FIND_PAGE_GOTO); }, ID_GOTO);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    if (m_services) m_services->RunInstructionWizard();
  }, ID_INSTRUCTION_WIZARD);
  // The manager needs its window before panes are added, and CreateMenuAndBars below adds them.
  m_aui.SetManagedWindow(this);
  // A repaint inside the document notebook (a chart's monitoring tick)
  // would make the docking manager draw every dock and caption again,
  // all of it under the notebook.
  m_aui.Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    if (m_notebook && m_notebook->IsShown() && m_notebook->GetRect().Contains(GetUpdateRegion().GetBox())) {
      // The paint DC is needed although nothing is drawn: it marks the region as painted. Without
      // it Windows would go on sending paint events for the same region.
      wxPaintDC dc(this);
      return;
    }
    event.Skip();
  });
  CreateMenuAndBars();
  // The defaults are registered first, since the drawing settings are read from the same store on
  // the next line.
  g_fRegisterDefaultSettings(*CResourceCenter::m_pSimpleDatas);
  g_fApplyDrawingSettings(*CResourceCenter::m_pSimpleDatas, m_gdiItems);
  LoadForceBitmaps();
  // The link starts with the records' defaults until the link settings load.
  RestoreLayout();
  // Adding panes and loading the layout only change the manager's records; this call places the
  // windows, once for all of them.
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
  Bind(wxEVT_MENU, &CMainFrame::OnFindInProject, this, ID_FIND_IN_PROJECT);
  Bind(wxEVT_MENU, &CMainFrame::OnToggleOverwrite, this, ID_INDICATOR_OVR);
  Bind(wxEVT_MENU, &CMainFrame::OnSaveAll, this, ID_SAVE_ALL);
  for (int id : {ID_NEW_PROJECT, ID_OPEN_PROJECT, ID_SAVE_PROJECT, ID_SAVE_PROJECT_AS, ID_CLOSE_PROJECT})
    Bind(wxEVT_MENU, &CMainFrame::OnProjectCommand, this, id);
  Bind(wxEVT_MENU, &CMainFrame::OnProgramLibrary, this, ID_FILE_EXPORT);
  Bind(wxEVT_MENU, &CMainFrame::OnProgramLibrary, this, ID_FILE_IMPORT);
  Bind(wxEVT_MENU, &CMainFrame::OnSaveDocument, this, ID_FILE_SAVE_DOC);
  Bind(wxEVT_MENU, &CMainFrame::OnCloseDocumentCmd, this, ID_FILE_CLOSE_DOC);
  Bind(wxEVT_MENU, &CMainFrame::OnCloseAll, this, ID_CLOSE_ALL);
  Bind(wxEVT_MENU, &CMainFrame::OnCloseAll, this, ID_CLOSE_ALL_HOLD_CURRENT);
  Bind(wxEVT_MENU, &CMainFrame::OnAppLook, this, ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateAppLook, this, ID_VIEW_APPLOOK_FIRST,
       ID_VIEW_APPLOOK_LAST);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateFileSave, this, ID_FILE_SAVE_DOC);
  BindOnlineCommands();
  // Bound without an id, so it sees any menu command that gets this far. As later bindings are
  // asked first, it comes before the handlers bound above, which are reached only when it skips
  // the event, and after those bound below.
  Bind(wxEVT_MENU, &CMainFrame::OnPendingFeature, this);
  Bind(wxEVT_MENU, [](wxCommandEvent&) { g_fStartPowerBudgetChecker(); }, ID_CHECK_POWER_SUPPLY);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { g_fRunOptionsCommand(*this); }, ID_OPTIONS);
  BindCompileCommands();
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  BindLinkCommands();
  BindMonitorCommands();
  BindUpdateCommands();
  // From here on a wait for the controller runs in CLinkWaitWindow with this frame as owner, until
  // the member is destroyed and takes the waiter out again.
  m_linkWaiter = std::make_unique<CScopedLinkWaiter>(this);

  // Needs the workspace bar, which CreatePanes has made by now, because SetServices hands the
  // services on to it.
  SetServices(App());
  m_linkSettings = std::make_unique<CLinkSettingsCommands>(this);
  UpdateTitle();
  CentreOnScreen();
  // Comes after centring, so a stored place wins and the centred one remains when there is none or
  // it is refused.
  RestorePlacement();
  CSplashWnd::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame() {
  ReleaseLink();
  // Requests still queued post to this window: they end before it goes.
  CCommunicater::GetCurrentLink()->Flush();
  m_findDlg.reset();
  // The project frame and the two hosts are cleared only while they still name this window, so a
  // registration that has since passed to another object is left alone.
  if (m_services && m_services->GetProjectFrame() == this) m_services->SetProjectFrame(nullptr);
  CErrorCenter::SetOutputWnd(nullptr);
  if (&g_fDocumentHost() == this) g_fSetDocumentHost(nullptr);
  if (g_fGetChildFrameHost() == this) g_fSetChildFrameHost(nullptr);
  // The manager has to let go of the window before the frame's base destructor runs, as it hooks
  // into the window's event handling.
  m_aui.UnInit();
}

// ---------------------------------------------------------------- creation

void CMainFrame::CreateMenuAndBars() {
  ReloadMenuBar();
  CreateToolbars();
  CreateStatusPanes();
  CreatePanes();
}

// Follows the chain from child to view, document and template, and any missing link gives the main
// menu. A template whose resource has no menu gives it too, which is found out by building its
// tree.
int CMainFrame::GetActiveMenuId() const {
  CChildFrame* child = GetActiveChild();
  wxView* view = child ? child->GetProgramView() : nullptr;
  wxDocument* doc = view ? view->GetDocument() : nullptr;
  auto* t = doc ? dynamic_cast<CVVDocTemplate*>(doc->GetDocumentTemplate()) : nullptr;
  if (!t || t->GetResourceId() == IDR_MAINFRAME) return IDR_MAINFRAME;
  return g_fBuildMenuTree(*g_fGetCurrentResourceModule(), t->GetResourceId()) ? t->GetResourceId()
                                                                                  : IDR_MAINFRAME;
}

void CMainFrame::UpdateMenuForActiveChild() {
  // Compares the menu wanted with the one shown, so a switch between two documents with the same
  // menu costs no rebuild.
  if (GetActiveMenuId() != m_nMenuId) ReloadMenuBar();
}

void CMainFrame::ReloadMenuBar() {
  const int menuId = GetActiveMenuId();
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), menuId);
  // Without a definition the present menu, its id and its tree all stay as they are.
  if (!tree) return;
  m_nMenuId = menuId;
  // Menus that go are detached and inert; taking them apart waits until the
  // program is idle, so a document's menus show without that delay.
  if (GetMenuBar() && m_menuTree) {
    // The recent list's menu is always built anew: its entries stand where
    // the placeholder of the definition was.
    g_fUpdateMenuBar(
        *GetMenuBar(), *m_menuTree, *tree,
        [](const CMenuNode& popup) { return !HoldsCommand(popup, ID_FILE_MRU_FIRST); },
        [](wxMenu* menu) { wxTheApp->ScheduleForDestruction(menu); });
  } else {
    // Taken when there is no bar or no tree to compare with, as at the first call: the whole bar
    // is built. The old one, if any, is destroyed only after the new one is in place.
    wxMenuBar* old = GetMenuBar();
    SetMenuBar(g_fBuildMenuBar(*tree));
    if (old) wxTheApp->ScheduleForDestruction(old);
  }
  // Kept as the state the next update compares with. It is replaced only now because
  // g_fUpdateMenuBar above still reads the old tree.
  m_menuTree = std::move(tree);
  // The placeholder entry of the recent list marks where the entries go.
  m_recentMenu = nullptr;
  wxMenuItem* placeholder = GetMenuBar()->FindItem(ID_FILE_MRU_FIRST, &m_recentMenu);
  if (placeholder && m_recentMenu) {
    const auto& items = m_recentMenu->GetMenuItems();
    m_recentPosition = 0;
    // Counts the entries before the placeholder: if it stands third in its menu, the position is
    // 2.
    for (auto node = items.GetFirst(); node && node->GetData() != placeholder; node = node->GetNext())
      ++m_recentPosition;
    m_recentPlaceholder = placeholder->GetItemLabel();
  }
  RefreshRecentMenu();
}

void CMainFrame::CreateToolbars() {
  // The labels are gathered once and shared by the bars made in this loop.
  const std::map<int, wxString> labels = g_fCommandLabels(*g_fGetCurrentResourceModule());
  for (const tagToolbarInfo& info : g_fToolbarTable())
    if (!IsMadeOnFirstShow(info.controlId)) CreateToolbar(info.controlId, labels);
}

// Gives null for an id the toolbar table lacks. The new pane is only added to the manager; the bar
// takes its place on screen at the next m_aui.Update, which is left to the caller so that several
// changes need one layout.
wxAuiToolBar* CMainFrame::CreateToolbar(int controlId, const std::map<int, wxString>& labels) {
  const tagToolbarInfo* info = FindToolbar(controlId);
  if (!info) return nullptr;
  // The bar draws its own gripper, as the manager would have it do when the
  // pane is added (and not the pane); made with it, the bar is laid out once
  // rather than again on adding, and a bar made after the stored layout was
  // read has one too.
  // Window ids stay below the toolkit's 32767; the pane name carries the command id.
  auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORIZONTAL | wxAUI_TB_GRIPPER);
  for (int command : info->buttons) {
    if (command == ID_ZOOM_BOX) {
      auto* zoom = new wxChoice(bar, wxID_ANY);
      // The choice reports its selected row. The row is put into a menu command with the box's id,
      // so OnZoom serves the box and the zoom menu alike.
      zoom->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        wxCommandEvent command(wxEVT_MENU, ID_ZOOM_BOX);
        command.SetInt(e.GetSelection());
        OnZoom(command);
      });
      // While the box has the keys, Copy, Cut and Paste are not the editor's.
      zoom->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        m_bZoomBoxFocused = true;
        e.Skip();
      });
      zoom->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        m_bZoomBoxFocused = false;
        e.Skip();
      });
      m_zoomBox = zoom;
      for (int percent : kZoomPercents) zoom->Append(wxString::Format("%d%%", percent));
      // Starts on the third entry of kZoomPercents, so a change to that list's order changes the
      // value shown first.
      zoom->SetSelection(2);
      bar->AddControl(zoom);
      continue;
    }
    const wxString label = g_fToolTipText(command, labels);
    // Check items of the menus stay pressed on the bars while they are on.
    const wxItemKind kind = command == ID_MONITOR || command == ID_ONLINE_EDIT ? wxITEM_CHECK : wxITEM_NORMAL;
    bar->AddTool(command, label, g_fToolbarBitmap(command), label, kind);
  }
  // Lays out the tools added so far, so it has to follow the last AddTool and AddControl.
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
    // Loading overwrites the settings made above with the stored ones. The caption and the gripper
    // are therefore set after it; otherwise a caption in the language of an earlier run would
    // return.
    m_aui.LoadPaneInfo(stored->second, pane);
    // The stored part is used up here. Left in the map, it would make SaveLayout write this pane
    // twice, once from the map and once from the manager.
    m_storedPaneLayout.erase(stored);
  }
  pane.Caption(CResString(info->captionId)).Gripper(false);
  m_aui.AddPane(bar, pane);
  return bar;
}

// CreateStatusBar calls this hook, which is how the frame gets its own status bar class in place
// of the toolkit's.
wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) {
  auto* bar = new CFrameStatusBar(this, id, style, name);
  bar->SetFieldsCount(number);
  return bar;
}

void CMainFrame::CreateStatusPanes() {
  const auto& panes = g_fStatusPaneTable();
  wxStatusBar* status = CreateStatusBar(static_cast<int>(panes.size()),
                                        wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END |
                                            wxFULL_REPAINT_ON_RESIZE);
  std::vector<int> widths;
  for (const tagStatusPaneInfo& p : panes) widths.push_back(p.width);
  // The connect pane fits the longest of its texts in the current language,
  // the modem text with its picture before it.
  int connectWidth = status->GetTextExtent(CResString(IDS_MODEM_CONNECTED)).x +
                     CStatusStateCtrl::kPictureSize + CStatusStateCtrl::kPictureGap;
  for (int id : {IDS_CONNECTED, IDS_UNCONNECTED})
    connectWidth = std::max(connectWidth, status->GetTextExtent(CResString(id)).x);
  // This pane's table width is replaced outright, so it may also become narrower than 90. The
  // link, scan-time and run-state panes below only grow beyond their table widths.
  widths[g_fStatusPaneIndex(ID_INDICATOR_CONNECT)] = connectWidth + kStatusTextMargin;
  // The link pane fits "Link Type: " with the longest link name (135, then 136-139).
  int linkWidth = 0;
  for (int id = 136; id <= 139; ++id)
    linkWidth = std::max(linkWidth, status->GetTextExtent(CResString(135) + CResString(id)).x);
  int& linkPane = widths[g_fStatusPaneIndex(ID_INDICATOR_LINK)];
  // With a margin of 16, a text 130 pixels wide makes the pane 146 wide; one of 60 needs only 76,
  // and the table's 100 stays.
  linkPane = std::max(linkPane, linkWidth + kStatusTextMargin);
  // The scan-time pane fits a four-digit time; the run-state pane its
  // longer text with the picture before it.
  int& scanPane = widths[g_fStatusPaneIndex(ID_INDICATOR_SCAN)];
  scanPane = std::max(scanPane, status->GetTextExtent(g_fScanTimeText(9999900, true, false, "HX5E")).x +
                                    kStatusTextMargin);
  int runWidth = 0;
  for (int id : {IDS_PLC_RUNNING, IDS_PLC_STOPPED})
    runWidth = std::max(runWidth, status->GetTextExtent(CResString(id)).x);
  int& runPane = widths[g_fStatusPaneIndex(ID_INDICATOR_RUN)];
  runPane = std::max(runPane, runWidth + CStatusStateCtrl::kPictureSize + CStatusStateCtrl::kPictureGap +
                                  kStatusTextMargin);
  status->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
  // The connect and run-state panes draw their texts one pixel in from the
  // field's edges; Chinese glyphs stand taller than the bar's own font.
  int textHeight = CStatusStateCtrl::kPictureSize;
  for (int id : {IDS_CONNECTED, IDS_UNCONNECTED, IDS_MODEM_CONNECTED, IDS_PLC_RUNNING, IDS_PLC_STOPPED})
    textHeight = std::max(textHeight, status->GetTextExtent(CResString(id)).y);
  // One pixel above and one below the tallest text, plus the bar's border on both sides: a height
  // of 18 with a border of 2 gives 18 + 2 + 4 = 24.
  status->SetMinHeight(textHeight + 2 + 2 * status->GetBorderY());
  SetStatusPaneText(ID_INDICATOR_CONNECT, CResString(IDS_UNCONNECTED));
  status->Bind(wxEVT_LEFT_DCLICK, &CMainFrame::OnStatusDoubleClick, this);
}

void CMainFrame::CreatePanes() {
  m_notebook = new CChildNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                      wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_WINDOWLIST_BUTTON);
  g_fHoldDefaultLooks(m_notebook);
  // The notebook is the centre pane and takes the room the docked panes leave over.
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
  // The instruction tree reaches the editors through these callbacks alone. They capture the
  // frame, so they may be called only while it lives.
  tagInstructionTreeHost host;
  host.canDrop = [this](const wxString& name, int x, int y) { return CanDropInstruction(name, x, y); };
  host.drop = [this](const wxString& name, int x, int y) { DropInstruction(name, x, y); };
  host.insert = [this](const wxString& name) { InsertInstruction(name); };
  host.focusEditor = [this] { FocusActiveChild(); };
  host.showHelp = [this](const wxString& keyword) { ShowHelpKeyword(keyword); };
  // The queryer is fetched through a function because the services are not attached yet when this
  // runs; a pointer taken now would miss them. Until then the function gives null.
  m_instructionBar = new CInstructionBar(
      this, wxID_ANY, [this] { return m_services ? m_services->GetInstructionQueryer() : nullptr; },
      std::move(host));
  m_aui.AddPane(m_instructionBar, wxAuiPaneInfo()
                                      .Name(PaneName(ID_VIEW_INSTRUCTION_PANE))
                                      .Caption(CResString(IDS_PANE_INSTRUCTION))
                                      .Icon(CInstructionBar::GetGroupBitmap())
                                      .Left()
                                      .Layer(1)
                                      .Position(1)
                                      .BestSize(200, 200)
                                      .MinSize(160, 200)
                                      .CloseButton(true));
  // The tree asks for the state when it needs it, so the frame does not have to tell it of each
  // change. A compile with an action waiting behind it counts as a pending action.
  m_workspaceBar->GetTree()->SetStateReader([this] {
    tagTreeState state;
    state.actionPending = m_nPendingAction != POST_COMPILE_NONE;
    state.monitoring = m_bMonitoring;
    state.onlineEditing = m_bOnlineEditing;
    return state;
  });
}

void CMainFrame::CreateOutputPane() {
  // Adds the output window to the manager hidden and without an update. ShowOutputBar or the
  // output bar's own showBar hook brings it up.
  m_outputBar = new COutputBar(this, wxID_ANY);
  InstallElemMonPane();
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
    // Taken out of the map so that SaveLayout does not write the pane a second time beside the
    // manager's own entry.
    m_storedPaneLayout.erase(stored);
    pane.Hide();  // whoever made it shows it
  }
  pane.Caption(CResString(IDS_PANE_OUTPUT));
  m_aui.AddPane(m_outputBar, pane);
  COutputBar::Hooks hooks;
  hooks.showBar = [this](bool show) { ShowOutputBar(show); };
  hooks.isBarShown = [this] { return IsPaneShown(ID_VIEW_OUTPUT_PANE); };
  hooks.focusActiveChild = [this] { FocusActiveChild(); };
  // The system block's saving range is tested first and has no file position. Next a target with a
  // line of 0 or more is a place in a text, where the line goes in the row's argument and the
  // other three are -1. What remains is given by its ladder and SFC rows and columns.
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

// May be called again for a pane that exists, which just gives true. False means an id that is
// neither present nor made on demand. The output window comes out hidden, so the caller still has
// to show it.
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
    // The clear requests are consecutive, one for each page. Any other request makes the window,
    // even though it stays hidden.
    if (request >= OUTPUT_CLEAR_PAGE1 && request < OUTPUT_CLEAR_PAGE1 + COutputPages::kPageCount)
      return;
    CreateOutputPane();
  }
  // Handled locally, so an event the bar leaves alone does not climb from it to its parent, this
  // frame, and come back into this handler.
  m_outputBar->GetEventHandler()->ProcessEventLocally(event);
}

void CMainFrame::LoadForceBitmaps() {
  for (std::size_t i = 0; i < std::size(kForceBitmapIds); ++i) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // A picture that cannot be found leaves its slot as it was, and the remaining ones are still
    // loaded into their own slots.
    if (!g_fGetBitmapResource(kForceBitmapIds[i], &data, &size)) continue;
    m_gdiItems.SetObject(kForceBitmapFirstSlot + static_cast<int>(i),
                         std::make_unique<CCISBitmap>(kForceBitmapIds[i], data, size, kForceBitmapKey));
  }
}

// ------------------------------------------------------------------ layout

void CMainFrame::RestoreLayout() {
  wxString perspective;
  if (CRegistry::ReadString(LayoutKey(), kLayoutValue, &perspective) && !perspective.empty()) {
    // The false puts off the layout, because captions and late toolbars still follow; the
    // constructor updates once after them.
    m_aui.LoadPerspective(perspective, false);
    // Panes not made yet keep their stored part; a bar the layout shows is
    // made now. The output window is hidden at every start.
    for (const wxString& part : LayoutParts(perspective)) {
      const int id = LayoutPartPaneId(part);
      // Parts of panes that exist were already taken over by LoadPerspective, so only those still
      // to be made are kept.
      if (IsMadeOnFirstShow(id) && !m_aui.GetPane(PaneName(id)).IsOk()) m_storedPaneLayout[id] = part;
    }
    for (int id : {ID_TOOLBAR_BOOKMARK, ID_TOOLBAR_ZOOM}) {
      const auto stored = m_storedPaneLayout.find(id);
      if (stored == m_storedPaneLayout.end()) continue;
      // Read only to learn whether the bar was shown. CreateToolbar loads the same part again and
      // removes it from the map, so the iterator must not be used after that call.
      wxAuiPaneInfo pane;
      m_aui.LoadPaneInfo(stored->second, pane);
      if (pane.IsShown()) CreateToolbar(id, g_fCommandLabels(*g_fGetCurrentResourceModule()));
    }
  }
  // The stored layout carries the captions of the language it was saved in,
  // and no pane icons.
  ApplyPaneCaptions();
}

void CMainFrame::ApplyPaneCaptions() {
  const std::pair<int, int> panes[] = {{ID_VIEW_PROJECT_PANE, IDS_PANE_PROJECT},
                                       {ID_VIEW_INSTRUCTION_PANE, IDS_PANE_INSTRUCTION},
                                       {ID_VIEW_OUTPUT_PANE, IDS_PANE_OUTPUT}};
  for (const auto& [paneId, captionId] : panes) {
    // For an unknown name GetPane returns a shared empty pane, not an error. IsOk keeps the
    // caption from being written into it, which matters for panes not made yet.
    wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(paneId));
    if (pane.IsOk()) pane.Caption(CResString(captionId));
  }
  if (wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(ID_VIEW_INSTRUCTION_PANE)); pane.IsOk())
    pane.Icon(CInstructionBar::GetGroupBitmap());
  for (const tagToolbarInfo& info : g_fToolbarTable()) {
    wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(info.controlId));
    if (pane.IsOk()) pane.Caption(CResString(info.captionId));
  }
}

void CMainFrame::SaveLayout() {
  // The manager knows only the panes made in this run. Without the loop below, a run that never
  // opened the zoom bar, for instance, would lose its stored place.
  wxString perspective = m_aui.SavePerspective();
  // Panes never made this run keep the place they had.
  const std::size_t afterHeader = perspective.find('|');
  if (afterHeader != wxString::npos)
    for (const auto& [id, part] : m_storedPaneLayout) perspective.insert(afterHeader + 1, part + "|");
  CRegistry::WriteString(LayoutKey(), kLayoutValue, perspective);
}

void CMainFrame::RestorePlacement() {
  // Starts from the centred default, so there is a normal rectangle to save even if the window is
  // never moved.
  m_normalRect = GetRect();
  const auto follow = [this](wxEvent& event) {
    // Passed on, so that the other handlers, among them the docking layout, still see the move or
    // size.
    event.Skip();
    // Follows only ordinary moves and sizes. A window closed while maximized can then still store
    // the rectangle it would return to.
    if (!IsMaximized() && !IsIconized() && !IsFullScreen()) m_normalRect = GetRect();
  };
  Bind(wxEVT_SIZE, follow);
  Bind(wxEVT_MOVE, follow);
  wxString text;
  if (!CRegistry::ReadString(PlacementKey(), kPlacementValue, &text)) return;
  std::vector<wxRect> displays;
  for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i) displays.push_back(wxDisplay(i).GetGeometry());
  tagFramePlacement placement;
  // Refused when it does not fit the displays present now; the window then stays centred at its
  // default size.
  if (!g_fParseFramePlacement(text, displays, &placement)) return;
  // The normal rectangle is set before maximizing, so that leaving the maximized state leads back
  // to the stored place.
  SetSize(placement.rect);
  m_normalRect = placement.rect;
  if (placement.maximized) Maximize();
}

void CMainFrame::SavePlacement() {
  tagFramePlacement placement;
  // While maximized or iconized the window's own rectangle is not its normal one, so the followed
  // rectangle is stored instead.
  placement.rect = !IsMaximized() && !IsIconized() ? GetRect() : m_normalRect;
  placement.maximized = IsMaximized();
  CRegistry::WriteString(PlacementKey(), kPlacementValue, g_fFormatFramePlacement(placement));
}

// Only the registry key goes; the panes on screen are not touched.
void CMainFrame::ResetStoredLayout() { CRegistry::DeleteKey(LayoutKey()); }

// A pane not made yet counts as hidden, and asking does not make it.
bool CMainFrame::IsPaneShown(int paneId) {
  wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(paneId));
  return pane.IsOk() && pane.IsShown();
}

void CMainFrame::ShowOutputBar(bool show) {
  // A request to hide a window that does not exist ends here without making it; a request to show
  // makes it first.
  if (!m_outputBar && (!show || !MakePane(ID_VIEW_OUTPUT_PANE))) return;
  wxAuiPaneInfo& pane = m_aui.GetPane(PaneName(ID_VIEW_OUTPUT_PANE));
  // Ends early when nothing changes, which spares a full layout each time an already visible
  // window is asked for.
  if (pane.IsShown() == show) return;
  pane.Show(show);
  m_aui.Update();
}

// The bookmark and zoom bars give null until they have been made.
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
  // The path of an open project comes from the services and wins over the one given to
  // SetProjectPath, which serves when no project is open there.
  if (m_services && m_services->IsProjectOpen()) path = m_services->GetProjectFilePath();
  SetTitle(g_fFrameTitle(CResString(IDR_MAINFRAME), path));
}

void CMainFrame::SetServices(CAppServices* services) {
  m_services = services;
  // A null pointer is only stored, so code that uses m_services has to test it first, as
  // UpdateTitle does. Otherwise the frame registers itself before the workspace bar gets the
  // services.
  if (!m_services) return;
  m_services->SetProjectFrame(this);
  m_workspaceBar->SetServices(m_services);
}
